// Tiles: world positions both ways, neighbours, distances and the flood fills' exact order.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <unordered_set>

#include "core/grid/MapArea.h"
#include "tests/core/state/StateFixture.h"

using namespace statetest;

namespace {

// The table pins the projection: world x is 2 * (Y - X), world y is X + Y, and z is a tenth of
// world y with perspective or a flat -10 without. Dot(3, 5) gives x = 2 * 2 = 4, y = 8 and z =
// 0.8. The row Dot(-2, 1) keeps the signs honest: x = 6, y = -1, z = -0.1.
TEST(DotGeometry, WorldPositions) {
  struct Case {
    Dot d;
    bool perspective;
    engine::Vec3 pos;
  };
  const Case cases[] = {
      {Dot(0, 0), true, {0, 0, 0}},     {Dot(1, 0), true, {-2, 1, 0.1f}},   {Dot(0, 1), true, {2, 1, 0.1f}},
      {Dot(1, 0), false, {-2, 1, -10}}, {Dot(3, 5), true, {4, 8, 0.8f}},    {Dot(-2, 1), true, {6, -1, -0.1f}},
  };
  for (const Case& c : cases) {
    engine::Vec3 p = Dot::GetWorldPosByDot(c.d, c.perspective);
    EXPECT_FLOAT_EQ(p.x, c.pos.x) << c.d.ToString();
    EXPECT_FLOAT_EQ(p.y, c.pos.y) << c.d.ToString();
    EXPECT_FLOAT_EQ(p.z, c.pos.z) << c.d.ToString();
  }
  EXPECT_FLOAT_EQ(Dot(3, 5).WorldPosition().z, 0.8f);
}

TEST(DotGeometry, TileAtAWorldPoint) {
  // The point (2, 1.2) lies 0.2 above the centre of (0, 1), which is (2, 1). The point (1, 0.4) is
  // nearer an edge: 1 / 2 + 0.4 = 0.9 from (0, 0) but 1 / 2 + 0.6 = 1.1 from (0, 1), so (0, 0)
  // wins.
  EXPECT_EQ(Dot::GetGamePosByWorldPos(2, 1.2f), Dot(0, 1));
  EXPECT_EQ(Dot::GetGamePosByWorldPos(1, 0.4f), Dot(0, 0));
  for (int x = -6; x <= 6; ++x) {
    for (int y = -6; y <= 6; ++y) {
      engine::Vec3 c = Dot(x, y).WorldPosition();
      EXPECT_EQ(Dot::GetGamePosByWorldPos(c.x, c.y), Dot(x, y)) << "centre of " << Dot(x, y).ToString();
    }
  }
}

// The diamond of a tile: |wx - cx| / 2 + |wy - cy| < 1 around its centre.
TEST(DotGeometry, EveryPointInsideADiamondFindsItsTileNegativeCoordinatesToo) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> coord(-40.0f, 40.0f);
  for (int i = 0; i < 20000; ++i) {
    float x = coord(rng), y = coord(rng);
    Dot d = Dot::GetGamePosByWorldPos(x, y);
    engine::Vec3 c = d.WorldPosition();
    float inside = std::fabs(x - c.x) / 2 + std::fabs(y - c.y);
    // A point on an edge belongs equally to two tiles, so the sum may reach 1; the extra 0.0001
    // leaves room for float rounding.
    EXPECT_LE(inside, 1.0001f) << x << "," << y << " -> " << d.ToString();
  }
}

// On screen X + 1 goes left and up, by (-2, +1), and Y + 1 goes right and up, by (+2, +1). That is
// why PUp raises both coordinates while pLeft is (6, 4). Together with the tile itself, P2, P3,
// PDown, P22, P33, P42, P43 and P6 fill the 3 x 3 block (3..5, 3..5).
TEST(DotGeometry, NeighboursAndDistances) {
  Dot d(5, 5);
  EXPECT_EQ(d.P2(), Dot(5, 4));
  EXPECT_EQ(d.P3(), Dot(4, 5));
  EXPECT_EQ(d.PLeftUp(), Dot(6, 5));
  EXPECT_EQ(d.PRightUp(), Dot(5, 6));
  EXPECT_EQ(d.PDown(), Dot(4, 4));
  EXPECT_EQ(d.PUp(), Dot(6, 6));
  EXPECT_EQ(d.pLeft(), Dot(6, 4));
  EXPECT_EQ(d.P22(), Dot(5, 3));
  EXPECT_EQ(d.P33(), Dot(3, 5));
  EXPECT_EQ(d.P42(), Dot(4, 3));
  EXPECT_EQ(d.P43(), Dot(3, 4));
  EXPECT_EQ(d.P6(), Dot(3, 3));
  EXPECT_EQ(Dot::GetP6(5, 5), d.P6());
  EXPECT_EQ(Dot::GetLeftUp(5, 5), d.PLeftUp());
  EXPECT_TRUE(Dot(3, 4) == Dot(3, 4));
  EXPECT_TRUE(Dot(3, 4) != Dot(4, 3));
  // The offsets are 2 and 3: the first distance adds them, the second takes the larger one.
  EXPECT_EQ(Dot::ManhattanDistance(Dot(0, 0), Dot(2, -3)), 5);
  EXPECT_EQ(Dot::SingleLineDistance(Dot(0, 0), Dot(2, -3)), 3);
  EXPECT_EQ(Dot(2, -3).ToString(), "(2,-3)");
}

