// The house dialog: what it shows of a house over the rounds, the recruiting switch, filling
// for a video, the upgrade gate and demolition.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/house/HouseData.h"
#include "economy/house/HousePanel.h"
#include "economy/field/FieldData.h"
#include "tests/economy/house/HouseWorld.h"
#include "tests/economy/house/PanelWorld.h"

namespace housetest {
namespace {

using paneltest::UpgradeScreenProbe;

class HousePanelTest : public paneltest::PanelWorld<HouseWorld> {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> store;

  void SetUp() override {
    // Has to run first, because the totem and the warehouse are placed into the state that it sets
    // up.
    PanelWorld::SetUp();
    totem = AddTotem(1, "Player", 0, 9, 0, 9);
    store = AddWarehouse(200000001, Dot(1, 1), {{"food", 50, 0}, {"wood", 50, 0}});
  }

  HousePanel* OpenHouse(const std::shared_ptr<HouseData>& h) { return Open<HousePanel>(PanelName::HousePanel, h); }
  // Txt and Visible fix the panel's root name. They hide the base versions of the same name, so
  // these must be called with the PanelWorld qualifier.
  static std::string Txt(const std::string& part) { return PanelWorld::Txt("HousePanel", part); }
  static bool Visible(const std::string& part) { return PanelWorld::Visible("HousePanel", part); }
};

// The loss is reckoned on all inhabitants but taken from the free ones. Round 9 costs a tenth of
// 120, which is 12, and leaves 88 free and 20 at work, a bar of 108 / 500 = 0.216. Round 10 costs
// a fifth of 108, rounded down to 21, and leaves 67 free and a bar of 87 / 500 = 0.174.
TEST_F(HousePanelTest, ShowsTheHouseAsTheRoundsLeaveIt) {
  // A hut with recruiting on fills up to its 40 in one round; a hungry hall of 120 with 20 of
  // them at work loses free inhabitants from the ninth short round on.
  const struct {
    const char* what;
    const char* prefab;
    int population, workers, food, rounds;
    bool recruiting;
    const char *name, *freeTxt, *workTxt, *maxTxt;
    float popFill, workFill;
  } cases[] = {
      {"a new hut before any round", "hut", 0, 0, 50, 0, true, "茅屋（Lv:1）", "空闲人口:0", "工作人口:0", "人口容量:40", 0.0f, 0.0f},
      {"newcomers fill the hut in a round", "hut", 0, 0, 50, 1, true, "茅屋（Lv:1）", "空闲人口:40", "工作人口:0", "人口容量:40", 1.0f, 0.0f},
      {"eight hungry rounds cost nobody", "hall", 120, 20, 0, 8, false, "大屋（Lv:1）", "空闲人口:100", "工作人口:20", "人口容量:500", 0.24f, 0.04f},
      {"the ninth costs a tenth", "hall", 120, 20, 0, 9, false, "大屋（Lv:1）", "空闲人口:88", "工作人口:20", "人口容量:500", 0.216f, 0.04f},
      {"the tenth a fifth of what is left", "hall", 120, 20, 0, 10, false, "大屋（Lv:1）", "空闲人口:67", "工作人口:20", "人口容量:500", 0.174f, 0.04f},
  };
  int mid = 100000001;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty map. A house left over from the case before would eat from
    // the same stock and add to the totem's population, on which both growth and hunger losses
    // depend.
    GameManager::pdata->MapItemDatas.Clear();
    totem = AddTotem(1, "Player", 0, 9, 0, 9);
    store = AddWarehouse(200000001, Dot(1, 1), {{"food", c.food, 0}});
    auto h = AddHouse(++mid, Dot(2, 2), c.population, c.workers, c.prefab);
    h->isOn = c.recruiting;
    // Runs again for each case, since the caches have to be rebuilt from the records just placed.
    Start();
    Rounds(c.rounds);
    HousePanel* panel = OpenHouse(h);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shows(c.name)) << engine::UiQuery::Dump();
    EXPECT_EQ(Txt("currentPeopleTxt"), c.freeTxt);
    EXPECT_EQ(Txt("workPeopleTxt"), c.workTxt);
    EXPECT_EQ(Txt("maxPeopleTxt"), c.maxTxt);
    EXPECT_NEAR(Fill("HousePanel", "currentPeopleImg"), c.popFill, 1e-5f);
    EXPECT_NEAR(Fill("HousePanel", "workPeopleImg"), c.workFill, 1e-5f);
    // The panel is closed and a step run before the next case, so that the queries by panel name
    // do not meet the old dialog.
    panel->Close();
    Step();
  }
}

