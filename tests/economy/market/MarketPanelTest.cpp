// The market dialog: what it shows open and closed, its buttons by state, level and scenario,
// opening with and without a hero, the once-a-round refusal, stopping, the collect-now video,
// the upgrade gate and demolition.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "economy/market/MarketData.h"
#include "economy/market/MarketPanel.h"
#include "tests/economy/house/PanelWorld.h"
#include "tests/economy/market/MarketWorld.h"

namespace markettest {
namespace {

using paneltest::UpgradeScreenProbe;

// Drives the market dialog the way a player does: a market record is prepared, the dialog is
// opened on it, buttons are clicked by name or label, and both the visible parts and the record
// are checked. The dialog and the test hold the same record, so coin set between clicks counts for
// the next one. Questions and tips appear in a separate pop-up that is dismissed before the next
// step. The hero chooser and the upgrade screen are replaced by recorders, whose stored callbacks
// the test calls itself to continue the flow.
constexpr const char* kOpenedTip = "成功开启此市场建筑的经营，这个建筑将每回合产生一定的税收金币";
constexpr const char* kStoppedTip = "成功停止此市场建筑的经营，这个建筑将释放掉从业居民和将领成为闲置状态，建筑也将不产生收益";
constexpr const char* kStopQuestion = "是否停止这个市场的经营？如果继续，当前已经产生的收益会被领取，此后将不再产生收益。";
constexpr const char* kOnceARound = "本回合已经调整过市场了";

class MarketPanelTest : public paneltest::PanelWorld<MarketWorld> {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> store;

  void SetUp() override {
    PanelWorld::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    // The shared world does not copy this template. The copy must come after the base SetUp, which
    // creates the PanelPrefabs folder; copy_file throws if the folder is missing or the file is
    // already there.
    std::filesystem::copy_file(shipped / "PanelPrefabs" / "MarketPanel.json", root / "PanelPrefabs" / "MarketPanel.json");
    totem = AddTotem(1, "Player", 0, 9, 0, 9);
    // 50 wood is more than the 8 that the upgrade to level 2 asks for.
    store = AddWarehouse(200000001, Dot(1, 1), {{"wood", 50, 0}});
  }

  MarketPanel* OpenMarket(const std::shared_ptr<MarketData>& m) { return Open<MarketPanel>(PanelName::MarketPanel, m); }
  // These one-argument forms hide the inherited two-argument ones, so reading a part of another
  // dialog, such as PopPanel, needs the PanelWorld:: prefix.
  static std::string Txt(const std::string& part) { return PanelWorld::Txt("MarketPanel", part); }
  static bool Visible(const std::string& part) { return PanelWorld::Visible("MarketPanel", part); }
  // Accepts null. The extra second lets the closing finish, since parts are looked up by the
  // root's name and a dialog still on screen could answer for the next row's.
  void CloseAll(MarketPanel* p) {
    if (p) p->Close();
    Seconds(1.0f);
  }
};

TEST_F(MarketPanelTest, ButtonsFollowOpenClosedLevelAndScenario) {
  const struct {
    const char* what;
    bool open, tutorial;
    int lv;
    // The columns follow from three facts: stop and progress need an open market, start and
    // demolition a closed one. The video also needs a game outside the tutorial, and the upgrade a
    // closed market below the top level, 3.
    bool stop, start, progress, invest, up, destroy;
  } cases[] = {
      {"closed at level 1", false, false, 1, false, true, false, false, true, true},
      {"closed at the top level", false, false, 3, false, true, false, false, false, true},
      {"open", true, false, 1, true, false, true, true, false, false},
      {"open at the top level", true, false, 3, true, false, true, true, false, false},
      {"open in the tutorial: no video", true, true, 1, true, false, true, false, false, false},
      {"closed in the tutorial", false, true, 2, false, true, false, false, true, true},
  };
  int mid = 100000001;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set in both directions on each row, so the tutorial does not carry over into the next one.
    GameManager::pdata->CurrentDramaId = c.tutorial ? "freshmandrama" : "drama001";
    auto m = AddMarket(++mid, Dot(3, 3), c.lv);
    m->IsOn = c.open;
    m->heroOnlyId = c.open ? "nullHero" : "";
    Start();
    MarketPanel* panel = OpenMarket(m);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Txt("nameTxt"), "集市Lv:" + std::to_string(c.lv));
    EXPECT_EQ(Visible("isWorkGo"), c.stop);
    EXPECT_EQ(Visible("noWorkGo"), c.start);
    EXPECT_EQ(Visible("progressGo"), c.progress);
    EXPECT_EQ(Visible("InvestBtn"), c.invest);
    EXPECT_EQ(Visible("upBtn"), c.up);
    EXPECT_EQ(Visible("destroyBtn"), c.destroy);
    CloseAll(panel);
    GameManager::pdata->MapItemDatas.Remove(m);
  }
}

