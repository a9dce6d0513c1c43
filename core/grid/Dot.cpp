#include "core/grid/Dot.h"

#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "core/services/IntMath.h"
#include "core/state/GameManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Screen.h"

namespace {

using intmath::FloorToInt;
using intmath::WrapAdd;
using intmath::WrapMul;
using intmath::WrapSub;

// |a - b| of two coordinates, which may be anything a file held; stops at the int maximum.
int Gap(int a, int b) {
  const std::int64_t d = static_cast<std::int64_t>(a) - b;
  return intmath::Saturate(d < 0 ? -d : d);
}

enum class Steps { Edges, EdgesAndCorners };

// The depth-first walk behind the flood fills. Visiting a tile adds it (the first time only);
// with budget left, the neighbours that pass are collected and then visited in that order with
// one step less. A tile whose earlier visit has finished with at least the same budget cannot
// add anything new, so it is not walked again: the tiles and their order are exactly those of
// the exhaustive walk, without its exponential cost.
class Walk {
 public:
  Walk(Steps steps, bool testFree) : steps_(steps), testFree_(testFree) {}

  void Visit(Dot d, int budget) {
    if (added_.insert(d).second) order_.push_back(d);
    auto done = finished_.find(d);
    if (done != finished_.end() && done->second >= budget) return;
    if (budget >= 1) {
      Dot next[8];
      int count = 0;
      const int l = WrapSub(d.X, 1), r = WrapAdd(d.X, 1), u = WrapSub(d.Y, 1), o = WrapAdd(d.Y, 1);
      const Dot candidates[8] = {Dot(d.X, u), Dot(l, d.Y), Dot(r, d.Y), Dot(d.X, o),
                                 Dot(r, o),   Dot(l, u),   Dot(r, u),   Dot(l, o)};
      int limit = steps_ == Steps::Edges ? 4 : 8;
      for (int i = 0; i < limit; ++i) {
        if (!testFree_ || candidates[i].CanGo()) next[count++] = candidates[i];
      }
      for (int i = 0; i < count; ++i) Visit(next[i], budget - 1);
    }
    int& best = finished_.try_emplace(d, budget).first->second;
    if (budget > best) best = budget;
  }

  std::vector<Dot>& Tiles() { return order_; }

 private:
  Steps steps_;
  bool testFree_;
  std::vector<Dot> order_;
  std::unordered_set<Dot, DotHash, DotEqual> added_;
  std::unordered_map<Dot, int, DotHash, DotEqual> finished_;
};

std::vector<Dot> Around(Dot self, int range, bool includeSelf, Steps steps) {
  Walk walk(steps, false);
  walk.Visit(self, range);
  std::vector<Dot> tiles = std::move(walk.Tiles());
  if (!includeSelf) tiles.erase(tiles.begin());  // the start tile is always the first one
  return tiles;
}

}  // namespace

std::string Dot::ToString() const { return "(" + std::to_string(X) + "," + std::to_string(Y) + ")"; }

engine::Vec3 Dot::WorldPosition() const { return GetWorldPosByDot(*this, true); }

engine::Vec3 Dot::GetWorldPosByDot(Dot pos, bool zArrayPerspective) {
  // Coordinates from a file may be anything: the sums wrap as the game's ints do.
  float x = static_cast<float>(WrapMul(2, WrapSub(pos.Y, pos.X)));
  float y = static_cast<float>(WrapAdd(pos.X, pos.Y));
  float z = zArrayPerspective ? 0.1f * static_cast<float>(WrapAdd(pos.X, pos.Y)) : -10.0f;
  return engine::Vec3{x, y, z};
}

Dot Dot::GetGamePosByWorldPos(float x, float y) {
  float v = x / 2;
  int a = FloorToInt(y);
  int b = FloorToInt(v);
  // Tile centres sit on the corners of the unit cells of the (v, y) plane whose coordinates
  // have the same parity; the cell's diagonal between its two such corners decides.
  int c = 0;
  int e = 0;
  if ((a & 1) == (b & 1)) {
    if (y > static_cast<float>(WrapAdd(WrapAdd(a, 1), b)) - v) {
      c = WrapAdd(b, 1);
      e = WrapAdd(a, 1);
    } else {
      c = b;
      e = a;
    }
  } else {
    if ((v - static_cast<float>(b) + static_cast<float>(a)) > y) {
      c = WrapAdd(b, 1);
      e = a;
    } else {
      c = b;
      e = WrapAdd(a, 1);
    }
  }
  return Dot(WrapSub(e, c) / 2, WrapAdd(e, c) / 2);
}

Dot Dot::GetCurrentMouseGameTile() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return Dot::Default();
  engine::Vec2 p = engine::Input::mousePosition();
  engine::Vec3 w = cam->ScreenToWorldPoint(engine::Vec3{p.x, p.y, 0});
  return GetGamePosByWorldPos(w.x, w.y);
}

Dot Dot::GetMidScreenGameTile() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return Dot::Default();
  engine::Vec3 screen{static_cast<float>(engine::Screen::width / 2), static_cast<float>(engine::Screen::height / 2), 0};
  engine::Vec3 w = cam->ScreenToWorldPoint(screen);
  return GetGamePosByWorldPos(w.x, w.y);
}

// Distances between coordinates from a file stop at the int maximum rather than turn negative.
int Dot::ManhattanDistance(Dot d1, Dot d2) {
  return intmath::Saturate(static_cast<std::int64_t>(Gap(d1.X, d2.X)) + Gap(d1.Y, d2.Y));
}

int Dot::SingleLineDistance(Dot a, Dot b) {
  int dx = Gap(a.X, b.X);
  int dy = Gap(a.Y, b.Y);
  return dx > dy ? dx : dy;
}

bool Dot::CanGo() const {
  std::shared_ptr<MapItemData> found;
  return !GameManager::TryGetItemData(*this, found);
}

std::vector<Dot> Dot::GetMovementCanGo(int walkDistance) const {
  Walk walk(Steps::Edges, true);
  walk.Visit(*this, walkDistance);
  return std::move(walk.Tiles());
}

std::vector<Dot> Dot::GetDotAround(int range, bool includeSelf) const {
  return Around(*this, range, includeSelf, Steps::Edges);
}

std::vector<Dot> Dot::GetDotAroundNine(int distance, bool includeSelf) const {
  return Around(*this, distance, includeSelf, Steps::EdgesAndCorners);
}

std::vector<Dot> Dot::GetBuildingAround(Dot pos, int walkDistance, int buildingArae, bool includeSelf) {
  std::vector<Dot> starts{pos};
  if (buildingArae == 4) {
    starts.push_back(pos.P2());
    starts.push_back(pos.P3());
    starts.push_back(pos.PDown());
  }
  std::vector<Dot> tiles;
  std::unordered_set<Dot, DotHash, DotEqual> seen;
  for (const Dot& start : starts) {
    for (const Dot& d : start.GetMovementCanGo(walkDistance)) {
      if (seen.insert(d).second) tiles.push_back(d);
    }
  }
  if (!includeSelf) {
    std::erase_if(tiles, [&](const Dot& d) {
      for (const Dot& s : starts) {
        if (d == s) return true;
      }
      return false;
    });
  }
  return tiles;
}