// The zeros are compared exactly: a bar that came out as infinity or not-a-number from dividing by
// the capacity of 0 would fail here.
TEST_F(HousePanelTest, AHouseWithoutCapacityShowsEmptyBarsNotNonsense) {
  auto ruin = AddHouse(100000001, Dot(2, 2), 12, 3, "ruin");
  Start();
  OpenHouse(ruin);
  EXPECT_EQ(Txt("maxPeopleTxt"), "人口容量:0");
  EXPECT_EQ(Fill("HousePanel", "currentPeopleImg"), 0.0f) << "no capacity: nothing to divide by";
  EXPECT_EQ(Fill("HousePanel", "workPeopleImg"), 0.0f);
}

// The buttons are named for the present state, not for what a tap does: isOffGo shows while
// recruiting is off and leads to switching it on. Both directions ask first, and only the
// confirming answer changes the house; the refusing one leaves the switch and the button as they
// were.
TEST_F(HousePanelTest, TheRecruitingSwitchAsksFirstAndShowsTheOtherButton) {
  auto h = AddHouse(100000001, Dot(2, 2), 10);
  Start();
  OpenHouse(h);
  EXPECT_TRUE(Visible("isOffGo"));
  EXPECT_FALSE(Visible("isOnGo"));

  Click("isOffGo");
  EXPECT_TRUE(Shows("是否开启这个居民建筑的招募？开启后，外来的人口可搬入部落成为我们的居民。"));
  Click("不");
  EXPECT_FALSE(h->isOn) << "cancelled";
  EXPECT_TRUE(Visible("isOffGo"));

  Click("isOffGo");
  Click("好的");
  EXPECT_TRUE(h->isOn);
  EXPECT_TRUE(Has(playerEvents, "buildwork/1/hut"));
  EXPECT_TRUE(Visible("isOnGo"));
  EXPECT_FALSE(Visible("isOffGo"));
  EXPECT_GE(hudRefreshes, 1);

  Click("isOnGo");
  EXPECT_TRUE(Shows("停止招募"));
  EXPECT_TRUE(Shows("是否停止这个房屋的招募？如果停止，这个将不再接受新的居民搬入。"));
  Click("好的");
  EXPECT_FALSE(h->isOn);
  EXPECT_TRUE(Shows("成功关闭这个居民建筑的招募，这将不允许新的人口搬入这个建筑"));
  EXPECT_TRUE(Shows("提示"));
  EXPECT_TRUE(Visible("isOffGo"));
  // Switching off leaves the house Idle with the same 9999 that switching on gives it, so the
  // timer does not tell whether recruiting is on.
  EXPECT_EQ(h->State, BuildingState::Idle);
  EXPECT_EQ(h->FinishTime, 9999);
}

