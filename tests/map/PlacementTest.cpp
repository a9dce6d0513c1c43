// Placement (footprints, construction, views, which tiles take a building) and passability
// (the step tests of troops, wagons and other movers, also through the path search).
#include "map/MapFixture.h"

#include <stack>

namespace maptest {
namespace {

using KivaAstar::PathPackage;

// Checks the two questions the map asks of a tile: may a building stand here, and may a mover step
// here. The first fixture places buildings and compares the records, caches, views and HUD
// refreshes that follow. The second lays out one fixed map of two tribes and puts single steps to
// the rules for troops, wagons and other movers, then runs whole path searches over the same
// rules. Records added by hand are followed by GameManager::Init before they are queried, either
// directly or through the scene's start.
class Placement : public MapTest {
 protected:
  int hudRefreshes = 0;
  void SetUp() override {
    MapTest::SetUp();
    AddTotem(100, "Player", Dot(14, 14), 0, 20, 0, 20);
    // Hooked up before any test starts the scene, so the refresh made during that start is counted
    // as well.
    StateHooks::refreshHud = [this] { ++hudRefreshes; };
  }
};

TEST_F(Placement, AThreeByThreeBuildingTakesNineTilesStartsBuildingAndGetsAView) {
  StartScene();
  CameraOnTile(Dot(10, 10));
  auto hall = std::make_shared<HouseData>("hall", GameManager::GetMid(BuildingType::House));
  hall->TilePosition = Dot(10, 10);
  hall->Lv = 1;
  // The scene's start has already refreshed the HUD, so the placement is measured against this
  // count and not against zero.
  const int refreshes = hudRefreshes;
  MapManager::Instance->SetBuildingIn(hall, true);
  EXPECT_EQ(hall->State, BuildingState::Building);
  EXPECT_EQ(hall->FinishTime, 2);
  EXPECT_EQ(hudRefreshes, refreshes + 1);
  // The side tiles come in flag order, each a level-1 record that names the hall.
  const std::vector<Dot> sides = {Dot(10, 9), Dot(9, 10), Dot(9, 9), Dot(10, 8),
                                  Dot(8, 10), Dot(9, 8),  Dot(8, 9), Dot(8, 8)};
  const auto& items = Items().View();
  // One totem, the hall itself and eight side tiles: ten records for one 3 by 3 building.
  ASSERT_EQ(items.size(), 1u + 1u + sides.size());
  for (std::size_t i = 0; i < sides.size(); ++i) {
    // Entries 0 and 1 are the totem and the hall, so the side tiles begin at 2.
    const auto& side = items[2 + i];
    EXPECT_TRUE(side->IsSide);
    EXPECT_EQ(side->MainMid, hall->Mid);
    EXPECT_EQ(side->TilePosition, sides[i]) << i;
    EXPECT_EQ(side->PrefabId, "hall");
    EXPECT_EQ(std::static_pointer_cast<MapBuildingData>(side)->Lv, 1);
    EXPECT_EQ(MapManager::ItemByMid.count(side->Mid), 0u) << "side tiles get no view";
  }
  // The footprint grows from the main tile towards lower coordinates: (10,10) covers 8 to 10 on
  // both axes. Each of the nine tiles must lead to the hall's own record, never to that of a side
  // tile.
  for (int x = 8; x <= 10; ++x)
    for (int y = 8; y <= 10; ++y) {
      GameManager::ItemPtr found;
      ASSERT_TRUE(GameManager::TryGetItemData(Dot(x, y), found));
      EXPECT_EQ(found, hall);
      EXPECT_FALSE(MapManager::CanHoldBuildingInTotem(Dot(x, y), 100, false));
    }
  EXPECT_EQ(GameManager::GetAllItemInTotem(100).size(), 1u + 9u) << "the totem and the hall's nine records";
  ASSERT_NE(MapManager::GetItem(hall->Mid), nullptr);
  // A tap on the far corner opens the hall's action menu.
  Tap(Dot(8, 8));
  EXPECT_TRUE(MenuShown());
  // The tap fell on (8,8), but the title names the main tile (10,10).
  EXPECT_EQ(MenuTitle(), "大厅((10,10))");
}

TEST_F(Placement, ASideTileAloneIsOnlyFiled) {
  StartScene();
  // The side tile names building 77, which does not exist here; filing it must work without
  // looking for its main building.
  auto side = std::make_shared<MapBuildingData>("hall", Dot(5, 5), GameManager::GetMid(BuildingType::Side), true, 77);
  MapManager::Instance->SetBuildingIn(side, false);
  // The totem and this one tile: a side record must not spread into a footprint of its own.
  EXPECT_EQ(Items().size(), 2u);
  EXPECT_EQ(side->State, BuildingState::Idle);
  EXPECT_EQ(MapManager::ItemByMid.count(side->Mid), 0u);
  EXPECT_EQ(hudRefreshes, 1) << "only the calendar's start refreshed the HUD";
}

TEST_F(Placement, WhichTilesOfATotemsAreaTakeABuilding) {
  AddTotem(101, "Player", Dot(30, 14), 18, 40, 0, 20);  // overlaps the first on x 18..20
  GameManager::pdata->Roads = engine::serial::List<Dot>{Dot(3, 3)};
  AddBuilding("house1", 200, Dot(6, 6));
  AddBuilding<AssetMonoData>("tree1", 210, Dot(8, 2));
  AddBuilding("shed", 220, Dot(9, 9));
  AddTroop(300, "Player", Dot(12, 12));
  GameManager::Init();
  // Demolished after Init has filed it, so the (9,9) row tests a tile that was taken before and
  // has been given up.
  GameManager::CrashBuilding(220);
  // A shed placed during play on the overlap is listed by the first totem only.
  auto overlap = std::make_shared<MapBuildingData>("shed", GameManager::GetMid(BuildingType::House));
  // x = 19 lies in both areas, 0 to 20 and 18 to 40.
  overlap->TilePosition = Dot(19, 5);
  GameManager::SetBuilding(overlap, false);
  struct Case {
    Dot tile;
    int totem;
    bool road;
    bool fits;
    const char* what;
  };
  // The rows at (19,5) ask about one shed through both totems. The second totem does not list it,
  // so a check that read only the asked totem's list would accept the tile. (19,6) shows that the
  // overlap as such is not refused.
  const Case cases[] = {
      {Dot(2, 2), 100, false, true, "a free tile of the area"},
      {Dot(21, 2), 100, false, false, "outside the area"},
      {Dot(3, 3), 100, false, false, "a road in building mode"},
      {Dot(3, 3), 100, true, true, "a road in road mode"},
      {Dot(6, 6), 100, false, false, "a house's main tile"},
      {Dot(5, 5), 100, false, false, "a house's side tile"},
      {Dot(8, 2), 100, false, false, "a tree"},
      {Dot(9, 9), 100, false, true, "a demolished shed's tile"},
      {Dot(12, 12), 100, false, true, "a tile with only a troop"},
      {Dot(19, 5), 100, false, false, "the shed on the overlap, for its own totem"},
      {Dot(19, 5), 101, false, false, "the shed on the overlap, for the other totem"},
      {Dot(19, 6), 101, false, true, "a free tile of the overlap"},
      {Dot(2, 2), 999, false, false, "no such totem"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MapManager::CanHoldBuildingInTotem(c.tile, c.totem, c.road), c.fits) << c.what;
}

// ---- The step tests

class Passability : public MapTest {
 protected:
  // The troop that every package from Troop() carries; its tribe decides what counts as own and
  // enemy in the step tests.
  std::shared_ptr<SoilderItemData> mover;
  std::shared_ptr<SoilderHouseData> barracks;
  void SetUp() override {
    // The two areas meet between x = 20 and x = 21. AddBuilding takes no tribe, so a building's
    // side follows from the area it stands in: the shed at x = 22 is an enemy's, the one at x = 0
    // the player's own.
    MapTest::SetUp();
    AddTotem(100, "Player", Dot(30, 30), -10, 20, -10, 20);
    AddTotem(101, "Party1", Dot(40, 40), 21, 50, -10, 50);
    mover = AddTroop(300, "Player", Dot(5, 5));
    AddTroop(301, "Player", Dot(6, 4));                        // another own troop
    AddBuilding("shed", 200, Dot(22, 5));                      // an enemy house
    // Placed beside the enemy shed so that one step can start on an occupied tile and end on the
    // enemy house; the same house is also entered from the empty tile (21,5).
    AddTroop(302, "Player", Dot(22, 4));                       // an own troop next to it
    AddBuilding<AssetMonoData>("tree1", 210, Dot(4, 5));       // an own tree
    AddBuilding<AssetMonoData>("tree1", 211, Dot(25, 5));      // an enemy tree
    AddBuilding<WallData>("wall1", 212, Dot(3, 8));            // an own wall
    barracks = AddBuilding<SoilderHouseData>("barracks1", 220, Dot(10, 10));  // tiles 9..10 x 9..10
    AddBuilding("shed", 230, Dot(0, 5));                       // an own house
    AddBuilding<WareHouseData>("warehouse1", 240, Dot(0, 0));  // an own warehouse
    AddBuilding<WareHouseData>("warehouse1", 241, Dot(0, 1));  // another own warehouse
    AddTroop(303, "Party1", Dot(24, 8));                       // an enemy troop
    // Blocked for every mover, unlike the ban list a single package carries.
    GameManager::pdata->BanDots.Add(Dot(1, 8));
    GameManager::Init();
  }
  // Without the last two arguments the package has no order, so only the start and end of the path
  // can open a building to the troop.
  PathPackage Troop(Dot start, Dot end, SoilderDelegateType order = SoilderDelegateType::Null, int target = 0) {
    return PathPackage(start, end, mover, order, target);
  }
};

TEST_F(Passability, TroopSteps) {
  struct Case {
    Dot from, to;
    PathPackage package;
    bool go;
    const char* what;
  };
  // Neither point takes part in a step below. With them as start and end, a row tests the plain
  // rule, free of the exceptions made for the two ends of a path.
  const Dot far(-5, -5), farEnd(-6, -6);
  // Many rows repeat a step and change one thing. Entering the barracks from (9,8) to (9,9) is
  // refused with far ends, allowed when (9,9) is the end of the path, allowed with a GoHouse order
  // for 220, and refused again when that order names 999.
  std::vector<Case> cases = {
      {Dot(5, 5), Dot(5, 6), Troop(Dot(5, 5), farEnd), true, "an empty tile"},
      {Dot(21, 5), Dot(22, 5), Troop(far, farEnd), true, "onto an enemy house from an empty tile"},
      {Dot(22, 4), Dot(22, 5), Troop(far, farEnd), false, "onto an enemy house from another troop's tile"},
      {Dot(5, 5), Dot(4, 5), Troop(Dot(5, 5), farEnd), true, "an own tree from its own tile"},
      {Dot(4, 6), Dot(4, 5), Troop(far, farEnd), true, "an own tree from an empty tile"},
      {Dot(6, 4), Dot(5, 4), Troop(far, farEnd), true, "an empty tile from another troop's tile"},
      {Dot(3, 7), Dot(3, 8), Troop(far, farEnd), true, "an own wall"},
      {Dot(10, 9), Dot(10, 8), Troop(far, farEnd), true, "out of a barracks onto an empty tile"},
      {Dot(9, 8), Dot(9, 9), Troop(far, farEnd), false, "into an own barracks from outside"},
      {Dot(9, 8), Dot(9, 9), Troop(far, Dot(9, 9)), true, "into an own barracks at the path's end from an empty tile"},
      {Dot(4, 5), Dot(4, 6), Troop(far, farEnd), true, "an empty tile from a tree"},
      {Dot(10, 9), Dot(10, 10), Troop(far, farEnd), true, "inside one barracks"},
      {Dot(9, 11), Dot(9, 10), Troop(Dot(9, 9), farEnd), true, "back into the barracks the path starts in"},
      {Dot(9, 8), Dot(9, 9), Troop(far, farEnd, SoilderDelegateType::GoHouse, 220), true, "ordered home to it"},
      {Dot(9, 8), Dot(9, 9), Troop(far, farEnd, SoilderDelegateType::GoHouse, 999), false, "ordered home elsewhere"},
      {Dot(6, 5), Dot(6, 4), Troop(far, farEnd), true, "onto an own troop"},
      {Dot(1, 5), Dot(0, 5), Troop(far, farEnd), false, "onto an own house"},
      {Dot(1, 5), Dot(0, 5), Troop(far, Dot(0, 5)), true, "onto an own house at the path's end"},
      {Dot(24, 5), Dot(25, 5), Troop(far, farEnd), true, "an enemy tree is an enemy item"},
      {Dot(24, 7), Dot(24, 8), Troop(far, farEnd), true, "onto an enemy troop"},
      {Dot(1, 7), Dot(1, 8), Troop(far, Dot(1, 8)), false, "a blocked tile, even as the goal"},
  };
  // A tree is not walked out of a barracks.
  AddBuilding<AssetMonoData>("tree1", 213, Dot(11, 10));
  // The new tree came after the Init call in SetUp, so the caches are filled again before the step
  // onto it is asked.
  GameManager::Init();
  // The tile left matters as much as the tile entered: an own tree is open from the empty tile
  // (4,6) but closed from the barracks tile (10,10).
  cases.push_back({Dot(10, 10), Dot(11, 10), Troop(far, farEnd), false, "onto an own tree out of a barracks"});
  cases.push_back({Dot(6, 4), Dot(7, 4), Troop(far, farEnd), true, "reference: an empty tile"});
  for (Case& c : cases) EXPECT_EQ(MapManager::CanSoilderGo(c.from, c.to, c.package), c.go) << c.what;
  auto banned = Troop(far, farEnd);
  // The table allows this very step in its first row, so the refusal can only come from the ban
  // list of this package.
  banned.ManualBanDot().Add(Dot(5, 6));
  EXPECT_FALSE(MapManager::CanSoilderGo(Dot(5, 5), Dot(5, 6), banned));
}

TEST_F(Passability, WagonSteps) {
  auto wagon = AddWagon(400, "Player", Dot(2, 2));
  GameManager::Init();
  // Each package carries the same wagon; the rows vary only the ends of the path, the kind of
  // order and its target.
  auto order = [&](Dot start, Dot end, TransporterDelegateType t = TransporterDelegateType::Null, int target = 0) {
    return PathPackage(start, end, wagon, t, target);
  };
  struct Case {
    Dot from, to;
    PathPackage package;
    bool go;
    const char* what;
  };
  const Dot far(-5, -5);
  // Wagons are held to stricter rules than troops: an own tree stops them, and another tribe's
  // house stays closed even as the goal. The last warehouse rows share target 240 and differ in
  // the kind of order: Totem opens the warehouse, Position does not, so the id alone is not
  // enough.
  std::vector<Case> cases = {
      {Dot(2, 2), Dot(2, 3), order(Dot(2, 2), far), true, "an empty tile"},
      {Dot(21, 5), Dot(22, 5), order(Dot(2, 2), Dot(22, 5)), false, "another tribe's house, even as the goal"},
      {Dot(6, 5), Dot(6, 4), order(Dot(2, 2), far), true, "an own troop"},
      {Dot(1, 5), Dot(0, 5), order(Dot(2, 2), far), false, "an own house"},
      {Dot(1, 5), Dot(0, 5), order(Dot(2, 2), Dot(0, 5)), true, "an own house at the goal"},
      {Dot(4, 6), Dot(4, 5), order(Dot(2, 2), far), false, "an own tree"},
      {Dot(1, 0), Dot(0, 0), order(Dot(2, 2), far), false, "an own warehouse on the way"},
      {Dot(0, 1), Dot(0, 0), order(Dot(2, 2), far), false, "from one warehouse into another"},
      {Dot(1, 0), Dot(0, 0), order(Dot(0, 0), far), true, "back into the warehouse it starts from"},
      {Dot(1, 0), Dot(0, 0), order(Dot(2, 2), far, TransporterDelegateType::Totem, 240), true, "sent to that warehouse"},
      {Dot(1, 0), Dot(0, 0), order(Dot(2, 2), far, TransporterDelegateType::Position, 240), false, "a position order"},
      {Dot(1, 7), Dot(1, 8), order(Dot(2, 2), Dot(1, 8)), false, "a blocked tile"},
  };
  for (Case& c : cases) EXPECT_EQ(MapManager::CanTransporterGo(c.from, c.to, c.package), c.go) << c.what;
}

TEST_F(Passability, OtherMoversPassOnlyEmptyTilesAndBarracks) {
  // There is no mover at all, so the answers cannot depend on a tribe or an order.
  PathPackage none(Dot(0, 0), Dot(9, 9), nullptr, SoilderDelegateType::Null, 0);
  // This test takes only the tile entered; where the mover comes from plays no part.
  EXPECT_TRUE(MapManager::CanMovementGo(Dot(2, 2), none));
  EXPECT_FALSE(MapManager::CanMovementGo(Dot(0, 5), none));
  EXPECT_FALSE(MapManager::CanMovementGo(Dot(4, 5), none));
  // A barracks tile is open here, while a troop coming from outside needs a path end or an order
  // to enter it.
  EXPECT_TRUE(MapManager::CanMovementGo(Dot(9, 9), none));
  EXPECT_FALSE(MapManager::CanMovementGo(Dot(1, 8), none));
  none.ManualBanDot().Add(Dot(2, 2));
  EXPECT_FALSE(MapManager::CanMovementGo(Dot(2, 2), none));
}

TEST_F(Passability, ThePathSearchWalksATroopThroughOwnTreesAndAWagonAroundThem) {
  // A row of own sheds across x = -3..3 at y = 14, with a tree in the middle at (0, 14).
  for (int x = -3; x <= 3; ++x) {
    // The ids run from 500 at x = -3 to 506 at x = 3, with the tree at 503, clear of the ids used
    // in SetUp.
    if (x == 0) {
      AddBuilding<AssetMonoData>("tree1", 500 + x + 3, Dot(x, 14));
    } else {
      AddBuilding("shed", 500 + x + 3, Dot(x, 14));
    }
  }
  auto troop = AddTroop(310, "Player", Dot(0, 12));
  auto wagon = AddWagon(410, "Player", Dot(1, 12));
  GameManager::Init();
  // Takes the stack by value, so emptying it leaves the caller's path whole. The top is the first
  // tile walked, which puts the start at the front of the list.
  auto tiles = [](std::stack<Dot> path) {
    std::vector<Dot> out;
    for (; !path.empty(); path.pop()) out.push_back(path.top());
    return out;
  };
  auto has = [](const std::vector<Dot>& v, Dot d) { return std::find(v.begin(), v.end(), d) != v.end(); };
  PathPackage troopRoute(Dot(0, 12), Dot(0, 16), troop, SoilderDelegateType::Position, 0);
  std::stack<Dot> path;
  ASSERT_TRUE(KivaAstar::AStarWrapper::FindSoilderPath(troopRoute, path));
  auto walked = tiles(path);
  EXPECT_EQ(walked.front(), Dot(0, 12));
  EXPECT_EQ(walked.back(), Dot(0, 16));
  EXPECT_TRUE(has(walked, Dot(0, 14)));
  // Every other tile of the row is a shed, so the tree at (0,14) is the one gap a troop may use.
  for (int x : {-3, -2, -1, 1, 2, 3}) EXPECT_FALSE(has(walked, Dot(x, 14))) << x;
  PathPackage wagonRoute(Dot(1, 12), Dot(1, 16), wagon, TransporterDelegateType::Position, 0);
  // The stack passed in still holds the troop's route. The search has to replace it: tiles left
  // over from that route would bring (0,14) back and fail the last check.
  ASSERT_TRUE(KivaAstar::AStarWrapper::FindSoilderPath(wagonRoute, path));
  walked = tiles(path);
  EXPECT_EQ(walked.back(), Dot(1, 16));
  // The loop includes x = 0: the tree is closed to a wagon, so the route has to pass the row
  // beyond one of its ends.
  for (int x = -3; x <= 3; ++x) EXPECT_FALSE(has(walked, Dot(x, 14))) << x;
}

}  // namespace
}  // namespace maptest
