// Streaming: the views of standing items exist exactly for the records of the live areas, the
// 3 x 3 areas around the camera, and follow the camera area by area.
#include "map/MapFixture.h"

#include <map>

namespace maptest {
namespace {

// Moves the camera over a map of sheds and compares the bound views with the records of the areas
// around it. A tile (x, y) lies at world (2(y - x), x + y), and the camera's area decides which
// areas are live. Records are added first, then the scene starts, then each camera move binds or
// hides views taken from ObjectPool. Views are tracked by mid and by pointer, because a pooled
// object may come back bound to another record. The second fixture starts without these records,
// for a camera that begins in area (0, 0).
class AreaStreaming : public MapTest {
 protected:
  // Sheds on every third tile of 0..60 x 0..60 (world x -120..120, y 0..120), a 2 x 2 house,
  // a removed shed and a troop far away.
  void SetUp() override {
    MapTest::SetUp();
    // Shed mids run from 1000 to 1440 (21 x 21), clear of the house's 500 to 503, the removed
    // shed's 600 and the troop's 700.
    int mid = 1000;
    for (int x = 0; x <= 60; x += 3)
      for (int y = 0; y <= 60; y += 3) AddBuilding("shed", mid++, Dot(x, y));
    // The house covers tiles 30..31 x 28..29, its main tile being the highest corner; no shed of
    // the grid stands on them.
    AddBuilding("house1", 500, Dot(31, 29));
    AddBuilding("shed", 600, Dot(32, 31))->IsGarbage = true;
    AddTroop(700, "Player", Dot(200, 200));
    StartScene();
  }

