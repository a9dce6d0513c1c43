/*
 * Builds the outline of a partly filled sprite in its unit square, and points on circles. Straight
 * fills become a rectangle, while radial fills become a fan from the centre along the square's
 * edge.
 */
#include "engine/backend/sdl/FillShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

FillShape quad(float u0, float v0, float u1, float v1) {
  FillShape q;
  q.Add({u0, v0});
  q.Add({u1, v0});
  q.Add({u1, v1});
  q.Add({u0, v1});
  return q;
}

// Where a ray from the centre at `angle` (radians) leaves the unit square.
Vec2 edgePoint(float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  // The larger of the two parts decides which side is hit first. At 45 degrees both are about
  // 0.707, so t is 0.707 and the point is the corner (1, 1). It can't be zero, as one part is at
  // least 0.707.
  float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
  return {0.5f + c * t, 0.5f + s * t};
}

}  // namespace

FillShape FillPolygon(FillMethod method, float amount, int origin, bool clockwise) {
  if (method == FillMethod::None) return quad(0, 0, 1, 1);
  float a = Clamp01(amount);
  if (a <= 0) return {};
  switch (method) {
    case FillMethod::Horizontal:
      // With amount 0.25, origin 1 keeps u from 0.75 to 1 and origin 0 keeps 0 to 0.25.
      return origin == 1 ? quad(1 - a, 0, 1, 1) : quad(0, 0, a, 1);
    case FillMethod::Vertical:
      return origin == 1 ? quad(0, 1 - a, 1, 1) : quad(0, 0, 1, a);
    case FillMethod::Radial360:
      break;
    case FillMethod::None:
      break;
  }
  if (a >= 1) return quad(0, 0, 1, 1);

  // Start direction in degrees: bottom, right, top, left.
  static constexpr float kStart[4] = {-90, 0, 90, 180};
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float dir = clockwise ? -1.0f : 1.0f;
  const float sweep = a * 360.0f;

  FillShape fan;
  fan.Add({0.5f, 0.5f});
  auto at = [&](float t) { return edgePoint((start + dir * t) * kPi / 180.0f); };
  fan.Add(at(0));
  // The square's corners lie at 45 + 90k degrees; every corner the sweep passes is a vertex.
  float toCorner = std::fmod(dir * (45.0f - start), 90.0f);
  // fmod keeps the sign of its first argument: start 180 counter-clockwise gives -45, which
  // becomes 45.
  if (toCorner < 0) toCorner += 90.0f;
  if (toCorner < 1e-4f) toCorner = 90.0f;
  // A corner at the very end of the sweep is left to the last Add, which avoids a double point. At
  // most four corners are passed, so with the centre and both ends the fan has seven points,
  // within FillShape's capacity.
  for (float t = toCorner; t < sweep - 1e-4f; t += 90.0f) fan.Add(at(t));
  fan.Add(at(sweep));
  return fan;
}

void CirclePoints(Vec2 centre, float radius, int segments, std::vector<Vec2>& out) {
  segments = std::max(segments, 3);
  out.clear();
  for (int i = 0; i < segments; ++i) {
    float ang = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({centre.x + radius * std::cos(ang), centre.y + radius * std::sin(ang)});
  }
}

std::vector<Vec2> CirclePoints(Vec2 centre, float radius, int segments) {
  std::vector<Vec2> pts;
  CirclePoints(centre, radius, segments, pts);
  return pts;
}

}  // namespace engine
