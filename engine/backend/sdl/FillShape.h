#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// The part of a sprite that a fill leaves visible, in the sprite's own unit square (u to the
// right, v up, both 0..1), as a triangle fan around the first point. Empty when nothing shows.
// Horizontal: origin 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1
// from the top. Radial: a wedge about the centre starting at the bottom (0), right (1), top (2)
// or left (3) edge's middle, sweeping clockwise or counter-clockwise.
std::vector<Vec2> FillPolygon(FillMethod method, float amount, int origin, bool clockwise);

// Points on a circle of the given radius about a centre, counter-clockwise, `segments` of them.
std::vector<Vec2> CirclePoints(Vec2 centre, float radius, int segments);

}  // namespace engine
