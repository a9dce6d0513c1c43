/*
 * Composes an object's transform from its chain of parents and maps points between object and
 * world space, with ToLocal undoing the steps of ToWorld in reverse order.
 */
#include "engine/render/Pose.h"

#include <cmath>
#include <numbers>

#include "engine/Object.h"

namespace engine {

Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Pose Pose::Of(const GameObject& obj) {
  Pose p;
  p.position = obj.position();
  const Vec3 s = obj.lossyScale();
  p.scale = {s.x, s.y};
  for (const GameObject* o = &obj; o; o = o->parent()) {
    p.rotation += o->rotation;
    if (o->mirror) p.mirror = !p.mirror;
  }
  return p;
}

Vec2 Pose::ToWorld(Vec2 local) const {
  Vec2 v{local.x * scale.x * (mirror ? -1.0f : 1.0f), local.y * scale.y};
  // Local (1, 0) with scale 2, mirrored and turned 90 degrees, becomes (-2, 0) and then (0, -2)
  // before the move.
  v = Rotate(v, rotation);
  return {position.x + v.x, position.y + v.y};
}

bool Pose::ToLocal(Vec2 world, Vec2& local) const {
  if (scale.x == 0 || scale.y == 0) return false;
  Vec2 v = Rotate({world.x - position.x, world.y - position.y}, -rotation);
  local = {v.x / scale.x * (mirror ? -1.0f : 1.0f), v.y / scale.y};
  return true;
}

}  // namespace engine