TEST_F(MarketPanelTest, AnOpenMarketShowsItsEarningsAndItsHero) {
  AddHero("h1", "p20");
  const struct {
    const char* what;
    const char* hero;
    int coin, lv;
    const char *got, *max;
    // The bar shows coin / cap, held at 1: 30 / 50 = 0.6, while 80 / 50 = 1.6 shows as 1.0. The
    // text beside it still gives the uncapped 80.
    float fill;
    bool heroShown;
  } cases[] = {
      {"without a hero", "nullHero", 30, 1, "已产出:30", "最大容量:50", 0.6f, false},
      {"with a hero", "h1", 100, 2, "已产出:100", "最大容量:100", 1.0f, true},
      {"with the video's coin above the cap", "h1", 80, 1, "已产出:80", "最大容量:50", 1.0f, true},
  };
  int mid = 100000001;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = AddMarket(++mid, Dot(3, 3), c.lv);
    m->IsOn = true;
    m->heroOnlyId = c.hero;
    m->AccumulatedCoin = c.coin;
    Start();
    MarketPanel* panel = OpenMarket(m);
    EXPECT_EQ(Txt("curentGetTxt"), c.got);
    EXPECT_EQ(Txt("maxGetTxt"), c.max);
    EXPECT_NEAR(Fill("MarketPanel", "currentGetBar"), c.fill, 1e-6f);
    EXPECT_EQ(Visible("head"), c.heroShown);
    if (c.heroShown) {
      // The picture comes from the hero's kind, "p20", not from "h1", the id by which the market
      // refers to him.
      EXPECT_EQ(PanelWorld::Part("MarketPanel", "head")->GetComponent<engine::Image>()->sprite, "Art/HeroPic/p20");
    }
    CloseAll(panel);
    GameManager::pdata->MapItemDatas.Remove(m);
  }
}

TEST_F(MarketPanelTest, OpeningWithoutAFreeHeroOpensAtOnceAndStoppingWaitsForTheNextRound) {
  auto m = AddMarket(100000001, Dot(3, 3));
  Start();
  OpenMarket(m);
  Click("noWorkGo");
  EXPECT_TRUE(chooserCalls.empty()) << "no free hero: no chooser";
  EXPECT_TRUE(m->IsOn);
  EXPECT_EQ(std::string(m->heroOnlyId), "nullHero");
  EXPECT_TRUE(Shows(kOpenedTip));
  EXPECT_TRUE(Has(playerEvents, "markethire/1/0"));
  EXPECT_GE(locationRefreshes, 1);
  EXPECT_TRUE(Visible("isWorkGo")) << "the dialog shows the open market";
  EXPECT_TRUE(Visible("progressGo"));
  // Closes the tip, so the next Shows check can't be met by a message left over from this step.
  Click("好的");

  Click("isWorkGo");
  EXPECT_TRUE(Shows(kOnceARound));
  EXPECT_FALSE(Shows(kStopQuestion)) << "refused before the question";
  Click("好的");
  EXPECT_TRUE(m->IsOn);

  // Clears the mark left by opening; without this round the stop would be refused again. The coin
  // is set afterwards because the round itself adds tax.
  Round();
  m->AccumulatedCoin = 20;
  Click("isWorkGo");
  EXPECT_EQ(PanelWorld::Txt("PopPanel", "nameTxt"), "停止经营");
  EXPECT_TRUE(Shows(kStopQuestion));
  // Here the same label is the question's consent; the one after the checks dismisses the tip that
  // follows.
  Click("好的");
  EXPECT_FALSE(m->IsOn);
  EXPECT_TRUE(Shows(kStoppedTip));
  EXPECT_EQ(m->AccumulatedCoin, 20) << "stopping keeps the coin for a tap";
  EXPECT_TRUE(Visible("noWorkGo"));
  Click("好的");

  // No round has passed since the stop, so the refusal now applies to opening: both directions
  // share one change per round.
  Click("noWorkGo");
  EXPECT_TRUE(Shows(kOnceARound)) << "the stop used up this round's change";
  EXPECT_FALSE(m->IsOn);
}