// The upgrade button goes by the MaxLv column, which is 3 for a hut, so level 2 still shows it and
// level 3 does not. The video button goes by the scenario alone.
TEST_F(HousePanelTest, ButtonsFollowTheScenarioAndTheLevel) {
  const struct {
    const char* what;
    bool tutorial;
    int lv;
    bool fastMoveIn, up;
  } cases[] = {
      {"a level-1 hut", false, 1, true, true},
      {"a hut one below the top", false, 2, true, true},
      {"a hut at the top level", false, 3, true, false},
      {"in the tutorial there is no video", true, 1, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameManager::pdata->CurrentDramaId = c.tutorial ? "freshmandrama" : "drama001";
    // The records of earlier cases stay in the state, so each house needs its own id: levels 1 to
    // 3 take 11 to 13 at the end, and the tutorial's level 1 takes 16 instead of a second 11.
    auto h = AddHouse(100000010 + c.lv + (c.tutorial ? 5 : 0), Dot(3, 3), 5);
    h->Lv = c.lv;
    Start();
    HousePanel* panel = OpenHouse(h);
    EXPECT_EQ(Visible("fastMoveInBtn"), c.fastMoveIn);
    EXPECT_EQ(Visible("upBtn"), c.up);
    EXPECT_TRUE(Visible("destroyBtn"));
    panel->Close();
    Step();
  }
}

// Of the 40 places 33 are filled and the 2 workers stay at work. Recruiting is off and no round
// passes, so the video alone brings the people in.
TEST_F(HousePanelTest, AWatchedVideoFillsTheHouseAndCloses) {
  auto h = AddHouse(100000001, Dot(2, 2), 7, 2);
  Start();
  OpenHouse(h);
  Click("fastMoveInBtn");
  EXPECT_TRUE(Shows("立即搬入"));
  EXPECT_TRUE(Shows("看一段小广告？立即让这个房子住满人！"));
  Click("好的");
  Seconds(2.5f);
  EXPECT_EQ(h->currentPopulation, 40);
  EXPECT_EQ(h->workPeople, 2);
  EXPECT_EQ(RootsNamed("HousePanel"), 0);
}

// The needed level is the hut's MiniumTotemLv of 1, held against the totem under the camera. The
// probe records the request that the upgrade screen would get, so the test can read it and run its
// callback by hand.
TEST_F(HousePanelTest, UpgradeOpensTheUpgradeScreenOnlyWhenTheFocusedTotemIsHighEnough) {
  auto h = AddHouse(100000001, Dot(2, 2), 7);
  Start();
  GameManager::CurrentCameraFocusTotemMid(1);

  totem->Lv = 0;
  OpenHouse(h);
  Click("upBtn");
  EXPECT_TRUE(Shows("升级需要所在图腾等级达到1级，当前图腾等级0级，多多祭祀图腾可让图腾升级。")) << engine::UiQuery::Dump();
  EXPECT_FALSE(UpgradeScreenProbe::lastRequest.has_value());
  Click("好的");

  // The dialog stays open while the level changes, so the second tap shows that the level is read
  // at the tap and not when the panel opens.
  totem->Lv = 1;
  Click("upBtn");
  ASSERT_TRUE(UpgradeScreenProbe::lastRequest.has_value());
  const BuildingUpData& r = *UpgradeScreenProbe::lastRequest;
  EXPECT_EQ(r.NextLv, 2);
  EXPECT_EQ(r.buildingData->Mid, h->Mid);
  EXPECT_NE(r.buildingData.get(), h.get()) << "a copy";
  EXPECT_EQ(r.BelongMid, 1);
  ASSERT_FALSE(r.Need.empty());
  EXPECT_EQ(r.Need[0].id, "wood");
  EXPECT_EQ(r.Need[0].count, 5);
  EXPECT_EQ(RootsNamed("HousePanel"), 1) << "the house dialog stays until the upgrade starts";

  // Starting the upgrade is left to this callback. It acts on the house in the state and not on
  // the copy in the request: h itself turns Uping, with the 2 rounds of the hut's Uptime column.
  r.Callback();
  Step();
  EXPECT_EQ(h->State, BuildingState::Uping);
  EXPECT_EQ(h->FinishTime, 2);
  EXPECT_EQ(RootsNamed("HousePanel"), 0);
}

TEST_F(HousePanelTest, DemolitionAsksThenRemovesTheHouseAtOnce) {
  auto h = AddHouse(100000001, Dot(2, 2), 30);
  Start();
  OpenHouse(h);
  Click("destroyBtn");
  EXPECT_TRUE(Shows("摧毁建筑"));
  EXPECT_TRUE(Shows("确定要摧毁这个建筑？"));
  Click("不");
  EXPECT_NE(GameManager::GetItemData(h->Mid), nullptr);

  Click("destroyBtn");
  Click("好的");
  EXPECT_EQ(GameManager::GetItemData(h->Mid), nullptr) << "gone in the same tap";
  // The totem's list of houses has to lose the house as well, not only the lookup by id.
  EXPECT_EQ(GameManager::GetTotemHouses(1).Count(), 0);
  EXPECT_GE(locationRefreshes, 1);
  EXPECT_EQ(RootsNamed("HousePanel"), 0);
}

// Both calls still return a panel: bad data is reported through the error log and does not keep
// the dialog from being created.
TEST_F(HousePanelTest, AMissingOrForeignRecordIsLogged) {
  auto field = AddBuilding<FieldData>("fieldA", 300000001, Dot(4, 4));
  Start();
  ASSERT_NE(UIManager::ShowPanel(PanelName::HousePanel, std::any{}, false), nullptr);
  EXPECT_TRUE(AnyErrorContains("房屋面板数据数据为空"));
  // std::any remembers the exact type it was given, so the field is passed as a pointer to the
  // base record, not as a FieldData pointer.
  ASSERT_NE(UIManager::ShowPanel(PanelName::HousePanel, std::shared_ptr<MapBuildingData>(field), false), nullptr);
  EXPECT_TRUE(AnyErrorContains("房屋面板数据出错："));
}

}  // namespace
}  // namespace housetest
