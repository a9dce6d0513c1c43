// The owner's taps on a building dispatch on its state; another tribe's building answers with
// its totem's outline and a tip; every tap but the one accepting an upgrade plays the tap sound.
#include "tests/economy/building/BuildingViewWorld.h"

namespace buildingviewtest {
namespace {

// Gives the player totem 1 with the area 0..19 on both axes. The bounds are inclusive, and a
// building's tile decides its owner: inside this area it is the player's, while tiles from 21 on
// are left for other tribes.
class BuildingTaps : public BuildingViewWorld {
 protected:
  std::shared_ptr<TotemData> mine;
  void SetUp() override {
    BuildingViewWorld::SetUp();
    mine = AddTotem(1, "Player", Dot(3, 3), 0, 19, 0, 19);
  }
};

// An idle building takes two steps: the tap only shows the menu, and the menu's button opens the
// dialog and closes the menu. The sound is counted before the button is pressed, so the one play
// belongs to the tap.
TEST_F(BuildingTaps, AnIdleBuildingOpensTheMenuWhoseButtonOpensTheKindsDialog) {
  auto house = AddBuilding<HouseData>("house", 500, Dot(6, 6));
  StartOver(Dot(6, 6));
  ASSERT_NE(View<BuildingHouse>(500), nullptr) << "the kind's own view, not a stand-in";
  Tap(Dot(6, 6));
  EXPECT_TRUE(MenuShown());
  EXPECT_EQ(MenuTitle(), "民居((6,6))");
  EXPECT_TRUE(ViewProbePanel::opened.empty());
  EXPECT_EQ(BooPlays(), 1);
  Click("进入");
  EXPECT_EQ(ViewProbePanel::opened, (std::vector<Opened>{{"HousePanel", 500}}));
  EXPECT_FALSE(MenuShown());
  EXPECT_FALSE(GameManager::AlllowBuildingClick()) << "map taps stay off while the dialog is open";
}

TEST_F(BuildingTaps, EachStateOfTheOwnersBuildingHasItsAction) {
  // Each row gives a starting state and what one tap must leave behind. Only FilishUping raises
  // the level, from 1 to 2, and only it stays silent. FinishCrash removes the building, while
  // FilishSth and Crashing merely sound. Idle is absent because it opens the menu instead of
  // acting at once.
  const struct {
    BuildingState state;
    std::vector<Opened> opened;  // mid filled in below
    BuildingState after;
    int lvAfter;
    bool removed;
    bool sound;
  } cases[] = {
      {BuildingState::Building, {{"BuildingBuildingPanel", 0}}, BuildingState::Building, 1, false, true},
      {BuildingState::FilishBuilding, {}, BuildingState::Idle, 1, false, true},
      {BuildingState::Uping, {{"UpingPanel", 0}}, BuildingState::Uping, 1, false, true},
      {BuildingState::FilishUping, {}, BuildingState::Idle, 2, false, false},
      {BuildingState::Working, {{"HousePanel", 0}}, BuildingState::Working, 1, false, true},
      {BuildingState::FilishSth, {}, BuildingState::FilishSth, 1, false, true},
      {BuildingState::Crashing, {}, BuildingState::Crashing, 1, false, true},
      {BuildingState::FinishCrash, {}, BuildingState::Broken, 1, true, true},
  };
  // Holding the records here keeps them alive after a tap removes one from the game, so its Broken
  // state can still be read.
  std::vector<std::shared_ptr<HouseData>> houses;
  int mid = 500;
  for (const auto& c : cases) {
    const int k = (mid - 500) / 10;
    // Places the eight houses four tiles apart in two rows, clear of the totem and inside the
    // player's area. For example k = 5 gives x = 3 + 1 * 4 = 7 and y = 8 + 1 * 4 = 12.
    houses.push_back(AddBuilding<HouseData>("house", mid, Dot(3 + (k % 4) * 4, 8 + (k / 4) * 4), c.state));
    mid += 10;
  }
  // The camera sits between the two rows so that every house gets a live view, which the loop
  // asserts.
  StartOver(Dot(8, 10));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    auto& house = houses[i];
    SCOPED_TRACE(static_cast<int>(c.state));
    BuildingHouse* view = View<BuildingHouse>(house->Mid);
    ASSERT_NE(view, nullptr);
    // The probe's list is static and would otherwise still hold the dialog of the case before.
    ViewProbePanel::opened.clear();
    // The play count runs on through the whole test, so each case compares it with the count just
    // before its own tap.
    const int boo = BooPlays();
    view->OnClick();
    std::vector<Opened> expected = c.opened;
    for (auto& o : expected) o.mid = house->Mid;
    EXPECT_EQ(ViewProbePanel::opened, expected);
    EXPECT_EQ(house->State, c.after);
    EXPECT_EQ(house->Lv, c.lvAfter);
    GameManager::ItemPtr found;
    EXPECT_EQ(!GameManager::TryGetItemData(house->Mid, found), c.removed);
    // Record and view must go together: the data lookup and the map lookup are both held to the
    // same flag.
    EXPECT_EQ(MapManager::GetItem(house->Mid) == nullptr, c.removed);
    EXPECT_EQ(BooPlays() - boo, c.sound ? 1 : 0);
    EXPECT_FALSE(MenuShown());
  }
}

TEST_F(BuildingTaps, AnotherTribesBuildingDrawsItsTotemsOutlineAndTipsWithoutOverlay) {
  auto theirs = AddTotem(2, "Party1", Dot(23, 3), 21, 24, 0, 3);
  auto house = AddBuilding<HouseData>("house", 600, Dot(24, 1), BuildingState::Building);
  StartOver(Dot(24, 1));
  BuildingHouse* view = View<BuildingHouse>(600);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(OverlayShown(view)) << "no overlay on another tribe's house";
  auto* totem = View<BuildingTotem>(2);
  ASSERT_NE(totem, nullptr);
  EXPECT_TRUE(OverlayShown(totem)) << "every tribe's totem shows its overlay";
  view->OnClick();
  EXPECT_TRUE(ViewProbePanel::opened.empty()) << "no dialog for another tribe's construction";
  EXPECT_TRUE(totem->isShowingLine);
  EXPECT_EQ(BooPlays(), 1);
  Step(30);  // the tip fades in while the line is drawn
  EXPECT_TRUE(Shows("不属于自己的领地"));
  // The bounds 21..24 and 0..3 are inclusive, so each side is 4 long. Four sides make 16 edges,
  // and a chain of 16 edges has 17 points.
  EXPECT_EQ(totem->line->points.size(), 17u) << "the 4 x 4 area's 16 edges, drawn point by point";
  EXPECT_FLOAT_EQ(totem->line->color.a, 0.5f) << "another tribe's line in its colour, half seen through";
}

TEST_F(BuildingTaps, AnotherTribesBuildingWithoutALiveTotemViewGivesNoTipButTheSound) {
  // The area still covers tile (24, 1), so the house belongs to tribe 2, but the totem itself
  // stands too far from the camera to have a view. The tap must cope with an owner that exists
  // only as data.
  AddTotem(2, "Party1", Dot(80, 80), 21, 24, 0, 3);
  AddBuilding<HouseData>("house", 600, Dot(24, 1));
  StartOver(Dot(24, 1));
  ASSERT_EQ(MapManager::GetItem(2), nullptr) << "the totem's own tile lies far away";
  View(600)->OnClick();
  Step(15);
  EXPECT_FALSE(Shows("不属于自己的领地"));
  EXPECT_EQ(BooPlays(), 1);
}

TEST_F(BuildingTaps, BarracksShowTheirOverlayForEveryTribeAndTheirHealthBarWhenHit) {
  AddTotem(2, "Party1", Dot(27, 3), 21, 28, 0, 7);
  AddBuilding<SoilderHouseData>("soilderhouse1", 610, Dot(23, 2));
  auto house = AddBuilding<HouseData>("house", 620, Dot(26, 6));
  // The health table gives 100 at every level, so 99 is the smallest damage that must bring up the
  // bar. It is set before the scene starts, so the first drawing has to show it.
  house->Health()->Hp(99);
  StartOver(Dot(23, 2));
  EXPECT_TRUE(OverlayShown(View(610)));
  BuildingItem* hv = View(620);
  EXPECT_FALSE(OverlayShown(hv));
  ASSERT_NE(hv->Health, nullptr);
  ASSERT_NE(hv->Health->barUI, nullptr);
  EXPECT_TRUE(hv->Health->barUI->gameObject()->activeSelf()) << "another tribe's damaged house shows its bar";
}

TEST_F(BuildingTaps, DemolitionFreesTheHeroAndTheWorkersAndRemovesTheBuildingInTheSameTap) {
  auto hero = std::make_shared<HeroData>();
  hero->OnlyId = "h-1";
  GameManager::pdata->heros.Add(hero);
  auto hut = AddBuilding<HouseData>("house", 700, Dot(12, 12));
  hut->currentPopulation = 10;
  hut->workPeople = 4;
  auto field = AddBuilding<FieldData>("field1", 710, Dot(6, 6));
  field->PutHeroIn("h-1");
  // Records that 4 of the field's workers come from house 700, matching that house's workPeople.
  // Demolition has to follow this entry back to bring the 4 down to 0.
  field->PeopleLock().Add(PeopleLockData(700, 4));
  StartOver(Dot(6, 6));
  ASSERT_EQ(hero->LocalMid, 710);
  // Zero rounds completes the demolition inside this call, so no round or frame passes before the
  // checks.
  View(710)->StartCrash(0);
  EXPECT_EQ(hero->LocalMid, 0);
  EXPECT_EQ(hut->workPeople, 0);
  EXPECT_EQ(field->State, BuildingState::Broken);
  GameManager::ItemPtr found;
  EXPECT_FALSE(GameManager::TryGetItemData(710, found));
  EXPECT_EQ(MapManager::GetItem(710), nullptr);
}

TEST_F(BuildingTaps, ADeadBuildingLeavesOnDamageRefreshALivingOneIsDrawnAgain) {
  auto house = AddBuilding<HouseData>("house", 500, Dot(6, 6));
  StartOver(Dot(6, 6));
  BuildingItem* view = View(500);
  house->Health()->Hp(40);
  view->RefreshOnDamage();
  EXPECT_EQ(MapManager::GetItem(500), view);
  EXPECT_TRUE(view->Health->barUI->gameObject()->activeSelf());
  EXPECT_EQ(view->Health->barUI->numTxt->text, "40");
  // At 0 health the same refresh removes the building instead of drawing it. The view pointer is
  // not used again after that; the checks go by map id.
  house->Health()->Hp(0);
  view->RefreshOnDamage();
  EXPECT_EQ(MapManager::GetItem(500), nullptr);
  GameManager::ItemPtr found;
  EXPECT_FALSE(GameManager::TryGetItemData(500, found));
}

}  // namespace
}  // namespace buildingviewtest
