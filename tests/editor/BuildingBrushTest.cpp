// The building brush: placement with side records and map ids, erasing, selection, and the
// chords over the scenario's records.
#include <set>

#include "EditorFixture.h"
#include "engine/Screen.h"
#include "core/goods/GoodsData.h"
#include "core/goods/WareHouseData.h"
#include "core/state/IdCounter.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "engine/render/LineRenderer.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/walls/BuildingWallBase.h"

namespace {

using editortest::EditorTest;

// Matches on MainMid alone, so it also counts sides whose main record is gone or has been given
// another id. The later tests use it to prove that sides were erased, or that they were left
// behind.
int SidesOf(DramaData& d, int mainMid) {
  int n = 0;
  for (const auto& item : d.MapItemDatas.View())
    if (item && item->IsSide && item->MainMid == mainMid) ++n;
  return n;
}

// A totem of `party` on (x, y) whose area is the square x0..x1, y0..y1.
std::shared_ptr<TotemData> AreaTotem(editortest::EditorTest& t, int x, int y, const std::string& party, int x0, int x1,
                                     int y0, int y1) {
  // Goes through the real brush, so the totem arrives with its side records and ids drawn, and the
  // brush stays on Building with totem1 chosen.
  t.Place("totem1", x, y);
  auto totem = std::dynamic_pointer_cast<TotemData>(t.MainOn(x, y));
  // Null means the placement was refused or the record has another class.
  if (!totem) return nullptr;
  totem->SetPartyId(party);
  // Both bounds are inclusive: 8..12 by 8..12 adds 25 tiles. They are added to the area the totem
  // already has, which is not cleared first.
  for (int i = x0; i <= x1; ++i)
    for (int j = y0; j <= y1; ++j) totem->AffectArea().Add(Dot(i, j));
  return totem;
}

// One house draws five numbers from its counter: 1 is discarded, 2 becomes the main id and 3, 4
// and 5 go to the sides. The ids are those numbers on top of 100000000.
TEST_F(EditorTest, AHouseInAScenarioWithoutCountersTakesTheSecondIdAndItsSidesTheNext) {
  Open();
  Place("house", 10, 10);
  auto house = MainOn(10, 10);
  ASSERT_TRUE(house);
  EXPECT_TRUE(std::dynamic_pointer_cast<HouseData>(house)) << "the kind's record class";
  EXPECT_EQ(house->Mid, 100000002) << "the number 1 is drawn and replaced";
  // Pairs are gathered in list order, so the comparison below fixes the order in which sides are
  // created as well as their ids and tiles.
  std::vector<std::pair<int, Dot>> sides;
  for (const auto& item : Data().MapItemDatas.View())
    if (item->IsSide) sides.emplace_back(item->Mid, item->TilePosition);
  const std::vector<std::pair<int, Dot>> want = {
      {100000003, Dot(10, 9)}, {100000004, Dot(9, 10)}, {100000005, Dot(9, 9)}};
  EXPECT_EQ(sides, want);
  for (const auto& item : Data().MapItemDatas.View())
    if (item->IsSide) EXPECT_EQ(item->MainMid, 100000002);
  // The counter stores the bare number last drawn, without the base of the ids. CounterOf gives -1
  // for a missing counter, so this also shows that placing the house created one.
  EXPECT_EQ(CounterOf("House"), 5);
  EXPECT_EQ(Buildings().BuildingPool.size(), 1u) << "side records have no view";
}

// The totem takes 2 to 5, and the other two kinds draw from the same range. A clash with a side id
// would be as bad as one with a main id, so the last loop checks both sorts of record.
TEST_F(EditorTest, KindsOfBaseZeroShareOneRangeOfIds) {
  Open();
  Place("totem1", 10, 10);  // ids 2, 3, 4, 5
  Place("bartizan", 20, 20);
  Place("palisade", 22, 22);
  const int totem = MainOn(10, 10)->Mid, tower = MainOn(20, 20)->Mid, palisade = MainOn(22, 22)->Mid;
  EXPECT_EQ(totem, 2);
  EXPECT_NE(tower, totem);
  EXPECT_GT(tower, 5) << "ids the totem's sides hold are passed over";
  EXPECT_NE(palisade, tower);
  std::set<int> mids;
  // insert reports false in second when the id is already in the set, and the message then prints
  // the id held twice.
  for (const auto& item : Data().MapItemDatas.View()) EXPECT_TRUE(mids.insert(item->Mid).second) << item->Mid;
}

TEST_F(EditorTest, ADragPaintsEachFreeTileOnceAndNeverATakenOne) {
  Open();
  Place("house", 12, 12);  // its side tiles (12,11) (11,12) (11,11)
  ChooseBuilding("sandwall");
  // The press itself paints (9,11), since Down runs a frame with the button held.
  Down(2, 9, 11);
  // Screen moves the camera to each tile, so the pointer stays near the middle of the screen while
  // the map slides beneath it. Each Hover is one frame of the drag.
  for (int x = 10; x <= 14; ++x) Hover(x, 11);
  Hover(14, 11);  // held on a painted tile for another frame
  Up(2, 14, 11);
  // 9, 10, 13, 14 are new; 11 and 12 hold side records of the house.
  std::vector<int> walls;
  // Walls are listed in the order they were painted, so a second wall on tile 14 from the extra
  // frame would show up as a repeated 14.
  for (const auto& item : Data().MapItemDatas.View())
    if (item->PrefabId == "sandwall") walls.push_back(item->TilePosition.X);
  EXPECT_EQ(walls, (std::vector<int>{9, 10, 13, 14}));
}

// Only the tile under the pointer has to be free. In the drag above a side record blocks a wall
// there, whereas here the second house's side may share (10,10) with the first house's main
// record.
TEST_F(EditorTest, AFootprintOverAnotherBuildingIsPlacedAllTheSame) {
  Open();
  Place("house", 10, 10);
  Place("house", 11, 11);  // its sides (11,10) (10,11) and (10,10), the first house's tile
  EXPECT_TRUE(MainOn(11, 11));
  // Two main records and six sides: the overlap neither drops a side nor replaces the first
  // house's record.
  EXPECT_EQ(Data().MapItemDatas.size(), 8u);
}

TEST_F(EditorTest, ErasingOnASideTileDoesNothingAndOnTheMainTileTakesTheSides) {
  Open();
  Place("house", 10, 10);
  Hub().Brush = EditorBrush::Building;
  // Button 1 is the right one. (9,9) holds a side of the house, and all four records must survive
  // the press.
  Press(1, 9, 9);
  EXPECT_EQ(Data().MapItemDatas.size(), 4u);
  Press(1, 10, 10);
  EXPECT_TRUE(Data().MapItemDatas.empty());
  EXPECT_TRUE(Buildings().BuildingPool.empty());
  // The sides were created as (10,9), (9,10), (9,9), so walking them from the last gives the order
  // in this text.
  EXPECT_TRUE(ConsoleHas("删除了 ：,(10,10),(9,9),(9,10),(10,9)")) << "the main record first, then the sides from the last";
}

// The square reaches five tiles each way from the pointer: around (10,10) it covers 5 to 15 on
// both axes. The walls at x 4 and 16 and the row at y 16 lie just outside it.
TEST_F(EditorTest, BWithARightPressErasesTheElevenByElevenSquare) {
  Open();
  for (int x = 4; x <= 16; ++x)
    for (int y : {10, 15, 16}) Place("sandwall", x, y);
  Hub().Brush = EditorBrush::Building;
  // The pointer is put on the centre tile before B goes down, because KeyDown already runs a
  // frame.
  engine::Input::MouseMove(Screen(10, 10));
  KeyDown("b");
  Press(1, 10, 10);
  KeyUp("b");
  std::set<std::pair<int, int>> left;
  for (const auto& item : Data().MapItemDatas.View()) left.insert({item->TilePosition.X, item->TilePosition.Y});
  // What is left is the two end walls of rows 10 and 15 and all 13 walls of row 16, 17 in total.
  std::set<std::pair<int, int>> want;
  for (int x = 4; x <= 16; ++x) {
    if (x < 5 || x > 15) want.insert({x, 10});
    if (x < 5 || x > 15) want.insert({x, 15});
    want.insert({x, 16});
  }
  EXPECT_EQ(left, want);
}

TEST_F(EditorTest, TheLeftButtonShowsTheBuildingUnderThePointer) {
  Open();
  Place("house", 10, 10);
  Press(0, 10, 10);
  // The following lines dereference Data, so the test must stop here if nothing was selected.
  ASSERT_TRUE(Buildings().BuildingDetail->Data);
  EXPECT_EQ(Buildings().BuildingDetail->Data->Mid, 100000002);
  Press(0, 9, 9);  // a side tile: nothing new
  EXPECT_EQ(Buildings().BuildingDetail->Data->Mid, 100000002);
}

TEST_F(EditorTest, DWithTErasesEverythingWhoseMainTileLiesInTheSelectedTotemsArea) {
  Open();
  auto totem = AreaTotem(*this, 10, 10, "Player", 8, 12, 8, 12);
  Place("house", 12, 12);
  Place("house", 20, 20);
  // The chord takes its totem from the inspector, so the left press has to come first.
  Press(0, 10, 10);
  ASSERT_EQ(Buildings().BuildingDetail->Data, totem);
  // Chord moves the pointer, and the camera with it, to tile (0,0) by default. What gets erased
  // therefore depends on the inspected totem and not on the tile under the mouse.
  Chord("d", "t");
  EXPECT_FALSE(MainOn(10, 10)) << "the totem's own tile is in its area";
  EXPECT_FALSE(MainOn(12, 12));
  EXPECT_TRUE(MainOn(20, 20));
  EXPECT_TRUE(ConsoleHas("clear...ClearAllMapItemInSelectTotem."));
  // The inspector shows no totem: nothing goes.
  Press(0, 20, 20);
  // The inspector now holds the house at (20,20), a record that is no totem, so the chord reports
  // that and leaves the map as it is.
  Chord("d", "t");
  EXPECT_TRUE(MainOn(20, 20));
  EXPECT_TRUE(ConsoleHas("not totem"));
}

// Survival depends on the area a main tile lies in: the house at (13,13) and the tree at (7,7) are
// within the Wild square 6..14 and stay. The house at (33,33) stands in the Player's square and
// goes, as does the tree in no area at all.
TEST_F(EditorTest, CWithTKeepsTotemsAndWhatStandsInWildAreas) {
  Open();
  AreaTotem(*this, 10, 10, "Wild", 6, 14, 6, 14);
  AreaTotem(*this, 30, 30, "Player", 26, 34, 26, 34);
  Place("house", 13, 13);
  Place("tree1", 7, 7);
  Place("house", 33, 33);
  Place("tree1", 50, 50);  // outside every area
  Hub().Brush = EditorBrush::Building;
  Chord("c", "t");
  EXPECT_TRUE(MainOn(10, 10));
  EXPECT_TRUE(MainOn(30, 30));
  EXPECT_TRUE(MainOn(13, 13));
  EXPECT_TRUE(MainOn(7, 7));
  EXPECT_FALSE(MainOn(33, 33));
  EXPECT_FALSE(MainOn(50, 50));
  // Keeping a totem must also keep its three sides, or its footprint would be left incomplete.
  EXPECT_EQ(SidesOf(Data(), MainOn(30, 30)->Mid), 3);
}

TEST_F(EditorTest, CWithMKeepsTotemsTreesAndStones) {
  Open();
  Place("totem1", 10, 10);
  Place("tree1", 14, 14);
  Place("stone2", 15, 15);
  Place("house", 20, 20);
  Place("sandwall", 25, 25);
  Hub().Brush = EditorBrush::Building;
  Chord("c", "m");
  EXPECT_TRUE(MainOn(10, 10));
  EXPECT_TRUE(MainOn(14, 14));
  EXPECT_TRUE(MainOn(15, 15));
  EXPECT_FALSE(MainOn(20, 20));
  EXPECT_FALSE(MainOn(25, 25));
  // The id is written out because the house's main record no longer exists to be asked. It is the
  // first house of the scenario, and the totem before it draws from another range.
  EXPECT_EQ(SidesOf(Data(), 100000002), 0) << "the house's sides went with it";
}

TEST_F(EditorTest, CWithLEmptiesEveryWarehouse) {
  Open();
  Place("warehouse", 10, 10);
  auto w = std::dynamic_pointer_cast<WareHouseData>(MainOn(10, 10));
  ASSERT_TRUE(w);
  // w shares the record with the scenario, so the chord's change can be read through it without
  // looking the warehouse up again.
  w->Goods().Add(std::make_shared<GoodsData>("wood", 30));
  Chord("c", "l");
  EXPECT_TRUE(w->Goods().empty());
}

TEST_F(EditorTest, LWithVLevelsBuildingsToTheirTotemAndFillsBarracks) {
  Open();
  auto totem = AreaTotem(*this, 10, 10, "Player", 6, 14, 6, 14);
  // The level is set on the record directly; the buildings only take it over when the chord runs.
  totem->Lv = 5;
  Place("house", 13, 13);
  Place("house", 30, 30);
  Place("soilderhouse1", 8, 13);
  Place("soilderhouse2", 13, 8);
  auto inside = std::dynamic_pointer_cast<MapBuildingData>(MainOn(13, 13));
  auto outside = std::dynamic_pointer_cast<MapBuildingData>(MainOn(30, 30));
  // Raised above 1 so that the drop back to 1, for a building in no totem's area, can be seen.
  outside->Lv = 3;
  Hub().Brush = EditorBrush::Building;
  Chord("l", "v");
  // The totem's level is capped by the building's own maximum: with a maximum of 3, a totem of
  // level 5 would give 3.
  EXPECT_EQ(inside->Lv, std::min(5, inside->MaxLv()));
  EXPECT_EQ(outside->Lv, 1);
  EXPECT_EQ(totem->Lv, 5) << "totems keep their level";
  auto small = std::dynamic_pointer_cast<SoilderHouseData>(MainOn(8, 13));
  auto big = std::dynamic_pointer_cast<SoilderHouseData>(MainOn(13, 8));
  ASSERT_TRUE(small && big);
  EXPECT_EQ(small->Dot1().Type, HeroType::infantry);
  EXPECT_TRUE(small->Dot1().IsBuilt);
  EXPECT_EQ(small->Dot1().CurrentSoilderCount, small->Dot1().MaxSoilder());
  EXPECT_EQ(small->Dot2().Type, HeroType::Null) << "slots 2 and 3 only in soilderhouse2";
  EXPECT_EQ(small->Dot3().Type, HeroType::Null);
  for (int i : {1, 2, 3}) {
    EXPECT_EQ(big->GetDot(i)->Type, HeroType::infantry) << i;
    EXPECT_EQ(big->GetDot(i)->CurrentSoilderCount, big->GetDot(i)->MaxSoilder()) << i;
  }
}

// The target id is the totem's own with its last digit cut to zero: 103 links to 100, 100 links to
// itself, and 207 looks for 200 and finds no totem.
TEST_F(EditorTest, OLinksEachTotemToTheTotemOfItsIdRoundedToTen) {
  Open();
  Place("totem1", 10, 10);
  Place("totem1", 20, 20);
  Place("totem1", 30, 30);
  auto a = MainOn(10, 10), b = MainOn(20, 20), c = MainOn(30, 30);
  // Ids the side records do not hold.
  a->Mid = 100;
  b->Mid = 103;
  c->Mid = 207;  // no totem holds 200
  Hub().Brush = EditorBrush::Building;
  // Down and up are both sent before the one frame that follows, and the press must still be
  // noticed.
  engine::Input::KeyDown("o");
  engine::Input::KeyUp("o");
  Frames(1);
  auto* lineB = Buildings().BuildingPool[Dot(20, 20)]->GetComponent<engine::LineRenderer>();
  ASSERT_TRUE(lineB);
  ASSERT_EQ(lineB->points.size(), 2u);
  // The line starts at the totem that owns it and ends at the totem it links to.
  EXPECT_EQ(lineB->points[0], Dot::GetWorldPosByDot(Dot(20, 20), true));
  EXPECT_EQ(lineB->points[1], Dot::GetWorldPosByDot(Dot(10, 10), true));
  auto* lineA = Buildings().BuildingPool[Dot(10, 10)]->GetComponent<engine::LineRenderer>();
  ASSERT_TRUE(lineA) << "a multiple of ten links to itself";
  EXPECT_EQ(lineA->points[0], lineA->points[1]);
  // With no target found, the view must not even get a line component.
  EXPECT_FALSE(Buildings().BuildingPool[Dot(30, 30)]->GetComponent<engine::LineRenderer>());
}

TEST_F(EditorTest, TwoShowsEachTotemsTribeEmblem) {
  Open();
  AreaTotem(*this, 10, 10, "Party1", 9, 10, 9, 10);
  Place("totem1", 20, 20);
  Hub().Brush = EditorBrush::Building;
  engine::Input::KeyDown("2");
  engine::Input::KeyUp("2");
  Frames(1);
  // Indexing follows, so the test stops here unless there is one emblem for each of the two
  // totems.
  ASSERT_EQ(Buildings().totemPartPool.size(), 2u);
  EXPECT_EQ(Buildings().totemPartPool[0]->GetComponent<GameEditorTotemPartyIcon>()->shown, "Art/enemyPic/Party1");
  // This totem was never given a tribe, so it shows the emblem of the wild.
  EXPECT_EQ(Buildings().totemPartPool[1]->GetComponent<GameEditorTotemPartyIcon>()->shown, "Art/enemyPic/Wild");
}

TEST_F(EditorTest, AWallPlacedBesideWallsRelinksThem) {
  Open();
  Place("sandwall", 10, 10);
  auto* first = Buildings().BuildingPool[Dot(10, 10)]->GetComponent<BuildingWallBase>();
  ASSERT_TRUE(first);
  // Kept as a copy, because placing the neighbour changes what the first wall reports.
  const std::string alone = first->ChosenPicture();
  EXPECT_FALSE(alone.empty());
  Place("sandwall", 11, 10);
  auto* second = Buildings().BuildingPool[Dot(11, 10)]->GetComponent<BuildingWallBase>();
  ASSERT_TRUE(second);
  EXPECT_NE(first->ChosenPicture(), alone) << "the first wall joins its new neighbour";
  EXPECT_NE(second->ChosenPicture(), alone);
  EXPECT_NE(first->ChosenPicture(), second->ChosenPicture()) << "each joins toward the other";
  // A redraw picks the same pictures from the pool.
  const std::string one = first->ChosenPicture(), two = second->ChosenPicture();
  Buildings().ReloadMap();
  Frames(1);
  // The views are looked up again: after a redraw the pool may hand this tile another object, so
  // the earlier pointers are not used.
  EXPECT_EQ(Buildings().BuildingPool[Dot(10, 10)]->GetComponent<BuildingWallBase>()->ChosenPicture(), one);
  EXPECT_EQ(Buildings().BuildingPool[Dot(11, 10)]->GetComponent<BuildingWallBase>()->ChosenPicture(), two);
}

TEST_F(EditorTest, TheMouseOverAControlDoesNothingButTheChordsStillWork) {
  Open();
  Place("house", 10, 10);
  ChooseBuilding("house");
  // Point at the toolbar: a middle press there places nothing.
  const engine::Vec2 bar{30, static_cast<float>(engine::Screen::height) - 20};
  engine::Input::MouseMove(bar);
  engine::Input::MouseButtonDown(2, bar);
  Frames(1);
  engine::Input::MouseButtonUp(2, bar);
  Frames(1);
  // The four records are the first house with its sides; a second house would have made them
  // eight.
  EXPECT_EQ(Data().MapItemDatas.size(), 4u);
  // The keys are pressed by hand because Chord would first move the mouse off the toolbar.
  engine::Input::KeyDown("c");
  Frames(1);
  engine::Input::KeyDown("m");
  engine::Input::KeyUp("m");
  Frames(1);
  engine::Input::KeyUp("c");
  Frames(1);
  EXPECT_TRUE(Data().MapItemDatas.empty()) << "C + M over the toolbar";
}

// Sides point at their main record by id, and editing that id does not update them. Erasing the
// house afterwards looks for sides of 4242, finds none and leaves the three that still name
// 100000002.
TEST_F(EditorTest, AChangedMidCutsTheSidesAndAHeldOneIsRefused) {
  Open();
  Place("house", 10, 10);
  Place("house", 20, 20);
  Press(0, 10, 10);
  auto* page = Buildings().BuildingDetail;
  auto* ipf = page->Mid->ipf;
  ipf->SetText("100000007");  // the second house's id
  EXPECT_EQ(MainOn(10, 10)->Mid, 100000002);
  // Text that is not wholly a number is refused as a whole; the leading 12 is not taken.
  ipf->SetText("12x");
  EXPECT_EQ(MainOn(10, 10)->Mid, 100000002);
  // Larger than a 32-bit int can hold (2147483647 at most), so it must be turned down and not
  // wrapped into some other id.
  ipf->SetText("99999999999");
  EXPECT_EQ(MainOn(10, 10)->Mid, 100000002);
  ipf->SetText("4242");
  EXPECT_EQ(MainOn(10, 10)->Mid, 4242);
  Hub().Brush = EditorBrush::Building;
  Press(1, 10, 10);
  EXPECT_EQ(SidesOf(Data(), 100000002), 3) << "the side records stay";
  // The freed id is drawn again only by the counter's own course.
  Place("house", 30, 30);
  // Each house uses five numbers: the first took 1 to 5 and the second 6 to 10, so the third
  // starts at 11 and its main record gets 12. Freeing 100000002 does not turn the counter back.
  EXPECT_EQ(MainOn(30, 30)->Mid, 100000012) << "11 is drawn and replaced";
}

}  // namespace
