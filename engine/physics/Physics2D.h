#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Camera;
class Collider2D;
class GameObject;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  explicit operator bool() const { return collider != nullptr; }
  GameObject* gameObject() const;
};

// Point ray casts: a ray along the view axis through a world point hits every shape that holds
// the point. Hits come nearest first: smallest z, and among equal z the later-made shape first
// (it was put on top). `layerMask` holds one bit per object layer.
class Physics2D {
 public:
  static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

  static RaycastHit2D Raycast(Vec2 worldPoint, std::uint32_t layerMask = AllLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vec2 worldPoint, std::uint32_t layerMask = AllLayers);
  // The nearest shape holding the point, or null.
  static Collider2D* OverlapPoint(Vec2 worldPoint, std::uint32_t layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint, std::uint32_t layerMask = AllLayers);
  // The ray under a screen point seen through `camera` (none when the point is outside its
  // viewport).
  static RaycastHit2D RaycastScreen(const Camera& camera, Vec2 screen,
                                    std::uint32_t layerMask = AllLayers);
};

}  // namespace engine
