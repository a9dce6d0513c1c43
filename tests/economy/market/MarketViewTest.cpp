// The market on the map: the owner's tap on an idle market collects its coin (all, part, or
// none with the coin tip), floats what was stored, or opens the action menu when there is no
// coin; the overlay shows the closed sign, the coin waiting, or the hero at work.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/goods/WareHouseData.h"
#include "economy/market/BuidlingMarket.h"
#include "economy/market/MarketData.h"
#include "economy/market/MarketUI.h"
#include "tests/economy/building/BuildingViewWorld.h"

namespace buildingviewtest {
namespace {

// Exercises the market's map view and overlay on a small map with hand-written rule tables, one
// totem and one warehouse. A tap goes through the view to the record: stored coin lands in the
// warehouse, sends events and floats a pop-up, while a tap with nothing to collect leads to the
// action menu and from there to the dialog, which a probe stands in for. The overlay is checked by
// changing the shared record and refreshing the view. The warehouse's room of 100 and the market's
// cap of 50 set the numbers used throughout.
class MarketView : public BuildingViewWorld {
 protected:
  std::shared_ptr<TotemData> mine;
  std::shared_ptr<WareHouseData> store;
  std::vector<std::string> events;  // "id/amount/subId"
  int hudRefreshes = 0;

  void SetUp() override {
    BuildingViewWorld::SetUp();
    Write("Configs/MapItemConfig.txt",
          std::string(kItems) + "10\tMarket\tmarket\t集市\t收税\t1\t1\t1\t0\t0\t0\t0\t0\n");
    std::string info =
        "id\tbelong\tprefab\tlv\tmax\ttime\tpeople\tactive\tneeds\ttotemlv\tfree\tvalue\theroexp\n"
        "Id\tTypeBelong\tPrefabID\tLv\tMaxLv\tUptime\tPeople\tActiveValue\tNeeds\tMiniumTotemLv\tFirstFree\tBuildingValue\tHeroExp\n";
    std::string health = "id\tprefab\tlv\thp\nId\tPrefabID\tLv\tMaxHp\n";
    // Runs on through both loops, so each prefab and level pair gets its own row id: totem1 takes
    // 1 to 5, warehouse 6 to 10 and market 11 to 15.
    int id = 1;
    for (const char* prefab : {"totem1", "warehouse", "market"})
      for (int lv = 1; lv <= 5; ++lv, ++id) {
        info += std::to_string(id) + "\t1\t" + prefab + "\t" + std::to_string(lv) + "\t5\t2\t0\t0\twood*1\t1\t0\t10\t0\n";
        health += std::to_string(id) + "\t" + prefab + "\t" + std::to_string(lv) + "\t100\n";
      }
    Write("Configs/BuildingInfoConfig.txt", info);
    Write("Configs/HealthConfig.txt", health);
    Write("Configs/GoodsConfig.txt",
          "id\tgoods\tname\tintro\tcost\tplace\tindex\ttranslate\tcoin\tspecial\n"
          "Id\tGoodsId\tName\tIntroduce\tCost\tSavePlace\tWarehouseIndex\tTranslateIndex\tCostCoin\tSpecialIndex\n"
          "1\tcoin\t金币\t-\t1\t1\t1\t0\t1\t0\n2\twood\t木材\t-\t1\t1\t3\t0\t1\t0\n");
    Write("Configs/WarehouseConfig.txt",
          "id\tprefab\tlv\tmax\tcars\tload\nId\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n1\twarehouse\t1\t100\t2\t30\n");
    // Gives level 1 a rate of 10 and a cap of 50, which is what the overlay's bar is measured
    // against.
    Write("Configs/MarketConfig.txt",
          "id\tprefab\tlv\tout\tmax\nId\tPrefabId\tLv\tCoinOut\tMaxAccumulatedCoin\n1\tmarket\t1\t10\t50\n");
    Write("Configs/HeroConfig.txt",
          "id\thero\tname\tskill\tstar\tatk\tdef\tsmart\tcivil\tproduce\teconomy\tglamour\tatkg\tdefg\tsmartg\tremix\ttribe\tonly\n"
          "Id\tHeroId\tHeroName\tSkillId\tStar\tAttackValue\tDefenceValue\tSmartValue\tCivil\tProduceValue\tEconomyValue\t"
          "GlamourValue\tAttactAccelerate\tDefenceAccelerate\tSmartAccelerate\tRemixBuff\tSkillTribeId\tOnlyOne\n"
          "1\th1\t石勇\t0\t2\t10\t10\t10\t30\t20\t40\t10\t1\t1\t1\t0\t0\tfalse\n");
    // Puts the recording probe under the real dialog's name, so opening it leaves an entry in
    // ViewProbePanel::opened.
    Write("PanelPrefabs/MarketPanel.json", R"({ "name": "MarketPanel", "components": [ { "type": "ViewProbePanel" } ] })");
    // Comes after all the tables are written, so that the buildings added next are built from
    // these rows.
    KivaConfigReader::ConfigReader::Reset();
    mine = AddTotem(1, "Player", Dot(3, 3), 0, 19, 0, 19);
    store = AddBuilding<WareHouseData>("warehouse", 200, Dot(14, 14));
    StateHooks::addPlayerEvent = [this](const std::string& id, int n, const std::string& sub) {
      events.push_back(id + "/" + std::to_string(n) + "/" + sub);
    };
    StateHooks::refreshHud = [this] { ++hudRefreshes; };
    ShipPopUpPictures();
  }

