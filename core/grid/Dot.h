#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/serial/Saved.h"

// A tile of the isometric diamond grid. X +1 moves up-left on the screen, Y +1 up-right; isMe is always false.
// A tile's centre in world units is (2(Y - X), X + Y); its diamond reaches 2 units left and right
// and 1 unit up and down, so neighbouring diamonds share edges.
struct Dot {
  KIVA_SAVED_VALUE(Dot);
  int X = 0;
  int Y = 0;
  bool isMe = false;

  Dot() = default;
  Dot(int _x, int _y) : X(_x), Y(_y) {}
  static Dot Default() { return Dot(0, 0); }
  // Compares X and Y only; sets and maps compare all three fields (DotEqual).
  bool operator==(const Dot& o) const { return X == o.X && Y == o.Y; }
  bool operator!=(const Dot& o) const { return !(*this == o); }
  // "(X,Y)"
  std::string ToString() const;

  // Edge neighbours.
  Dot P2() const { return Dot(X, Y - 1); }        // down-left; footprint flag p2
  Dot P3() const { return Dot(X - 1, Y); }        // down-right; footprint flag p3
  Dot PLeftUp() const { return Dot(X + 1, Y); }   // up-left
  Dot PRightUp() const { return Dot(X, Y + 1); }  // up-right
  // Corner neighbours.
  Dot PDown() const { return Dot(X - 1, Y - 1); }  // down; footprint flag p4
  Dot PUp() const { return Dot(X + 1, Y + 1); }    // up
  Dot pLeft() const { return Dot(X + 1, Y - 1); }  // left
  // Further footprint tiles of 3 x 3 buildings.
  Dot P22() const { return Dot(X, Y - 2); }      // flag p22
  Dot P33() const { return Dot(X - 2, Y); }      // flag p33
  Dot P42() const { return Dot(X - 1, Y - 2); }  // flag p42
  Dot P43() const { return Dot(X - 2, Y - 1); }  // flag p43
  Dot P6() const { return Dot(X - 2, Y - 2); }   // flag p9

  static Dot GetP2(int x, int y) { return Dot(x, y).P2(); }
  static Dot GetP3(int x, int y) { return Dot(x, y).P3(); }
  static Dot GetLeftUp(int x, int y) { return Dot(x, y).PLeftUp(); }
  static Dot GetRightUp(int x, int y) { return Dot(x, y).PRightUp(); }
  static Dot GetPDown(int x, int y) { return Dot(x, y).PDown(); }
  static Dot GetP22(int x, int y) { return Dot(x, y).P22(); }
  static Dot GetP33(int x, int y) { return Dot(x, y).P33(); }
  static Dot GetP42(int x, int y) { return Dot(x, y).P42(); }
  static Dot GetP43(int x, int y) { return Dot(x, y).P43(); }
  static Dot GetP6(int x, int y) { return Dot(x, y).P6(); }

  // World position (2(Y - X), X + Y, 0.1(X + Y)).
  engine::Vec3 WorldPosition() const;
  // World position with depth 0.1(X + Y) when zArrayPerspective, else -10.
  static engine::Vec3 GetWorldPosByDot(Dot pos, bool zArrayPerspective);
  // The tile whose diamond holds the world point; a point on a shared edge goes to the tile
  // chosen by the strict comparisons. Negative coordinates round down, so the tile under the
  // pointer is found there too.
  static Dot GetGamePosByWorldPos(float x, float y);
  // The tile under the pointer, through the main camera (origin when there is none).
  static Dot GetCurrentMouseGameTile();
  // The tile at the centre of the screen, through the main camera (origin when there is none).
  static Dot GetMidScreenGameTile();

  static int ManhattanDistance(Dot d1, Dot d2);
  static int SingleLineDistance(Dot a, Dot b);

  // No live map item stands on the tile (standing items, side tiles resolved to their
  // building, then moving units; garbage counts as absent).
  bool CanGo() const;
  // Tiles reachable in at most walkDistance edge steps over free tiles; the start tile first,
  // always included. Listed in the order a plain depth-first walk first adds them.
  std::vector<Dot> GetMovementCanGo(int walkDistance) const;
  // Every tile within Manhattan distance range, without a passability test.
  std::vector<Dot> GetDotAround(int range, bool includeSelf) const;
  // Every tile within single-line distance, over edge and corner steps.
  std::vector<Dot> GetDotAroundNine(int distance, bool includeSelf) const;
  // The free tiles next to a building of footprint size 1 or 4 whose main tile is pos.
  static std::vector<Dot> GetBuildingAround(Dot pos, int walkDistance, int buildingArae, bool includeSelf);

  template <class V>
  void Members(V& v) {
    v("X", X);
    v("Y", Y);
    v("isMe", isMe);
  }
};

// Hashing and equality over all three fields, as the game's sets and maps of tiles use.
struct DotHash {
  // Both axes mixed into one word, so that neighbouring tiles of a large map spread over the buckets.
  std::size_t operator()(const Dot& d) const {
    std::uint64_t k = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(d.X)) << 32) |
                      static_cast<std::uint32_t>(d.Y);
    k ^= d.isMe ? 0x9e3779b97f4a7c15ull : 0u;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    return static_cast<std::size_t>(k);
  }
};
struct DotEqual {
  bool operator()(const Dot& a, const Dot& b) const { return a.X == b.X && a.Y == b.Y && a.isMe == b.isMe; }
};
using DotSet = engine::serial::HashSet<Dot, DotHash, DotEqual>;