// The rows fit truncating (x + 30) / 30 and (y + 20) / 20. Truncation makes area 0 twice as wide
// as the others: x = -1 gives 29 / 30 = 0 and x = -59.9 gives -29.9 / 30 = 0, while x = -60 is the
// first to give -1. A floor would move these borders.
TEST(DotGeometry, StreamingAreasTruncateTowardZero) {
  struct Case {
    float x, y;
    MapArea area;
  };
  const Case cases[] = {{0, 0, MapArea(1, 1)},     {29.9f, 19.9f, MapArea(1, 1)}, {30, 20, MapArea(2, 2)},
                        {-59.9f, -39.9f, MapArea(0, 0)}, {-60, -40, MapArea(-1, -1)}, {-1, 5, MapArea(0, 1)}};
  for (const Case& c : cases) EXPECT_EQ(MapArea::GetAreaByWorldPos(c.x, c.y), c.area) << c.x << "," << c.y;
  EXPECT_EQ(MapArea::GetAreaByDot(Dot(0, 8)), MapArea(1, 1));  // world (16, 8)
  EXPECT_EQ(MapArea(3, -2).ToString(), "x:3,y:-2");
}

// The walk exactly as the rules put it: every path visited, no pruning.
void PlainWalk(Dot d, int n, bool corners, bool testFree, std::vector<Dot>& out, std::unordered_set<Dot, DotHash, DotEqual>& seen) {
  // The set only guards the output; the walk goes on from a tile already seen, because a later
  // path may arrive with more steps left. From (0, 0) with n = 3, (-1, 0) is first reached by way
  // of (0, -1) and (-1, -1) with none left. Stopping there on the direct visit would lose (-3, 0).
  if (seen.insert(d).second) out.push_back(d);
  if (n < 1) return;
  std::vector<Dot> next;
  // This order decides the order of the result, so it has to stay Y - 1, X - 1, X + 1, Y + 1, with
  // the corners behind the edges.
  std::vector<Dot> steps{Dot(d.X, d.Y - 1), Dot(d.X - 1, d.Y), Dot(d.X + 1, d.Y), Dot(d.X, d.Y + 1)};
  if (corners) {
    for (Dot c : {Dot(d.X + 1, d.Y + 1), Dot(d.X - 1, d.Y - 1), Dot(d.X + 1, d.Y - 1), Dot(d.X - 1, d.Y + 1)}) steps.push_back(c);
  }
  for (Dot s : steps) {
    // Only tiles stepped onto are tested; the start is listed even when something stands on it.
    if (!testFree || s.CanGo()) next.push_back(s);
  }
  for (Dot s : next) PlainWalk(s, n - 1, corners, testFree, out, seen);
}

std::vector<Dot> Plain(Dot start, int n, bool corners, bool testFree) {
  std::vector<Dot> out;
  std::unordered_set<Dot, DotHash, DotEqual> seen;
  PlainWalk(start, n, corners, testFree, out, seen);
  return out;
}

class FloodFill : public StateTest {};

TEST_F(FloodFill, AroundTilesInWalkOrder) {
  GameManager::Init();
  // The four neighbours come in the order of PlainWalk's steps, without the start.
  EXPECT_EQ(Dot(5, 5).GetDotAround(1, false), (std::vector<Dot>{Dot(5, 4), Dot(4, 5), Dot(6, 5), Dot(5, 6)}));
  EXPECT_EQ(Dot(5, 5).GetDotAround(1, true).front(), Dot(5, 5));
  // A walk of n edge steps covers 2n(n + 1) tiles besides the start, 12 for n = 2. With corners it
  // is (2n + 1) squared less one, so 8 and 24.
  EXPECT_EQ(Dot(5, 5).GetDotAround(2, false).size(), 12u);
  EXPECT_EQ(Dot(5, 5).GetDotAroundNine(1, false).size(), 8u);
  EXPECT_EQ(Dot(5, 5).GetDotAroundNine(2, false).size(), 24u);
  EXPECT_EQ(Dot(5, 5).GetDotAround(0, false).size(), 0u);
  for (int n = 0; n <= 5; ++n) {
    std::vector<Dot> plain = Plain(Dot(5, 5), n, false, false);
    EXPECT_EQ(Dot(5, 5).GetDotAround(n, true), plain) << n;
    std::vector<Dot> plainNine = Plain(Dot(5, 5), n, true, false);
    EXPECT_EQ(Dot(5, 5).GetDotAroundNine(n, true), plainNine) << n;
  }
}

