/*
 * Tests world points against box, circle and polygon shapes. OverlapPoint turns the point into the
 * object's local space, subtracts the offset and passes it to the shape's containsLocal, so shapes
 * are tested around their own origin. Living colliders register themselves in a shared list that
 * All exposes. Configure passes the current field values as defaults, the shapes running the base
 * version first.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/render/JoinOrderList.h"
#include "engine/render/JsonSettings.h"
#include "engine/render/Pose.h"

namespace engine {
namespace {

// Never destroyed: objects the world still holds at exit leave it after the statics are gone.
JoinOrderList<Collider2D>& registry() {
  static auto* list = new JoinOrderList<Collider2D>();
  return *list;
}

std::uint64_t nextOrder = 1;

}  // namespace

// The slot_ handed to Add is all the destructor gives Remove, so it must stay valid in between.
Collider2D::Collider2D() : order_(nextOrder++) { registry().Add(this, slot_); }

Collider2D::~Collider2D() { registry().Remove(slot_); }

const std::vector<Collider2D*>& Collider2D::All() { return registry().Items(); }

float Collider2D::depth() const { return gameObject() ? gameObject()->position().z : 0; }

bool Collider2D::OverlapPoint(Vec2 world) const {
  const GameObject* obj = gameObject();
  if (!obj) return false;
  Vec2 local;
  if (!Pose::Of(*obj).ToLocal(world, local)) return false;
  return containsLocal({local.x - offset.x, local.y - offset.y});
}

void Collider2D::Configure(const nlohmann::json& s) {
  offset = settings::GetVec2(s, "offset", offset);
  tag = settings::String(s, "tag", tag);
  // Acts on false alone: true or a missing key leaves the current state.
  if (!settings::Bool(s, "enabled", true)) SetEnabled(false);
}

void BoxCollider2D::Configure(const nlohmann::json& s) {
  Collider2D::Configure(s);
  size = settings::GetVec2(s, "size", size);
}

bool BoxCollider2D::containsLocal(Vec2 p) const {
  // A hair of slack so that points on an edge stay inside after the pose round trip.
  constexpr float eps = 1e-5f;
  return std::fabs(p.x) <= size.x / 2 + eps && std::fabs(p.y) <= size.y / 2 + eps;
}

void CircleCollider2D::Configure(const nlohmann::json& s) {
  Collider2D::Configure(s);
  radius = settings::Float(s, "radius", radius);
}

bool CircleCollider2D::containsLocal(Vec2 p) const {
  return p.x * p.x + p.y * p.y <= radius * radius * (1 + 1e-5f);
}

void PolygonCollider2D::Configure(const nlohmann::json& s) {
  Collider2D::Configure(s);
  // Without the key the present points stay; with it they are replaced, z dropped.
  if (s.contains("points")) {
    points.clear();
    for (const Vec3& p : settings::GetPoints(s, "points")) points.push_back({p.x, p.y});
  }
}

namespace {

bool onSegment(Vec2 p, Vec2 a, Vec2 b) {
  const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  const float len = (b - a).Length();
  // The cross product is distance times edge length, so the bound grows with len.
  if (std::fabs(cross) > 1e-5f * std::max(1.0f, len)) return false;
  return p.x >= std::min(a.x, b.x) - 1e-5f && p.x <= std::max(a.x, b.x) + 1e-5f &&
         p.y >= std::min(a.y, b.y) - 1e-5f && p.y <= std::max(a.y, b.y) + 1e-5f;
}

}  // namespace

bool PolygonCollider2D::containsLocal(Vec2 p) const {
  const size_t n = points.size();
  if (n < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = points[i], b = points[j];
    if (onSegment(p, a, b)) return true;
    // Counting one end as above and the other as not makes a shared vertex count once and keeps
    // b.y - a.y nonzero. For the square (0,0) to (2,2) and p (1,1), only the edge at x = 2
    // toggles: inside.
    if ((a.y > p.y) != (b.y > p.y)) {
      const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

}  // namespace engine
