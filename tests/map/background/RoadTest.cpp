// Road pieces: the piece for every set of road neighbours, joining and parting as road mode lays
// and lifts tiles, pooled objects, and the winter set; scenery props in both seasons.
#include "map/background/BackgroundFixture.h"

#include "engine/render/SpriteRenderer.h"

namespace maptest {
namespace {

TEST(RoadPieces, EveryNeighbourSetHasItsPiece) {
  engine::World::Reset();
  engine::GameObject* go = engine::GameObject::Create("road");
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  auto* road = go->AddComponent<Road>();
  struct Row {
    bool u, dd, l, r;
    const char* piece;
  };
  // u is the neighbour at (x+1, y), dd at (x-1, y), l at (x, y-1), r at (x, y+1).
  const Row rows[] = {
      {false, false, false, false, "p0"}, {true, false, false, false, "sd"},  {false, true, false, false, "su"},
      {true, true, false, false, "p1ud"}, {false, false, true, false, "sr"},  {true, false, true, false, "p2ul"},
      {false, true, true, false, "p2dl"}, {true, true, true, false, "p3l"},   {false, false, false, true, "sl"},
      {true, false, false, true, "p2ur"}, {false, true, false, true, "p2dr"}, {true, true, false, true, "p3r"},
      {false, false, true, true, "p1lr"}, {true, false, true, true, "p3u"},   {false, true, true, true, "p3d"},
      {true, true, true, true, "p4"},
  };
  for (const Row& row : rows) {
    road->Init(row.u, row.dd, row.l, row.r);
    EXPECT_EQ(road->Shape(), row.piece) << row.u << row.dd << row.l << row.r;
    EXPECT_EQ(sprite->sprite, std::string("Art/roads/") + row.piece);
  }
  engine::World::Reset();
}

TEST_F(BackgroundTest, RoadsJoinTheirNeighboursAtMapStart) {
  // A lone tile, a line along x, and a crossing around (10, 10).
  SetRoads({Dot(1, 1), Dot(4, 5), Dot(5, 5), Dot(6, 5), Dot(10, 10), Dot(9, 10), Dot(11, 10), Dot(10, 9), Dot(10, 11)});
  StartScene();
  EXPECT_EQ(Piece(Dot(1, 1)), "p0");
  EXPECT_EQ(Piece(Dot(5, 5)), "p1ud");
  EXPECT_EQ(Piece(Dot(4, 5)), "sd") << "its one neighbour is at x+1";
  EXPECT_EQ(Piece(Dot(6, 5)), "su");
  EXPECT_EQ(Piece(Dot(10, 10)), "p4");
  EXPECT_EQ(Piece(Dot(10, 9)), "sl") << "its one neighbour is at y+1";
  EXPECT_EQ(Bg()->ShownRoads(), 9);
}

TEST_F(BackgroundTest, LayingAndLiftingReshapesTheNeighbours) {
  SetRoads({Dot(3, 3)});
  StartScene();
  ASSERT_EQ(Piece(Dot(3, 3)), "p0");
  Toggle(Dot(4, 3));
  EXPECT_EQ(Piece(Dot(3, 3)), "sd");
  EXPECT_EQ(Piece(Dot(4, 3)), "su");

  // Three along y; lifting the middle one leaves two lone pieces.
  SetRoads({Dot(8, 1), Dot(8, 2), Dot(8, 3)});
  engine::World::Reset();
  StartScene();
  ASSERT_EQ(Piece(Dot(8, 2)), "p1lr");
  Toggle(Dot(8, 2));
  EXPECT_EQ(Piece(Dot(8, 2)), "-");
  EXPECT_EQ(Piece(Dot(8, 1)), "p0");
  EXPECT_EQ(Piece(Dot(8, 3)), "p0");
}

TEST_F(BackgroundTest, RoadObjectsArePooledSoTogglingMakesNoNewOnes) {
  SetRoads({Dot(2, 2), Dot(3, 2)});
  StartScene();
  ASSERT_EQ(Bg()->_roadPool.size(), 2u);
  for (int i = 0; i < 5; ++i) {
    Toggle(Dot(3, 2));
    Toggle(Dot(5, 5));
  }
  EXPECT_EQ(Bg()->_roadPool.size(), 3u) << "only the first lay of a third road made an object";
  EXPECT_EQ(Bg()->ShownRoads(), 2);
  EXPECT_EQ(Piece(Dot(2, 2)), "p0");
  Toggle(Dot(3, 2));
  EXPECT_EQ(Piece(Dot(2, 2)), "sd") << "a reused object joins like a new one";
  EXPECT_EQ(Bg()->_roadPool.size(), 3u);
  // A hidden object keeps its old tile but is no road piece of it.
  Toggle(Dot(5, 5));
  Road* hidden = Bg()->GetRoad(Dot(5, 5));
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->gameObject()->activeSelf());
  Road* item = nullptr;
  EXPECT_FALSE(Bg()->IsRoad(Dot(5, 5), item));
  EXPECT_EQ(item, nullptr);
}

TEST_F(BackgroundTest, WinterDrawsTheWinterPiecesAndPropsAndTheEventsSwitchThemBack) {
  SetRoads({Dot(2, 2), Dot(3, 2)});
  GameManager::pdata->Enviroments.EnsureCreated().Add(std::make_shared<EnvironmentPropData>("bush1", Dot(6, 6)));
  GameManager::pdata->gameTime = GameTime(1, 12, 1, 1);
  StartScene();
  EXPECT_EQ(Piece(Dot(2, 2)), "sd_w");
  EXPECT_EQ(Bg()->GetRoad(Dot(2, 2))->render->sprite, "Art/roads/sd_w");
  ASSERT_EQ(Bg()->Props().size(), 1u);
  EnvironmentMono* bush = Bg()->Props()[0];
  EXPECT_EQ(bush->Picture(), "Art/EnviromentsPic/bush1_w");
  EXPECT_EQ(bush->gameObject()->name, "bush1(6,6)");
  // A road lifted in winter keeps its object; spring redraws it too, so that it comes back in
  // the season's picture.
  Toggle(Dot(3, 2));
  GameManager::pdata->gameTime = GameTime(1, 3, 1, 1);
  EventCenter::CallEvent(TopEventType::WinterEnd);
  EXPECT_EQ(Piece(Dot(2, 2)), "p0");
  EXPECT_EQ(Bg()->GetRoad(Dot(3, 2))->Shape(), "su") << "the hidden object was drawn again";
  EXPECT_EQ(bush->Picture(), "Art/EnviromentsPic/bush1");
  GameManager::pdata->gameTime = GameTime(1, 12, 1, 1);
  EventCenter::CallEvent(TopEventType::ToWinter);
  EXPECT_EQ(Piece(Dot(2, 2)), "p0_w");
  EXPECT_EQ(bush->Picture(), "Art/EnviromentsPic/bush1_w");
}

TEST_F(BackgroundTest, AMissingPropTemplateIsReportedAndThePropsStillShow) {
  std::filesystem::remove(root / "res" / "building2d" / "EnviromentItem.json");
  engine::Resources::ClearCaches();
  engine::Templates::ClearCache();
  std::vector<std::string> logged;
  engine::DevLog::SetSink([&](engine::DevLog::Level, const std::string& m) { logged.push_back(m); });
  GameManager::pdata->Enviroments.EnsureCreated().Add(std::make_shared<EnvironmentPropData>("fern1", Dot(2, 6)));
  StartScene();
  EXPECT_NE(std::find(logged.begin(), logged.end(), "没找到预制体：building2d/EnviromentItem"), logged.end());
  ASSERT_EQ(Bg()->Props().size(), 1u);
  EXPECT_EQ(Bg()->Props()[0]->Picture(), "Art/EnviromentsPic/fern1");
}

}  // namespace
}  // namespace maptest
