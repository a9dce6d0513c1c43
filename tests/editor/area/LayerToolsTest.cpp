// The first map editor's six layer tools: their files, the mouse rules and the keys.
#include "AreaFixture.h"
#include "editor/area/AreaTextFile.h"
#include "editor/area/LayerTools.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using areatest::AreaTest;

class LayersTest : public AreaTest {
 public:
  // Opens the layers scene on `area` with the tool of type T shown (its object's Awake runs
  // then, reading its file).
  template <class T>
  T& Use(int area = 7) {
    engine::GameObject* root = OpenLayers(area);
    auto* sw = root->GetComponent<AreaLayerSwitch>();
    for (std::size_t i = 0; i < sw->tools.size(); ++i)
      if (sw->tools[i]->GetComponent<T>()) {
        sw->toggles[i]->SetIsOn(true);
        Frames(1);
        return *sw->tools[i]->GetComponent<T>();
      }
    ADD_FAILURE() << "no such tool in the scene";
    return *root->GetComponentInChildren<T>(true);
  }
  // Middle button held over the tiles in turn, then let go.
  void Paint(std::vector<Dot> tiles) {
    MouseDown(2, tiles[0].X, tiles[0].Y);
    for (std::size_t i = 1; i < tiles.size(); ++i) MouseOver(tiles[i].X, tiles[i].Y);
    MouseUp(2, tiles.back().X, tiles.back().Y);
  }
};

std::vector<int> Styles(const std::vector<RoadData>& data) {
  std::vector<int> out;
  for (const RoadData& r : data) out.push_back(r.style);
  return out;
}

TEST_F(LayersTest, LeftClicksGiveTreeCellsTheNextStylesAndAfterEightOneAgain) {
  EditTree& trees = Use<EditTree>();
  const std::vector<Dot> tiles = {Dot(20, 20), Dot(21, 21), Dot(19, 19), Dot(20, 21), Dot(21, 20), Dot(19, 20),
                                  Dot(20, 19), Dot(21, 22)};
  Paint(tiles);
  ASSERT_EQ(trees.data.size(), 8u);
  EXPECT_EQ(Styles(trees.data), std::vector<int>(8, 1));
  for (const Dot& t : tiles) Click(0, t.X, t.Y);
  EXPECT_EQ(Styles(trees.data), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 1}));
  EXPECT_EQ(trees.currentStyle, 1);
  // Joined by "\r": no line end after the last record.
  EXPECT_EQ(ReadRaw("treeBattle.txt"), "20,20,2\r21,21,3\r19,19,4\r20,21,5\r21,20,6\r19,20,7\r20,19,8\r21,22,1");
  // The views show the styles.
  EXPECT_EQ(trees.ShownViews(), 8);
  EXPECT_EQ(trees.pool[1].get()->GetComponent<StaticMono>()->render->sprite, "Art/editor/tree3");
  // A new cell takes the style reached, then the right button takes it away again.
  Paint({Dot(22, 22)});
  EXPECT_EQ(trees.data.back().style, 1);
  Click(1, 22, 22);
  EXPECT_EQ(trees.data.size(), 8u);
  EXPECT_EQ(trees.ShownViews(), 8);
  EXPECT_EQ(trees.pool.size(), 9u) << "the hidden view waits in the pool";
  Paint({Dot(22, 22)});
  EXPECT_EQ(trees.pool.size(), 9u) << "and is taken again";
}

TEST_F(LayersTest, VKeepsTheRiverCellsRightOfFortyAndPClearsTheirStylesWithoutARedraw) {
  WriteRaw("river.txt", "40,2,3\r\n41,-5,4\r\n39,1,2\r\n");
  EditorRiver& river = Use<EditorRiver>();
  ASSERT_EQ(river.data.size(), 3u);
  EXPECT_EQ(river.ShownViews(), 3);
  Key("v");
  ASSERT_EQ(river.data.size(), 1u);
  EXPECT_EQ(river.data[0].x, 41);
  EXPECT_EQ(ReadRaw("river.txt"), "41,-5,4");
  EXPECT_EQ(river.ShownViews(), 3) << "the views stay until the next redraw";
  Key("p");
  EXPECT_EQ(ReadRaw("river.txt"), "41,-5,0");
  Key("q");
  EXPECT_EQ(river.ShownViews(), 1);
  EXPECT_EQ(river.pool[0].get()->GetComponent<StaticMono>()->render->sprite, "Art/editor/river0");
}