TEST_F(FloodFill, MovementFillKeepsThePlainWalksOrderAroundObstacles) {
  std::mt19937 rng(11);
  for (int map = 0; map < 12; ++map) {
    GameManager::Reset();
    GameManager::pdata = NewState("drama001");
    int mid = 100000001;
    for (int x = -6; x <= 6; ++x) {
      for (int y = -6; y <= 6; ++y) {
        // The origin stays free because the walk starts there. Houses reach out to 6 in each
        // direction, one more than the largest budget, so the obstacles cover the whole reach of
        // the walk.
        if ((x || y) && rng() % 3 == 0) AddBuilding<HouseData>("house1", mid++, Dot(x, y));
      }
    }
    GameManager::Init();
    for (int n = 0; n <= 5; ++n) EXPECT_EQ(Dot(0, 0).GetMovementCanGo(n), Plain(Dot(0, 0), n, false, true)) << "map " << map << " budget " << n;
  }
}

TEST_F(FloodFill, MovementFillStartsOnItsOwnTileAndStepsOnFreeEdgeNeighbours) {
  AddBuilding<HouseData>("house1", 100000001, Dot(5, 5));
  AddBuilding<HouseData>("house1", 100000002, Dot(4, 5));
  AddTroop(1500000001, "Player", Dot(5, 6));
  GameManager::Init();
  EXPECT_EQ(Dot(5, 5).GetMovementCanGo(0), (std::vector<Dot>{Dot(5, 5)}));
  // Of the neighbours in walk order, (5, 4) is free, (4, 5) holds a house, (6, 5) is free and (5,
  // 6) holds the troop. Once the troop's movement data is removed, (5, 6) joins at the end.
  EXPECT_EQ(Dot(5, 5).GetMovementCanGo(1), (std::vector<Dot>{Dot(5, 5), Dot(5, 4), Dot(6, 5)}));
  GameManager::RemoveMovementDotData(Dot(5, 6));
  EXPECT_EQ(Dot(5, 5).GetMovementCanGo(1), (std::vector<Dot>{Dot(5, 5), Dot(5, 4), Dot(6, 5), Dot(5, 6)}));
}

TEST_F(FloodFill, TilesAroundABuildingLeaveOutItsFootprint) {
  Dot pos(5, 5);
  AddBuilding<HouseData>("house1", 100000001, pos);
  for (Dot side : {pos.P2(), pos.P3(), pos.PDown()}) AddSide(1700000000 + side.X * 10 + side.Y, 100000001, side);
  AddBuilding<HouseData>("house1", 100000002, Dot(6, 5));  // one neighbour taken
  GameManager::Init();
  // The expected order is that of taking pos, P2, P3 and PDown in turn and listing the new free
  // neighbours of each: (5, 6) from pos, then (5, 3) and (6, 4), then (3, 5) and (4, 6), then (4,
  // 3) and (3, 4).
  std::vector<Dot> around = Dot::GetBuildingAround(pos, 1, 4, false);
  std::unordered_set<Dot, DotHash, DotEqual> unique(around.begin(), around.end());
  EXPECT_EQ(unique.size(), around.size()) << "no tile twice";
  for (Dot f : {pos, pos.P2(), pos.P3(), pos.PDown(), Dot(6, 5)}) EXPECT_EQ(unique.count(f), 0u) << f.ToString();
  // The 2 x 2 block (4..5, 4..5) has eight edge neighbours; one is taken.
  EXPECT_EQ(around, (std::vector<Dot>{Dot(5, 6), Dot(5, 3), Dot(6, 4), Dot(3, 5), Dot(4, 6), Dot(4, 3), Dot(3, 4)}));
  std::vector<Dot> withSelf = Dot::GetBuildingAround(pos, 1, 4, true);
  EXPECT_EQ(withSelf.front(), pos);
  // With 1 in place of 4 only the one tile's own neighbours come back, in the usual step order.
  EXPECT_EQ(Dot::GetBuildingAround(Dot(20, 20), 1, 1, false), (std::vector<Dot>{Dot(20, 19), Dot(19, 20), Dot(21, 20), Dot(20, 21)}));
}

}  // namespace
