// The brush editor: choosing brushes, painting and erasing each layer, and the three layer
// files it writes.
#include <gtest/gtest.h>

#include "editor/bigmap/BigMapFixture.h"
#include "core/state/MapBuildingData.h"
#include "map/background/Road.h"

namespace bigmaptest {
namespace {

// Turns four neighbour flags into the shape name that Road itself uses, so the tests below needn't
// repeat the names. By the cases tested, u is the road at x + 1, dd at x - 1, l at y - 1 and r at
// y + 1: for (4, 4) with roads at (3, 4) and (4, 5) the flags are 0, 1, 0, 1.
std::string ShapeOf(int u, int dd, int l, int r) { return Road::ShapeNames()[Road::ShapeIndex(u, dd, l, r)]; }

TEST_F(BigMapTest, WithoutAScenarioIdTheBrushesOnlyStoreTheMode) {
  OpenBigMap("");
  for (auto [toggle, mode] : {std::pair{Hub().roadBtn, Mode::Road}, {Hub().buildingBtn, Mode::Buildiing},
                              {Hub().propBtn, Mode::Prop}, {Hub().holdBtn, Mode::CanHold}}) {
    ASSERT_NE(toggle, nullptr);
    // Flipping the toggle changes its state whichever way it starts, and a switch to off must
    // store the mode just as a switch to on does.
    toggle->SetIsOn(!toggle->isOn());
    EXPECT_EQ(Hub().CurrentMode(), mode);
  }
  // The loop ends on the hold brush, so this drag would fill the hold layer if storing the mode
  // had also activated its tool.
  Paint({{2, 2}, {3, 2}});
  for (EditorBase* tool : {Hub().EditBuilding, Hub().EditCanhold, Hub().EditRoad, Hub().EditEnviroment})
    EXPECT_FALSE(tool->IsActive);
  EXPECT_EQ(Hub().OnBrushChanged.Count(), 0u);
  EXPECT_TRUE(std::filesystem::is_empty(root / "raw"));
  EXPECT_FALSE(std::filesystem::exists(DataFile("Resources")));
}

// The id is tried on both of its ways in: through the scene arguments, which leave the current id
// empty, and through the setter, where the refusal has to come later.
TEST_F(BigMapTest, AnIdThatCouldLeaveTheLayerFoldersEditsNothing) {
  OpenBigMap("../escape");
  EXPECT_EQ(BigMapEditor::CurrentDramaId(), "");
  // Set by code, it is refused at the brush choice.
  BigMapEditor::SetCurrentDramaId("../escape");
  // Choosing the brush is the step that would open or create the road file, so the tool must stay
  // passive here and leave the raw folder empty.
  Hub().SetCurrentMode(Mode::Road);
  EXPECT_FALSE(Roads().IsActive);
  EXPECT_TRUE(std::filesystem::is_empty(root / "raw"));
  EXPECT_FALSE(std::filesystem::exists(root / "escape.txt"));
}

// Follows the building layer through a full round: choosing the brush loads it, painting changes
// the data and the pool together, choosing another brush saves and drops it, and choosing it again
// reads the file back.
TEST_F(BigMapTest, BuildingsArePaintedOncePerTileSavedWithTheirCopyAndReadBackInOrder) {
  OpenBigMap("d1");
  Hub().buildingBtn->SetIsOn(true);
  ASSERT_TRUE(Building().IsActive);
  EXPECT_TRUE(ConsoleHas("active:EditorBuilding"));
  // The missing file is made empty at once.
  EXPECT_EQ(ReadAll(Raw("DramaBuilding/buildingd1.txt")), "");
  // Held over one tile for many frames: one building.
  Down(2, 5, 7);
  Frames(10);
  Up(2, 5, 7);
  // The first building took the item the tool starts with, house in the saved text. Those painted
  // from here on take warehouse.
  Building().CurrentItem = "warehouse";
  Paint({{-2, 3}});
  Paint({{9, 9}, {9, 10}});
  // One from the held button, one single click and two from the drag make four, in the data and in
  // the pool alike.
  ASSERT_EQ(Building().buildingsData.size(), 4u);
  EXPECT_EQ(Building().buildingPool.size(), 4u);
  // Erasing one of them, and a tile with nothing.
  Paint({{9, 9}, {0, 0}}, 1);

  // Leaving the brush is what saves. The records keep the order of painting, the erased (9, 9)
  // leaves no gap, and "\r" stands between records but not after the last.
  Hub().roadBtn->SetIsOn(true);
  const std::string text = "5,7,house\r-2,3,warehouse\r9,10,warehouse";
  EXPECT_EQ(ReadAll(Raw("DramaBuilding/buildingd1.txt")), text);
  EXPECT_EQ(ReadAll(DataFile("Resources/Files/DramaBuilding/d1.txt")), text);
  EXPECT_TRUE(ConsoleHas("building save success!"));
  EXPECT_TRUE(ConsoleHas("拷贝建筑文件到res!"));
  // Passive, the building layer is dropped.
  EXPECT_TRUE(Building().buildingsData.empty());
  EXPECT_TRUE(Building().buildingPool.empty());

  // The lists were just emptied, so what appears now can come only from the file.
  Hub().buildingBtn->SetIsOn(true);
  ASSERT_EQ(Building().buildingsData.size(), 3u);
  const std::pair<Dot, const char*> expected[] = {{Dot(5, 7), "house"}, {Dot(-2, 3), "warehouse"}, {Dot(9, 10), "warehouse"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Building().buildingsData[i]->TilePosition, expected[i].first);
    EXPECT_EQ(std::string(Building().buildingsData[i]->PrefabId), expected[i].second);
    // A record holds x, y and template but no level, so a building read back starts at level 1.
    EXPECT_EQ(Building().buildingsData[i]->Lv, 1);
    // Asserted before the subscript below, which would insert an empty entry for a missing tile
    // and then go through it.
    ASSERT_TRUE(Building().buildingPool.count(expected[i].first));
    const engine::Vec3 p = Building().buildingPool[expected[i].first]->position();
    const Dot t = expected[i].first;
    // Tile to world: x is (Y - X) * 2, y is X + Y and z a tenth of y. Tile (5, 7) lies at (4, 12,
    // 1.2), tile (-2, 3) at (10, 1, 0.1).
    EXPECT_FLOAT_EQ(p.x, (t.Y - t.X) * 2.0f);
    EXPECT_FLOAT_EQ(p.y, static_cast<float>(t.X + t.Y));
    EXPECT_FLOAT_EQ(p.z, (t.X + t.Y) * 0.1f);
  }
}

// Data and markers may differ in this layer: tiles read from the file go into the data alone,
// while painted ones also get a marker in the pool. Code that walks the pool therefore doesn't see
// the whole layer.
TEST_F(BigMapTest, CanHoldTilesFromTheFileHaveNoMarkerAndSaveWithoutACopy) {
  WriteAll(Raw("DramaPlaceCanhold/canholdd2.txt"), "3,4\r\n5,-6\n\n7,8");
  OpenBigMap("d2");
  Hub().holdBtn->SetIsOn(true);
  ASSERT_TRUE(Canhold().IsActive);
  // The file mixes "\r\n", "\n" and a blank line. Each line end separates records and the blank
  // line gives none, so three tiles come out in file order.
  EXPECT_EQ(Canhold().canholdData, (std::vector<Dot>{Dot(3, 4), Dot(5, -6), Dot(7, 8)}));
  EXPECT_TRUE(Canhold().canholdPool.empty());
  // A tile from the file goes from the set; there is no marker to destroy.
  Paint({{3, 4}}, 1);
  Down(2, 1, 1);
  Frames(5);
  Up(2, 1, 1);
  EXPECT_EQ(Canhold().canholdPool.size(), 1u);
  ASSERT_TRUE(Canhold().canholdPool.count(Dot(1, 1)));
  EXPECT_FLOAT_EQ(Canhold().canholdPool[Dot(1, 1)]->position().z, -10.0f);
  Hub().roadBtn->SetIsOn(true);
  // The erased (3, 4) is gone, the other loaded tiles keep their places and the painted (1, 1)
  // comes last, once despite the five held frames.
  EXPECT_EQ(ReadAll(Raw("DramaPlaceCanhold/canholdd2.txt")), "5,-6\r7,8\r1,1");
  EXPECT_TRUE(ConsoleHas("canhold save success!"));
  EXPECT_FALSE(std::filesystem::exists(DataFile("Resources/Files/DramaPlaceCanhold")));
  EXPECT_TRUE(Canhold().canholdData.empty());
}

TEST_F(BigMapTest, AnEmptyLayerIsSavedAsAnEmptyFile) {
  WriteAll(Raw("DramaPlaceCanhold/canholdd3.txt"), "1,1");
  OpenBigMap("d3");
  Hub().holdBtn->SetIsOn(true);
  Paint({{1, 1}}, 1);
  // Switching the toggle off is a choice of the same brush, which saves first. Were an empty layer
  // skipped on saving, the old "1,1" would stay in the file and return with the next load.
  Hub().holdBtn->SetIsOn(false);
  EXPECT_TRUE(std::filesystem::exists(Raw("DramaPlaceCanhold/canholdd3.txt")));
  EXPECT_EQ(ReadAll(Raw("DramaPlaceCanhold/canholdd3.txt")), "");
}

TEST_F(BigMapTest, RoadsFromTheFileJoinTheirNeighboursAndPaintingRetilesAround) {
  WriteAll(Raw("DramaRoad/roadd4.txt"), "3,4,1\r4,4,1");
  OpenBigMap("d4");
  Hub().roadBtn->SetIsOn(true);
  ASSERT_TRUE(Roads().IsActive);
  ASSERT_EQ(Roads().roadPool.size(), 2u);
  // Looks the road up with at(), which fails on a missing tile. A subscript would add an empty
  // entry and spoil the pool sizes checked in this test.
  auto shape = [&](int x, int y) { return Roads().roadPool.at(Dot(x, y))->GetComponent<Road>()->Shape(); };
  EXPECT_EQ(shape(3, 4), ShapeOf(1, 0, 0, 0));  // the road at (4, 4) lies on its u side
  EXPECT_EQ(shape(4, 4), ShapeOf(0, 1, 0, 0));

  // A road beside (4, 4): it and its neighbour are re-tiled.
  Down(2, 4, 5);
  Frames(4);
  Up(2, 4, 5);
  EXPECT_EQ(Roads().roadData->size(), 3u);
  EXPECT_EQ(shape(4, 5), ShapeOf(0, 0, 1, 0));
  // The neighbour keeps its dd side towards (3, 4) and gains r towards the new road, so re-tiling
  // has to look at all four sides again and not just at the one that changed.
  EXPECT_EQ(shape(4, 4), ShapeOf(0, 1, 0, 1));
  // Roads use the same depth rule as buildings: (4 + 5) * 0.1 = 0.9.
  EXPECT_FLOAT_EQ(Roads().roadPool.at(Dot(4, 5))->position().z, 0.9f);
  // Erased: the neighbours that stay are re-tiled.
  Paint({{4, 4}}, 1);
  // (3, 4) and (4, 5) touch only diagonally, which doesn't join roads, so both end up with no side
  // set.
  EXPECT_EQ(shape(3, 4), ShapeOf(0, 0, 0, 0));
  EXPECT_EQ(shape(4, 5), ShapeOf(0, 0, 0, 0));

  Hub().buildingBtn->SetIsOn(true);
  EXPECT_EQ(ReadAll(Raw("DramaRoad/roadd4.txt")), "3,4,1\r4,5,1");
  EXPECT_EQ(ReadAll(DataFile("Resources/Files/DramaRoad/d4.txt")), "3,4,1\r4,5,1");
  EXPECT_TRUE(ConsoleHas("道路文件储存成功!"));
  EXPECT_TRUE(ConsoleHas("拷贝道路文件到resouce成功!"));
  // Passive, the roads stay on screen.
  EXPECT_EQ(Roads().roadPool.size(), 2u);
}

// Unlike the building layer, the roads stay in memory when the brush is left, and a second
// activation doesn't read the file again. A change made to the file in between is not picked up
// while the tool lives.
TEST_F(BigMapTest, TheRoadFileIsReadOncePerLifeOfTheTool) {
  WriteAll(Raw("DramaRoad/roadd5.txt"), "0,0,2");
  OpenBigMap("d5");
  Hub().SetCurrentMode(Mode::Road);
  Hub().SetCurrentMode(Mode::Buildiing);
  WriteAll(Raw("DramaRoad/roadd5.txt"), "8,8,1\r9,8,1");
  Hub().SetCurrentMode(Mode::Road);
  ASSERT_EQ(Roads().roadData->size(), 1u);
  EXPECT_EQ(Roads().roadData->front().style, 2);
  EXPECT_EQ(Roads().roadPool.size(), 1u);
  // Two activation lines show that the tool really was chosen twice, so the old record is there
  // because the file was not reread and not because the second choice did nothing.
  EXPECT_EQ(CountLines("active:EditorRoad"), 2);
}

TEST_F(BigMapTest, ChoosingTheSameBrushAgainSavesDropsAndReloads) {
  OpenBigMap("d6");
  Hub().buildingBtn->SetIsOn(true);
  Paint({{2, 2}});
  // The toggle switched off is a choice of its brush too.
  Hub().buildingBtn->SetIsOn(false);
  EXPECT_EQ(ReadAll(Raw("DramaBuilding/buildingd6.txt")), "2,2,house");
  EXPECT_TRUE(Building().IsActive);
  ASSERT_EQ(Building().buildingsData.size(), 1u);
  EXPECT_EQ(Building().buildingPool.size(), 1u);
  // The tool went passive and active again, yet a single entry is left. A second one would mean
  // that the first activation's entry had outlived it.
  EXPECT_EQ(Hub().OnBrushChanged.Count(), 1u);
}

TEST_F(BigMapTest, LinesThatAreNoRecordsAreLeftOutAndNamed) {
  WriteAll(Raw("DramaBuilding/buildingd7.txt"), "1,2,house\rx,2,house\r3\r1,2,warehouse\r-4,5,warehouse");
  OpenBigMap("d7");
  Hub().buildingBtn->SetIsOn(true);
  // Of five lines two survive: "x" is no number, "3" has too few fields, and the second record on
  // (1, 2) loses to the first. A bad line costs only itself, so (-4, 5) after it is still read, at
  // index 1.
  ASSERT_EQ(Building().buildingsData.size(), 2u);
  EXPECT_EQ(Building().buildingsData[1]->TilePosition, Dot(-4, 5));
  EXPECT_TRUE(ConsoleHas("not X,Y,template left out"));
  EXPECT_TRUE(ConsoleHas("a second building on (1,2) left out"));
}

TEST_F(BigMapTest, ThePropBrushSaysItIsNotImplementedAndWritesNothing) {
  OpenBigMap("d8");
  Hub().propBtn->SetIsOn(true);
  EXPECT_TRUE(ConsoleHas("active:EditorEnviroment"));
  EXPECT_TRUE(ConsoleHas("EditorEnviroment.LoadFile: not implemented"));
  Paint({{1, 1}});
  // Leaving the prop brush runs its save, which only reports. That must not stop the change, so
  // the hold tool is checked to be active at the end.
  Hub().holdBtn->SetIsOn(true);
  EXPECT_TRUE(ConsoleHas("EditorEnviroment.SaveFile: not implemented"));
  EXPECT_FALSE(std::filesystem::exists(Raw("DramaEviroment")));
  EXPECT_TRUE(Canhold().IsActive);
}

TEST_F(BigMapTest, AToolStillActiveSavesWhenItsSceneEnds) {
  OpenBigMap("d9");
  Hub().holdBtn->SetIsOn(true);
  Paint({{6, 6}, {6, 7}});
  // No brush is chosen before the scene goes, so the save has to come from the tool's own end.
  engine::World::Reset();
  EXPECT_EQ(ReadAll(Raw("DramaPlaceCanhold/canholdd9.txt")), "6,6\r6,7");
}

TEST_F(BigMapTest, TheFunctionButtonRowIsClearedOnEveryActivation) {
  OpenBigMap("d10");
  Hub().RefreshBtns(std::vector<EditorButtonData>{{"a", "Art/editor/save", nullptr}, {"b", "Art/editor/heroes", nullptr}});
  ASSERT_EQ(Hub().funcToggls.size(), 2u);
  bool ran = false;
  Hub().RefreshBtns(std::vector<EditorButtonData>{{"c", "Art/editor/save", [&] { ran = true; }}});
  // The second call replaces the row of two instead of adding to it, which would give three.
  ASSERT_EQ(Hub().funcToggls.size(), 1u);
  engine::GameObject* button = Hub().funcToggls[0].get();
  ASSERT_NE(button, nullptr);
  button->GetComponent<engine::Toggle>()->SetIsOn(true);
  EXPECT_TRUE(ran);
  Hub().buildingBtn->SetIsOn(true);
  Frames(1);
  EXPECT_TRUE(Hub().funcToggls.empty());
}

// The block is 3 by 3 with the given tile at its highest x and y: for (5, 9) x runs from 3 to 5
// and y from 7 to 9, less the tile itself. The comparison fixes the order too.
TEST(EditorBaseRound, GivesTheEightOtherTilesOfTheBlockBelowAndLeft) {
  EXPECT_EQ(EditorBase::GetRound(5, 9), (std::vector<Dot>{Dot(5, 8), Dot(4, 9), Dot(4, 8), Dot(5, 7), Dot(3, 9), Dot(4, 7),
                                                         Dot(3, 8), Dot(3, 7)}));
  // Coordinates are not cut off at zero, so a caller near the edge gets negative tiles.
  EXPECT_EQ(EditorBase::GetRound(0, 0).back(), Dot(-2, -2));
}

}  // namespace
}  // namespace bigmaptest