TEST_F(LayersTest, TheGroundFileEndsEveryRecordAndReadsBackWithoutAnEmptyOne) {
  Editor_Ground& ground = Use<Editor_Ground>();
  EXPECT_EQ(ground.currentTYpe, 2) << "the scene paints grass";
  Paint({Dot(20, 20), Dot(21, 21)});
  ground.currentTYpe = 3;
  Paint({Dot(19, 20)});
  EXPECT_EQ(ReadRaw("ground.txt"), "20,20,2\r21,21,2\r19,20,3\r");
  Key("q");
  EXPECT_TRUE(ConsoleHas("ss"));
  ASSERT_EQ(ground.data.size(), 3u);
  EXPECT_EQ(ground.data[2].type, 3);
  EXPECT_EQ(ground.pool[2].get()->GetComponent<Ground>()->render->sprite, "Art/editor/groundStone");
  // A type of no picture keeps the cell's picture.
  WriteRaw("ground.txt", "20,20,9\r");
  Key("q");
  EXPECT_EQ(ground.pool[0].get()->GetComponent<Ground>()->render->sprite, "Art/editor/groundGrass");
  // Removing the last record leaves an empty file.
  Click(1, 20, 20);
  EXPECT_TRUE(ground.data.empty());
  EXPECT_TRUE(RawExists("ground.txt"));
  EXPECT_EQ(ReadRaw("ground.txt"), "");
  // Hidden with the tool.
  Paint({Dot(20, 20)});
  ground.gameObject()->SetActive(false);
  EXPECT_EQ(ground.ShownViews(), 0);
}

TEST_F(LayersTest, OnAHandEditedTileTheLakeRemovesTheLaterRecordFirstAndSaysWhenItIsEmpty) {
  WriteRaw("lake.txt", "20,20,1\n21,21,5\n20,20,7");
  EditorLake& lake = Use<EditorLake>();
  Click(1, 20, 20);
  EXPECT_EQ(Tips("已经移除了"), 1);
  EXPECT_EQ(ReadRaw("lake.txt"), "20,20,1\r21,21,5");
  Click(1, 20, 20);
  EXPECT_EQ(lake.data.size(), 1u);
  // The right button held over an empty tile: the tip in every frame.
  MouseDown(1, 20, 20);
  Frames(2);
  MouseUp(1, 20, 20);
  EXPECT_GE(Tips("空的"), 3);
  // Hiding the tool hides its cells; showing it draws them again.
  EXPECT_EQ(lake.ShownViews(), 1);
  lake.gameObject()->SetActive(false);
  EXPECT_EQ(lake.ShownViews(), 0);
  lake.gameObject()->SetActive(true);
  EXPECT_EQ(lake.ShownViews(), 1);
}

TEST_F(LayersTest, AMiddleButtonOnATakenTileEndsTheFrameSoTheRightButtonWaits) {
  WriteRaw("treeBattle.txt", "20,20,3");
  EditTree& trees = Use<EditTree>();
  const engine::Vec2 p = At(20, 20);
  engine::Input::MouseMove(p);
  engine::Input::MouseButtonDown(2, p);
  engine::Input::MouseButtonDown(1, p);
  Frames(1);
  EXPECT_EQ(trees.data.size(), 1u);
  engine::Input::MouseButtonUp(2, p);
  Frames(1);
  EXPECT_TRUE(trees.data.empty()) << "the right button alone removes it";
  engine::Input::MouseButtonUp(1, p);
  Frames(1);
}

