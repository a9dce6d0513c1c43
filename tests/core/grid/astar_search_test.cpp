/*
 * Runs path searches through the static AStarWrapper over a FakeMap and checks routes, estimates
 * and expansion counts, against hand-written answers and against PlainListAStar. A request goes in
 * as a PathPackage, and the route comes back as a stack with the start on top, which Walk turns
 * into text. The wrapper's rules and node cache outlive a single search, so the fixture resets
 * them around each test. Rules must be set before a search, since without them no step is allowed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stack>
#include <string>
#include <vector>

#include "astar_support.h"
#include "core/grid/AStarWrapper.h"
#include "engine/DevLog.h"

using astartest::FakeMap;
using astartest::HitBuilding;
using astartest::Mover;
using astartest::PlainListAStar;
using astartest::Walk;
using KivaAstar::AStarWrapper;
using KivaAstar::PathPackage;

namespace {

class PathSearch : public ::testing::Test {
 protected:
  // Shared with the wrapper, so tiles blocked or items put down by a test after SetUp still count
  // in its searches.
  std::shared_ptr<FakeMap> map = std::make_shared<FakeMap>();

  void SetUp() override {
    // Reset also drops the rules, so it has to come before SetRules.
    AStarWrapper::Reset();
    AStarWrapper::SetRules(map);
  }
  void TearDown() override { AStarWrapper::Reset(); }

  // The default "infantry" is the kind that FakeMap treats as a troop, the only kind whose
  // estimate includes the building penalty.
  static PathPackage Request(Dot start, Dot end, const std::string& mover = "infantry") {
    return PathPackage(start, end, Mover(mover), SoilderDelegateType::Position, 0);
  }
};

// Writes tiles in the same form as Walk, so that routes compare as plain strings and a failure
// prints both in full.
std::string Tiles(std::initializer_list<std::pair<int, int>> xy) {
  std::string tiles;
  for (auto [x, y] : xy) tiles += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
  return tiles;
}

TEST_F(PathSearch, StartEqualToGoalGivesTheGoalAloneWithoutAskingTheMap) {
  PathPackage p = Request(Dot(3, 4), Dot(3, 4));
  std::stack<Dot> path;
  EXPECT_TRUE(AStarWrapper::FindSoilderPath(p, path));
  EXPECT_EQ(Walk(path), Tiles({{3, 4}}));
  EXPECT_EQ(map->stepTests, 0);
}

// The goal counts as found once it enters the open list, not when its turn to be expanded comes.
// Expanding the start alone therefore ends this search.
TEST_F(PathSearch, GoalNextToTheStartTakesOneExpansion) {
  PathPackage p = Request(Dot(0, 0), Dot(0, -1));
  std::stack<Dot> path;
  EXPECT_TRUE(AStarWrapper::FindSoilderPath(p, path));
  EXPECT_EQ(Walk(path), Tiles({{0, 0}, {0, -1}}));
  EXPECT_EQ(AStarWrapper::LastExpansions(), 1);
}

// On an open field equal costs are broken by the neighbour order (X+1, Y), (X, Y+1), (X, Y-1),
// (X-1, Y) and by which node entered the open list first.
TEST_F(PathSearch, RoutesFollowTheNeighbourAndEntryOrderOnTies) {
  struct Case {
    const char* what;
    Dot start, end;
    std::vector<std::pair<int, int>> blocked;
    std::string route;
  };
  // In the first row (1, 0) and (0, 1) both start with F = 1 + 3 = 4, and (1, 0) entered first.
  // Later (2, 1) gets (2, 0) as its parent; (1, 1) offers the same G of 3, and as only a smaller G
  // replaces a parent, the route keeps (2, 0).
  const std::vector<Case> cases = {
      {"up-left first, then up-right", Dot(0, 0), Dot(2, 2), {}, Tiles({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}})},
      {"Y-1 before X-1 going down", Dot(0, 0), Dot(-1, -1), {}, Tiles({{0, 0}, {0, -1}, {-1, -1}})},
      {"X+1 blocked: Y+1 then X+1",
       Dot(0, 0),
       Dot(2, 2),
       {{1, 0}},
       Tiles({{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}})},
      {"a wall straight ahead is walked around",
       Dot(0, 0),
       Dot(3, 0),
       {{1, -1}, {1, 0}, {1, 1}},
       Tiles({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {3, 0}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AStarWrapper::Reset();
    auto fresh = std::make_shared<FakeMap>();
    for (auto [x, y] : c.blocked) fresh->Block(x, y);
    AStarWrapper::SetRules(fresh);
    PathPackage p = Request(c.start, c.end);
    std::stack<Dot> path;
    ASSERT_TRUE(AStarWrapper::FindSoilderPath(p, path));
    EXPECT_EQ(Walk(path), c.route);
    // The plain search has to give the hand-written route too, which checks the yardstick used for
    // the random maps below.
    PlainListAStar plain(fresh.get());
    std::stack<Dot> plainPath;
    ASSERT_TRUE(plain.FindSoilderPath(p, plainPath));
    EXPECT_EQ(Walk(plainPath), c.route);
  }
}

TEST_F(PathSearch, ABannedTileIsNeverOnTheRoute) {
  PathPackage p = Request(Dot(0, 0), Dot(3, 0));
  p.ManualBanDot().Add(Dot(1, 0));
  p.ManualBanDot().Add(Dot(2, 0));
  std::stack<Dot> path;
  ASSERT_TRUE(AStarWrapper::FindSoilderPath(p, path));
  const std::string route = Walk(path);
  // The brackets make the text search exact: "(1,0)" matches neither "(-1,0)" nor "(11,0)".
  EXPECT_EQ(route.find("(1,0)"), std::string::npos) << route;
  EXPECT_EQ(route.find("(2,0)"), std::string::npos) << route;
  EXPECT_EQ(route.substr(route.size() - 5), "(3,0)");
}

// The estimate of a tile a troop might walk onto: a hittable building there adds its hit
// points in whole hundreds times 5, unless it is the troop's own barracks.
TEST_F(PathSearch, BuildingPenaltyOfATroopsEstimate) {
  struct Case {
    const char* what;
    std::string mover;
    std::shared_ptr<MapItemData> item;
    float h;  // H of the tile (1, 0) when the goal is (3, 0)
  };
  const int ownBarracks = 700000005;
  // The distance from (1, 0) to the goal is 2, so every H starts there. For 250 hit points, the
  // integer division 250 / 100 gives 2, times 5 makes 10, and H is 12; 99 / 100 gives 0. The
  // HitUnit has hit points too, but is no MapBuildingData and so adds nothing.
  const std::vector<Case> cases = {
      {"empty tile", "infantry", nullptr, 2},
      {"200 hit points add 10", "infantry", std::make_shared<HitBuilding>(100000001, 200), 12},
      {"250 hit points count as 200", "infantry", std::make_shared<HitBuilding>(100000001, 250), 12},
      {"99 hit points add nothing", "infantry", std::make_shared<HitBuilding>(100000001, 99), 2},
      {"the troop's own barracks adds nothing", "infantry", std::make_shared<HitBuilding>(ownBarracks, 900), 2},
      {"a troop in the way is no building", "infantry", std::make_shared<astartest::HitUnit>(1500000009, 900), 2},
      {"a wagon pays no penalty", "wagon", std::make_shared<HitBuilding>(100000001, 200), 2},
      {"another mover pays no penalty", "banner", std::make_shared<HitBuilding>(100000001, 200), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AStarWrapper::Reset();
    auto fresh = std::make_shared<FakeMap>();
    fresh->soilderHouseMid = ownBarracks;
    if (c.item) fresh->Put(1, 0, c.item);
    AStarWrapper::SetRules(fresh);
    PathPackage p = Request(Dot(0, 0), Dot(3, 0), c.mover);
    std::stack<Dot> path;
    ASSERT_TRUE(AStarWrapper::FindSoilderPath(p, path));
    // The tile (1, 0) is a neighbour of the start, so the first expansion already creates its node
    // and fills in H, whatever route is chosen in the end.
    const KivaAstar::Point* node = AStarWrapper::Cache().Find(1, 0);
    ASSERT_NE(node, nullptr);
    EXPECT_FLOAT_EQ(node->H, c.h);
  }
}

TEST_F(PathSearch, ATroopWalksAroundAStrongBuildingButAWagonGoesStraight) {
  // In FakeMap an item does not block its tile, it only makes it dearer. 1000 hit points add 10 *
  // 5 = 50, so F of (1, 0) is 1 + 1 + 50 = 52 for the troop, while each tile of the detour stays
  // at F = 4.
  map->Put(1, 0, std::make_shared<HitBuilding>(100000001, 1000));
  std::stack<Dot> path;
  PathPackage troop = Request(Dot(0, 0), Dot(2, 0), "infantry");
  ASSERT_TRUE(AStarWrapper::FindSoilderPath(troop, path));
  EXPECT_EQ(Walk(path), Tiles({{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}));
  PathPackage wagon = Request(Dot(0, 0), Dot(2, 0), "wagon");
  // There is no Reset in between and the same stack is passed again. The troop's H of 51 on (1, 0)
  // must be worked out anew for the wagon, and the old route must be gone from the stack.
  ASSERT_TRUE(AStarWrapper::FindSoilderPath(wagon, path));
  EXPECT_EQ(Walk(path), Tiles({{0, 0}, {1, 0}, {2, 0}}));
}

TEST_F(PathSearch, AnUnreachableGoalOnAWideFieldStopsAfter1401Expansions) {
  // The goal is fenced in; the field around it is unbounded.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{41, 0}, {39, 0}, {40, 1}, {40, -1}}) map->Block(x, y);
  PathPackage p = Request(Dot(0, 0), Dot(40, 0));
  std::stack<Dot> path;
  EXPECT_FALSE(AStarWrapper::FindSoilderPath(p, path));
  // A failed search still leaves the goal on the stack, just as a start equal to the goal does.
  // Only the return value tells the two apart.
  EXPECT_EQ(Walk(path), Tiles({{40, 0}}));
  EXPECT_EQ(AStarWrapper::LastExpansions(), 1401);

  PlainListAStar plain(map.get());
  EXPECT_FALSE(plain.FindSoilderPath(p, path));
  EXPECT_EQ(plain.expansions, 1401);
}

TEST_F(PathSearch, AnEnclosedStartFailsWhenTheOpenListRunsDry) {
  // The wall at X = 1 spans the full height of the 3 x 3 map, leaving the start with (0, 0), (0,
  // 1) and (0, 2). Each is expanded once, which makes the 3 below.
  map->width = 3;
  map->height = 3;
  map->Block(1, 0);
  map->Block(1, 1);
  map->Block(1, 2);
  PathPackage p = Request(Dot(0, 0), Dot(2, 2));
  std::stack<Dot> path;
  EXPECT_FALSE(AStarWrapper::FindSoilderPath(p, path));
  EXPECT_EQ(Walk(path), Tiles({{2, 2}}));
  EXPECT_EQ(AStarWrapper::LastExpansions(), 3);
}

TEST_F(PathSearch, WithoutMovementRulesEveryStepIsRefused) {
  AStarWrapper::Reset();
  std::vector<std::string> errors;
  engine::DevLog::SetSink([&](engine::DevLog::Level, const std::string& m) { errors.push_back(m); });
  PathPackage p = Request(Dot(0, 0), Dot(1, 0));
  std::stack<Dot> path;
  EXPECT_FALSE(AStarWrapper::FindSoilderPath(p, path));
  EXPECT_EQ(Walk(path), Tiles({{1, 0}}));
  // The sink refers to the local vector, so it is taken out before the test returns. The checks
  // above are EXPECT rather than ASSERT, so a failure cannot skip this line.
  engine::DevLog::SetSink(nullptr);
  // One message for the whole search, not one for each refused step.
  EXPECT_EQ(errors.size(), 1u);
}

// Random maps with walls, buildings of random strength and every kind of mover: the search
// gives exactly the plain-list algorithm's answers. Ours keeps its node cache across all the
// searches while the plain one starts afresh each time, so values left over from earlier
// searches must never change a route.
TEST_F(PathSearch, MatchesThePlainListAlgorithmOnRandomMaps) {
  std::mt19937 rng(20261226);
  // Both ends are included. The standard leaves the distribution's algorithm open, so the maps may
  // differ between libraries; both searches get the same map and request, so the comparison holds
  // for any of them.
  auto roll = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const char* movers[] = {"infantry", "wagon", "banner"};
  int found = 0, capped = 0;
  for (int round = 0; round < 400; ++round) {
    auto fake = std::make_shared<FakeMap>();
    const bool bounded = roll(0, 3) != 0;
    fake->width = bounded ? roll(4, 45) : 0;
    fake->height = bounded ? roll(4, 45) : 0;
    const int span = bounded ? std::max(fake->width, fake->height) : 60;
    const int walls = roll(0, 45);
    // The number of walls is a percentage of the area: span 20 and 30 percent make 120 draws.
    // Repeated tiles lower the real share, and the range goes two tiles past the span so that
    // unbounded maps have walls there as well.
    for (int i = 0; i < span * span * walls / 100; ++i) fake->Block(roll(-2, span + 1), roll(-2, span + 1));
    for (int i = 0; i < span * 2; ++i) {
      // Strengths run from 0 to 720 in steps of 60, so many are no whole hundreds and exercise the
      // rounding down.
      fake->Put(roll(0, span), roll(0, span), std::make_shared<HitBuilding>(100000000 + i, roll(0, 12) * 60));
    }
    // The barracks may be one of the buildings just placed, which then costs the troop nothing, or
    // match none of them.
    fake->soilderHouseMid = 100000000 + roll(0, span * 2);
    // No Reset here: that would empty the node cache, whose leftovers this test is about.
    AStarWrapper::SetRules(fake);
    PathPackage p = Request(Dot(roll(0, span - 1), roll(0, span - 1)), Dot(roll(0, span - 1), roll(0, span - 1)),
                            movers[roll(0, 2)]);
    if (roll(0, 4) == 0) {
      for (int i = 0; i < 10; ++i) p.ManualBanDot().Add(Dot(roll(0, span), roll(0, span)));
    }
    std::stack<Dot> ours, theirs;
    const bool ok = AStarWrapper::FindSoilderPath(p, ours);
    PlainListAStar plain(fake.get());
    // ASSERT stops at the first round that differs, before later rounds bury it in messages.
    ASSERT_EQ(ok, plain.FindSoilderPath(p, theirs)) << "round " << round;
    ASSERT_EQ(Walk(ours), Walk(theirs)) << "round " << round;
    if (!(p.start == p.end)) {
      ASSERT_EQ(AStarWrapper::LastExpansions(), plain.expansions) << "round " << round;
    }
    found += ok;
    capped += plain.expansions == 1401;
  }
  // Both outcomes and the cap must have been exercised.
  EXPECT_GT(found, 100);
  // The 400 is the number of rounds in the loop above and has to change with it.
  EXPECT_GT(400 - found, 40);
  EXPECT_GT(capped, 5);
}

TEST_F(PathSearch, NodesAreReusedAcrossSearches) {
  PathPackage p = Request(Dot(0, 0), Dot(5, 5));
  std::stack<Dot> first, second;
  ASSERT_TRUE(AStarWrapper::FindSoilderPath(p, first));
  // The second search visits the same tiles, so a larger cache afterwards would mean that a tile
  // had been given a second node.
  const size_t nodes = AStarWrapper::Cache().size();
  ASSERT_TRUE(AStarWrapper::FindSoilderPath(p, second));
  EXPECT_EQ(AStarWrapper::Cache().size(), nodes);
  EXPECT_EQ(Walk(first), Walk(second));
}

}  // namespace