  // Replaces the stock instead of adding to it; 0 leaves the warehouse empty, without a zero-count
  // entry.
  void Stock(int coin) {
    store->Goods().Clear();
    if (coin) store->Goods().Add(std::make_shared<GoodsData>("coin", coin));
  }
  int Coin() const { return store->GetGoodsCount("coin"); }
  // Matches the whole string, so the count and the sub id must agree as well as the event's name.
  bool Has(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
};

TEST_F(MarketView, ATapCollectsWhatFitsFloatsItAndTipsWhenNothingFits) {
  const struct {
    const char* what;
    int held, inStore;
    int stored, left;
    bool tip;
  } cases[] = {
      {"all of it", 40, 0, 40, 0, false},
      {"100 coin, room for 60", 100, 40, 60, 40, false},
      {"no room", 30, 100, 0, 30, true},
  };
  // One market serves all the rows; its coin and the warehouse stock are set afresh for each.
  auto m = AddBuilding<MarketData>("market", 500, Dot(6, 6));
  m->IsOn = true;
  m->heroOnlyId = "nullHero";
  StartOver(Dot(6, 6));
  auto* view = View<BuidlingMarket>(500);
  ASSERT_NE(view, nullptr) << "the market's own view";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Stock(c.inStore);
    m->AccumulatedCoin = c.held;
    events.clear();
    // Pop-ups from earlier rows can still be in the list, so its length is noted before the tap
    // and only the entries after it are compared.
    const std::size_t shownBefore = PopUps().size();
    hudRefreshes = 0;
    view->OnClick();
    Step();
    const std::vector<std::string> all = PopUps();
    const std::vector<std::string> floated(all.begin() + static_cast<std::ptrdiff_t>(shownBefore), all.end());
    EXPECT_EQ(m->AccumulatedCoin, c.left);
    EXPECT_EQ(Coin(), c.inStore + c.stored);
    // Trying to collect is counted even when nothing fits; the "get" and "tax" events follow only
    // when coin was stored.
    EXPECT_TRUE(Has("trygetworkback/1/coin"));
    if (c.tip) {
      EXPECT_TRUE(floated.empty());
      EXPECT_TRUE(Shows("仓库已经容纳不了那么多金币了，请升级仓库或建设新的仓库。")) << engine::UiQuery::Dump();
      EXPECT_FALSE(Has("tax/1/0"));
      EXPECT_FALSE(MenuShown()) << "with coin the tap never reaches the menu";
      // Closes the tip so that it doesn't stay on screen after this row.
      Click("好的");
    } else {
      // Floats the amount stored, not the amount held: with 100 coin and room for 60 it reads +60.
      // Comparing the whole list also rules out a second pop-up.
      EXPECT_EQ(floated, std::vector<std::string>{"Art/goods/coin +" + std::to_string(c.stored)});
      EXPECT_TRUE(Has("get/1/coin"));
      EXPECT_TRUE(Has("tax/1/0"));
      EXPECT_GE(hudRefreshes, 1);
    }
    EXPECT_TRUE(ViewProbePanel::opened.empty());
  }
}

TEST_F(MarketView, AnEmptyMarketsTapShowsTheMenuWhoseButtonOpensTheDialog) {
  auto m = AddBuilding<MarketData>("market", 500, Dot(6, 6));
  StartOver(Dot(6, 6));
  // The new market holds no coin, so the tap goes to the menu and not even the "trygetworkback"
  // event is sent.
  Tap(Dot(6, 6));
  EXPECT_TRUE(MenuShown());
  EXPECT_TRUE(events.empty()) << "nothing tried, nothing counted";
  Click("进入");
  // The entry pairs the dialog's name with the market's id, 500, so the menu must pass on the
  // building that was tapped.
  EXPECT_EQ(ViewProbePanel::opened, (std::vector<Opened>{{"MarketPanel", 500}}));
  (void)m;
}

TEST_F(MarketView, TheOverlayShowsClosedCoinOrTheHero) {
  auto hero = std::make_shared<HeroData>();
  // The two ids differ on purpose in this data: the market refers to the hero by "hero-1", while
  // his picture is found by "h1".
  hero->OnlyId = "hero-1";
  hero->HeroId = "h1";
  hero->LocalParty = "Player";
  GameManager::pdata->heros.Add(hero);
  const struct {
    const char* what;
    bool open;
    const char* hero;
    int coin;
    // At most one of the three is shown, in this order: the closed sign wins over coin, and coin
    // over the hero. With none of them true, the overlay shows nothing of the three.
    bool off, coinShown, heroShown;
    const char* txt;
    float fill;
  } cases[] = {
      {"closed, even with coin", false, "", 20, true, false, false, "", 0},
      {"open with coin", true, "nullHero", 20, false, true, false, "20", 0.4f},
      {"open with the video's coin", true, "nullHero", 80, false, true, false, "80", 1.0f},
      {"open without coin, with a hero", true, "hero-1", 0, false, false, true, "", 0},
      {"open without coin or hero", true, "nullHero", 0, false, false, false, "", 0},
  };
  auto m = AddBuilding<MarketData>("market", 500, Dot(6, 6));
  StartOver(Dot(6, 6));
  auto* view = View<BuidlingMarket>(500);
  ASSERT_NE(view, nullptr);
  auto* ui = dynamic_cast<MarketUI*>(view->ui);
  ASSERT_NE(ui, nullptr) << "the market's own overlay";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m->IsOn = c.open;
    m->heroOnlyId = c.hero;
    m->AccumulatedCoin = c.coin;
    // The fields were changed directly on the record, so the view has to be told to redraw before
    // the overlay is read.
    view->Refresh();
    EXPECT_EQ(Shown(ui->isOffGo), c.off);
    EXPECT_EQ(Shown(ui->filishWorking), c.coinShown);
    EXPECT_EQ(Shown(ui->workHeroGo), c.heroShown);
    // The text and bar are compared only while coin is shown; the "" and 0 in the other rows are
    // not checked. The bar is 20 / 50 = 0.4, and 80 / 50 is held at 1.
    if (c.coinShown) {
      ASSERT_NE(ui->workingTxt, nullptr);
      EXPECT_EQ(ui->workingTxt->text, c.txt);
      EXPECT_NEAR(ui->workingBar->fillAmount, c.fill, 1e-6f);
    }
    if (c.heroShown) {
      EXPECT_EQ(ui->workingHeroImg->sprite, "Art/HeroPic/h1");
    }
  }
}

}  // namespace
}  // namespace buildingviewtest