TEST_F(LayersTest, TheAreaRoadToolWritesThePlacesFileAndSaysWhatItCannotDo) {
  EditorBuildingRoad& roads = Use<EditorBuildingRoad>(6);
  EXPECT_EQ(roads.placeId, "6");
  Paint({Dot(20, 20), Dot(21, 20)});
  EXPECT_EQ(ReadRaw("areaRoad6.txt"), "20,20,1\r21,20,1\r");
  Click(2, 20, 20);
  EXPECT_GE(Tips("已经存在"), 1);
  Click(1, 21, 20);
  EXPECT_EQ(Tips("已经移除了"), 1);
  Click(1, 19, 19);
  EXPECT_GE(Tips("空的"), 1);
  EXPECT_EQ(ReadRaw("areaRoad6.txt"), "20,20,1\r");
  // A place id that would lead out of the raw folder names no file.
  roads.placeId = "/../x";
  Click(2, 21, 21);
  EXPECT_TRUE(ErrorHas("no valid name"));
  EXPECT_FALSE(std::filesystem::exists(root / "x.txt"));
}

TEST_F(LayersTest, BuildableTilesGoToTheAreaFileOfTheAreaTool) {
  WriteRaw("areaCanHold8.txt", "20,20\r21,21");
  Editor_CanHoldDot& hold = Use<Editor_CanHoldDot>(8);
  EXPECT_EQ(hold.data.size(), 2u);
  EXPECT_EQ(hold.ShownViews(), 2);
  Paint({Dot(19, 20), Dot(20, 20)});
  Click(1, 19, 20);  // the right button does nothing here
  EXPECT_EQ(ReadRaw("areaCanHold8.txt"), "20,20\r21,21\r19,20");
  Key("q");
  EXPECT_TRUE(ConsoleHas("ss"));
  EXPECT_EQ(hold.ShownViews(), 3);
}

TEST_F(LayersTest, AMalformedFileIsRefusedAndNothingIsWrittenOverItUntilQReadsAGoodOne) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {{"20,20,1\r20,x,1", "line 2"}, {"20,20", "line 1"}, {"20,20,99999999999", "line 1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    errors.clear();
    WriteRaw("river.txt", c.text);
    EditorRiver& river = Use<EditorRiver>();
    EXPECT_TRUE(river.Refused());
    EXPECT_TRUE(river.data.empty());
    EXPECT_TRUE(ErrorHas(std::string("river.txt, ") + c.line));
    Paint({Dot(20, 21)});
    Key("v");
    EXPECT_EQ(ReadRaw("river.txt"), c.text);
  }
  WriteRaw("river.txt", "20,20,1\r\n");
  Key("q");
  EditorRiver& river = *engine::World::Find("AreaLayers")->GetComponentInChildren<EditorRiver>(true);
  EXPECT_FALSE(river.Refused());
  Paint({Dot(21, 21)});
  EXPECT_EQ(ReadRaw("river.txt"), "20,20,1\r21,21,1");
}

TEST_F(LayersTest, TheRecordsOfEveryLayerReadBackAsWritten) {
  // Negative numbers, every line end, no empty record from a final line end.
  const std::vector<std::string> cells = {"-3", "17", "0"};
  RoadData road;
  ASSERT_TRUE(layerfile::Parse(cells, road));
  EXPECT_EQ(layerfile::Format(road), "-3,17,0");
  GroundData ground;
  ASSERT_TRUE(layerfile::Parse({"4", "-2", "3"}, ground));
  EXPECT_EQ(layerfile::Format(ground), "4,-2,3");
  Dot dot;
  ASSERT_TRUE(layerfile::Parse({"-1", "-1"}, dot));
  EXPECT_EQ(layerfile::Format(dot), "-1,-1");
  EXPECT_FALSE(layerfile::Parse({"1", "2.5", "3"}, road));
  EXPECT_FALSE(layerfile::Parse({"1"}, dot));
  EXPECT_EQ(areafile::Lines("a\r\nb\rc\n\n"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(areafile::Lines("\xEF\xBB\xBF" "1,2\r"), (std::vector<std::string>{"1,2"}));
  EXPECT_TRUE(areafile::Lines("").empty());
}

}  // namespace