TEST_F(MarketPanelTest, OpeningWithAFreeHeroAsksTheChooser) {
  auto hero = AddHero("h1", "p20");
  const struct {
    const char* what;
    const char* answer;
    // The first row's market gets id 100000002, so that is where the picked hero must end up; the
    // entry without a hero leaves him free at 0.
    int heroAt;
  } cases[] = {{"a hero is picked", "h1", 100000002}, {"the entry without a hero", "nullHero", 0}};
  int mid = 100000001;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    chooserCalls.clear();
    // The first row places the hero in its market, which is then removed; he must be made free
    // again or the second row would open without asking the chooser.
    hero->LocalMid = 0;
    auto m = AddMarket(++mid, Dot(3, 3));
    Start();
    MarketPanel* panel = OpenMarket(m);
    Click("noWorkGo");
    // Stops the test here if no request came, since the lines below index the first one.
    ASSERT_EQ(chooserCalls.size(), 1u);
    EXPECT_EQ(chooserCalls[0].task, HeroSelectWokingType::work);
    EXPECT_EQ(chooserCalls[0].targetName, "集市");
    EXPECT_EQ(chooserCalls[0].targetPic, "Art/buildingIcon/mkt");
    EXPECT_EQ(chooserCalls[0].propers, std::vector<HeroPropertyType>{HeroPropertyType::work});
    EXPECT_FALSE(m->IsOn) << "nothing before the pick";
    // The recorder only stored this callback, so the market opens at this call and not at the
    // click.
    chooserCalls[0].answer(c.answer);
    Step();
    EXPECT_TRUE(m->IsOn);
    EXPECT_EQ(std::string(m->heroOnlyId), c.answer);
    EXPECT_EQ(hero->LocalMid, c.heroAt);
    EXPECT_TRUE(Shows(kOpenedTip));
    Click("好的");
    CloseAll(panel);
    GameManager::pdata->MapItemDatas.Remove(m);
  }
}

TEST_F(MarketPanelTest, StoppingReleasesTheHero) {
  auto hero = AddHero("h1", "p20");
  auto m = AddMarket(100000001, Dot(3, 3));
  m->PutHeroIn("h1");
  // Setting the flag directly leaves the once-a-round mark unset, so the stop is accepted without
  // running a round first.
  m->IsOn = true;
  Start();
  OpenMarket(m);
  Click("isWorkGo");
  Click("好的");
  EXPECT_FALSE(m->IsOn);
  EXPECT_EQ(hero->LocalMid, 0);
  EXPECT_FALSE(m->ContainHero());
}

TEST_F(MarketPanelTest, TheCollectNowVideoFillsACapAndCloses) {
  auto m = AddMarket(100000001, Dot(3, 3));
  m->IsOn = true;
  m->heroOnlyId = "nullHero";
  m->AccumulatedCoin = 30;
  Start();
  OpenMarket(m);
  Click("InvestBtn");
  EXPECT_TRUE(Shows("立即征收"));
  EXPECT_TRUE(Shows("看一段小广告？立即把进度拉满并获得金币收益！"));
  Click("好的");
  // Leaves time for the video to play out and for the dialog to close; the coin is then 30 plus
  // one cap of 50.
  Seconds(2.5f);
  EXPECT_EQ(m->AccumulatedCoin, 80);
  EXPECT_TRUE(Has(playerEvents, "fasttax/1/0"));
  EXPECT_EQ(RootsNamed("MarketPanel"), 0);
  Round();
  EXPECT_EQ(m->AccumulatedCoin, 50);
}