  // Comparing two of these maps compares the pointers too, so a view swapped for another object of
  // the same mid shows up as a difference.
  static std::map<int, MapItem*> Views() {
    std::map<int, MapItem*> out;
    for (int mid : LiveStaticMids()) out[mid] = MapManager::GetItem(mid);
    return out;
  }
  static std::set<MapArea, bool (*)(const MapArea&, const MapArea&)> LiveAreas() {
    std::set<MapArea, bool (*)(const MapArea&, const MapArea&)> out(
        [](const MapArea& a, const MapArea& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    for (const MapArea& a : MapManager::Instance->currentAreas) out.insert(a);
    return out;
  }
  // Counts the pooled objects of a prefab, hidden ones included, so growth means that a new object
  // was made.
  static std::size_t PoolSize(const std::string& prefab) { return ObjectPool::Instance->pool[prefab].size(); }
};

TEST_F(AreaStreaming, TheViewsBoundAreExactlyTheRecordsOfTheLiveAreasOnATour) {
  struct Stop {
    float x, y;
    const char* what;
  };
  const Stop tour[] = {{0, 60, "middle of the map"},      {35, 60, "one area right"},   {95, 70, "near the right edge"},
                       {-100, 100, "upper left corner"}, {0, 10, "bottom row"},        {0, -50, "below the map"},
                       {400, 400, "far outside"},        {-10, 50, "back in the middle"}};
  for (const Stop& s : tour) {
    CameraAt(s.x, s.y);
    const MapArea c = CameraArea();
    // Equality checks both ways: a record without its view fails, and so does a view left over
    // from the previous stop.
    EXPECT_EQ(LiveStaticMids(), RecordsAround(c)) << s.what;
    for (const auto& [mid, view] : Views()) {
      ASSERT_TRUE(view->gameObject()->activeSelf()) << s.what << " " << mid;
      // Guards against a reused object that still carries the mid or the place of its former
      // record.
      EXPECT_EQ(view->mapMid, mid);
      EXPECT_EQ(view->gameObject()->position().xy(), view->data->TilePosition.WorldPosition().xy());
    }
    // The live areas are the block's areas that hold records.
    for (const MapArea& a : MapManager::Instance->currentAreas) {
      EXPECT_LE(std::abs(a.x - c.x), 1) << s.what;
      EXPECT_LE(std::abs(a.y - c.y), 1) << s.what;
      EXPECT_TRUE(GameManager::MapTileAreasData.count(a)) << s.what << " " << a.ToString();
    }
  }
}

TEST_F(AreaStreaming, MovingInsideOneAreaSpawnsAndHidesNothing) {
  CameraAt(5, 65);
  const auto before = Views();
  const std::size_t made = PoolSize("shed");
  // The camera goes as far as x = 29.9, just short of the next column, and stays in area (1, 4).
  for (float dx : {1.0f, 10.0f, 20.0f, 24.9f}) {
    CameraAt(5 + dx, 65);
    ASSERT_EQ(CameraArea(), MapArea(1, 4));
    EXPECT_EQ(Views(), before) << dx;
  }
  EXPECT_EQ(PoolSize("shed"), made);
}

TEST_F(AreaStreaming, OneAreaRightHidesTheOldLeftColumnAndKeepsTheSharedSix) {
  CameraAt(15, 70);  // area (1, 4)
  const auto before = Views();
  // The live columns change from 0..2 to 1..3, so columns 1 and 2 with three rows each are the six
  // shared areas.
  CameraAt(45, 70);  // area (2, 4)
  const auto after = Views();
  for (const auto& [mid, view] : before) {
    // The area comes from the record, not from the view, since a hidden view may already be bound
    // to something else.
    const MapArea a = MapArea::GetAreaByDot(GameManager::GetItemData(mid)->TilePosition);
    if (a.x == 0) {
      EXPECT_EQ(after.count(mid), 0u) << "old left column, area " << a.ToString();
    } else {
      ASSERT_EQ(after.count(mid), 1u) << "shared area " << a.ToString();
      EXPECT_EQ(after.at(mid), view) << "a shared area keeps its views";
    }
  }
  int newColumn = 0;
  for (const auto& [mid, view] : after)
    if (MapArea::GetAreaByDot(GameManager::GetItemData(mid)->TilePosition).x == 3) ++newColumn;
  // Without this check the test would also pass if the new column had stayed empty.
  EXPECT_GT(newColumn, 0);
}

TEST_F(AreaStreaming, SideTilesAndRemovedRecordsNeverGetViewsUnitsAlwaysDo) {
  CameraOnTile(Dot(31, 29));
  EXPECT_NE(MapManager::GetItem(500), nullptr);
  for (int side : {501, 502, 503}) EXPECT_EQ(MapManager::ItemByMid.count(side), 0u) << side;
  EXPECT_EQ(MapManager::ItemByMid.count(600), 0u);
  // The troop stands at world (0, 400), far from the camera at (-4, 60), and still has an active
  // view.
  MapItem* troop = MapManager::GetItem(700);
  ASSERT_NE(troop, nullptr);
  EXPECT_TRUE(troop->gameObject()->activeSelf());
  // A tap on a side tile finds the main building's view.
  MapItem* found = nullptr;
  EXPECT_TRUE(MapManager::TryGetItem(Dot(30, 28), found));
  EXPECT_EQ(found, MapManager::GetItem(500));
}

TEST_F(AreaStreaming, AHiddenAreaIsFoundAgainOnceShownThoughByAnotherObject) {
  CameraOnTile(Dot(31, 29));
  ASSERT_NE(MapManager::GetBuildingItem(500), nullptr);
  CameraAt(-110, 110);
  EXPECT_EQ(MapManager::GetBuildingItem(500), nullptr);
  MapItem* found = nullptr;
  EXPECT_FALSE(MapManager::TryGetItem(Dot(31, 29), found));
  EXPECT_EQ(found, nullptr);
  CameraOnTile(Dot(31, 29));
  ASSERT_NE(MapManager::GetBuildingItem(500), nullptr);
  EXPECT_TRUE(MapManager::TryGetItem(Dot(30, 29), found));
  // Only the mid is compared, as the pool is free to hand out a different object than before.
  EXPECT_EQ(found->mapMid, 500);
}

TEST_F(AreaStreaming, ABuildingPlacedInAnEmptyAreaGetsExactlyOneView) {
  AddTotem(90, "Player", Dot(80, 0), 70, 90, 0, 10);
  GameManager::Init();
  CameraOnTile(Dot(60, 0));  // world (-120, 60): the block reaches area (-4, ...) but it is empty
  auto hall = std::make_shared<HouseData>("hall", GameManager::GetMid(BuildingType::House));
  hall->TilePosition = Dot(80, 2);
  hall->Lv = 1;
  const MapArea empty = MapArea::GetAreaByDot(hall->TilePosition);
  // The hall's area has no entry yet, so placing the hall has to create one that streaming then
  // finds.
  ASSERT_EQ(GameManager::MapTileAreasData.count(empty), 0u);
  MapManager::Instance->SetBuildingIn(hall, true);
  // Scans the pool because GetItem yields one view per mid and would hide a duplicate: 2 means a
  // second view, 0 a lost one.
  auto viewsOf = [&] {
    int n = 0;
    for (const auto& r : ObjectPool::Instance->pool["hall"])
      if (r && r->activeSelf() && r->GetComponent<MapItem>()->mapMid == hall->Mid) ++n;
    return n;
  };
  EXPECT_EQ(viewsOf(), 1);
  for (Dot d : {Dot(80, 2), Dot(75, 5), Dot(85, 5), Dot(80, 2)}) {
    CameraOnTile(d);
    EXPECT_EQ(viewsOf(), 1) << d.ToString();
    EXPECT_NE(MapManager::GetItem(hall->Mid), nullptr);
  }
}

TEST_F(AreaStreaming, ADemolishedViewReusedElsewhereSurvivesHidingItsOldArea) {
  // The house (the only one of its template) stands in area (0, 4); it is demolished outside
  // streaming and its pooled object goes to a new house in area (1, 4).
  AddTotem(90, "Player", Dot(40, 40), 0, 60, 0, 60);
  GameManager::Init();
  CameraAt(15, 70);  // area (1, 4): the block holds both areas
  ASSERT_EQ(MapArea::GetAreaByDot(Dot(31, 29)), MapArea(0, 4));
  MapItem* view = MapManager::GetItem(500);
  ASSERT_NE(view, nullptr);
  engine::GameObject* object = view->gameObject();
  GameManager::CrashBuilding(500);
  // Clearing the view frees its object for the next house1, while area (0, 4) is still live and
  // has yet to be hidden.
  view->Clear();
  auto fresh = std::make_shared<HouseData>("house1", GameManager::GetMid(BuildingType::House));
  fresh->TilePosition = Dot(26, 40);
  fresh->Lv = 1;
  ASSERT_EQ(MapArea::GetAreaByDot(fresh->TilePosition), MapArea(1, 4));
  MapManager::Instance->SetBuildingIn(fresh, true);
  // If the pool gave out another object, the rest of the test would not cover the reuse, so it
  // stops here.
  ASSERT_EQ(MapManager::GetItem(fresh->Mid)->gameObject(), object);
  // The camera moves one area right: area (0, 4) hides, area (1, 4) stays.
  CameraAt(45, 70);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(MapManager::GetItem(fresh->Mid)->gameObject(), object);
  MapItem* found = nullptr;
  // Tile (25, 39) is the corner opposite the new house's main tile (26, 40).
  EXPECT_TRUE(MapManager::TryGetItem(Dot(25, 39), found));
}

class CameraInAreaZero : public MapTest {};

TEST_F(CameraInAreaZero, LoadsNothingUntilItLeavesTheArea) {
  AddBuilding("shed", 1, Dot(5, 0));  // world (-10, 5): area (0, 1)
  AddBuilding("shed", 2, Dot(3, 3));  // world (0, 6): area (1, 1)
  // The camera is placed while the scene is built, so no frame runs with it in another area first.
  engine::World::RegisterScene("map", [] {
    mapscene::BuildMapScene();
    engine::Camera::main()->gameObject()->SetPosition({-10, -10, -110});  // area (0, 0)
  });
  engine::World::LoadScene("map");
  Step(2);
  // Both sheds lie in areas next to (0, 0), so an empty result means that nothing was loaded, not
  // that nothing was near.
  EXPECT_TRUE(LiveStaticMids().empty());
  CameraAt(-30, -30);
  EXPECT_TRUE(LiveStaticMids().empty());
  // Now the camera is in area (0, 1), which holds shed 1; shed 2 is one column to the right.
  CameraAt(-10, 5);
  EXPECT_EQ(LiveStaticMids(), (std::set<int>{1, 2}));
}

}  // namespace
}  // namespace maptest
