#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// A fill's outline: a triangle fan of at most eight points, held in place (a sprite's drawing
// allocates nothing).
struct FillShape {
  static constexpr size_t kCapacity = 8;
  std::array<Vec2, kCapacity> points{};
  size_t count = 0;
  void Add(Vec2 p) {
    if (count < points.size()) points[count++] = p;
  }
  size_t size() const { return count; }
  bool empty() const { return count == 0; }
  const Vec2* begin() const { return points.data(); }
  const Vec2* end() const { return points.data() + count; }
  const Vec2* data() const { return points.data(); }
  Vec2 operator[](size_t i) const { return points[i]; }
};

// The part of a sprite that a fill leaves visible, in the sprite's own unit square (u to the
// right, v up, both 0..1), as a triangle fan around the first point. Empty when nothing shows.
// Horizontal: origin 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1
// from the top. Radial: a wedge about the centre starting at the bottom (0), right (1), top (2)
// or left (3) edge's middle, sweeping clockwise or counter-clockwise.
FillShape FillPolygon(FillMethod method, float amount, int origin, bool clockwise);

// Points on a circle of the given radius about a centre, counter-clockwise, `segments` of them
// (at least three), into `out` (its memory reused).
void CirclePoints(Vec2 centre, float radius, int segments, std::vector<Vec2>& out);
std::vector<Vec2> CirclePoints(Vec2 centre, float radius, int segments);

}  // namespace engine