TEST_F(MarketPanelTest, UpgradeTipsAndTheUpgradeScreen) {
  auto m = AddMarket(100000001, Dot(3, 3));
  Start();
  GameManager::CurrentCameraFocusTotemMid(1);
  // Level 2 of the market requires a totem of level 2, so level 1 gets the tip and no request
  // reaches the upgrade screen; raising the totem below is the only change before the second
  // click.
  totem->Lv = 1;
  MarketPanel* panel = OpenMarket(m);
  Click("upBtn");
  EXPECT_TRUE(Shows("升级需要所在图腾等级达到2级，当前图腾等级1级，多多祭祀图腾可让图腾升级。")) << engine::UiQuery::Dump();
  EXPECT_FALSE(UpgradeScreenProbe::lastRequest.has_value());
  Click("好的");

  totem->Lv = 2;
  Click("upBtn");
  ASSERT_TRUE(UpgradeScreenProbe::lastRequest.has_value());
  const BuildingUpData& r = *UpgradeScreenProbe::lastRequest;
  EXPECT_EQ(r.NextLv, 2);
  ASSERT_FALSE(r.Need.empty());
  EXPECT_EQ(r.Need[0], SingleReward("wood", 8, 0));
  // Plays the upgrade screen's confirmation. Until this call the record is only described in the
  // request; the call starts the building work and closes the market dialog.
  r.Callback();
  Step();
  EXPECT_EQ(m->State, BuildingState::Uping);
  EXPECT_EQ(m->FinishTime, 3);
  EXPECT_EQ(RootsNamed("MarketPanel"), 0);

  // At the top level the button is hidden; asked anyway, the tip says why.
  auto top = AddMarket(100000002, Dot(5, 5), 3);
  Start();
  panel = OpenMarket(top);
  ASSERT_NE(panel, nullptr);
  // Called directly because a hidden button can't be clicked; the method checks the top level
  // itself.
  panel->UpGrade();
  Step();
  EXPECT_TRUE(Shows("该性质市场建筑已经升级到最大等级"));
}

TEST_F(MarketPanelTest, DemolitionComesAfterTheSecondQuestion) {
  auto m = AddMarket(100000001, Dot(3, 3));
  Start();
  OpenMarket(m);
  Click("destroyBtn");
  EXPECT_TRUE(Shows("确认"));
  EXPECT_TRUE(Shows("再次确认是否摧毁这个建筑？"));
  Click("不");
  EXPECT_NE(GameManager::GetItemData(m->Mid), nullptr);
  EXPECT_EQ(RootsNamed("MarketPanel"), 1);

  Click("destroyBtn");
  // Addresses the consent button by its path inside the pop-up. The record leaves the map at once
  // while the dialog needs a moment to close; m keeps the removed record alive, so its id can
  // still be read.
  ClickPath("PopPanel/window/buttons/okBtn");
  EXPECT_EQ(GameManager::GetItemData(m->Mid), nullptr) << "gone at once";
  Seconds(1.0f);
  EXPECT_EQ(RootsNamed("MarketPanel"), 0);
}

TEST_F(MarketPanelTest, AForeignRecordIsLogged) {
  auto h = AddHouse(300000001, Dot(4, 4), 5);
  Start();
  // The house goes in as the same base pointer type that Open passes, so only the kind of building
  // is wrong. The dialog still opens, and the mismatch shows up in the log.
  ASSERT_NE(UIManager::ShowPanel(PanelName::MarketPanel, std::shared_ptr<MapBuildingData>(h), false), nullptr);
  EXPECT_TRUE(AnyErrorContains("市场面板数据出错："));
}

}  // namespace
}  // namespace markettest
