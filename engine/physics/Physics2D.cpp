/*
 * Answers point queries by testing the colliders in Collider2D::All() one by one, with no spatial
 * index. OverlapPointAll does the filtering and ordering, and the other queries are built on it,
 * so hit rules belong there. Results hold raw collider pointers, so use them before anything is
 * destroyed.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/physics/Collider2D.h"

namespace engine {

GameObject* RaycastHit2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 p, std::uint32_t mask) {
  std::vector<Collider2D*> hits;
  for (Collider2D* c : Collider2D::All()) {
    if (!c->hittable()) continue;
    // The & 31 keeps the shift within the mask's 32 bits: layer 5 needs mask bit 0x20, and layer
    // 33 tests bit 1.
    if (!((mask >> (c->gameObject()->layer & 31)) & 1u)) continue;
    if (c->OverlapPoint(p)) hits.push_back(c);
  }
  std::sort(hits.begin(), hits.end(), [](const Collider2D* a, const Collider2D* b) {
    const float za = a->depth(), zb = b->depth();
    if (za != zb) return za < zb;
    return a->creationOrder() > b->creationOrder();
  });
  return hits;
}

Collider2D* Physics2D::OverlapPoint(Vec2 p, std::uint32_t mask) {
  auto hits = OverlapPointAll(p, mask);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 p, std::uint32_t mask) {
  std::vector<RaycastHit2D> out;
  for (Collider2D* c : OverlapPointAll(p, mask)) out.push_back({c, p});
  return out;
}

RaycastHit2D Physics2D::Raycast(Vec2 p, std::uint32_t mask) {
  Collider2D* c = OverlapPoint(p, mask);
  return c ? RaycastHit2D{c, p} : RaycastHit2D{};
}

RaycastHit2D Physics2D::RaycastScreen(const Camera& camera, Vec2 screen, std::uint32_t mask) {
  if (!camera.pixelRect().Contains(screen)) return {};
  // Only x and y go on; the world z plays no part in the test.
  const Vec3 w = camera.ScreenToWorldPoint({screen.x, screen.y, 0});
  return Raycast({w.x, w.y}, mask);
}

}  // namespace engine
