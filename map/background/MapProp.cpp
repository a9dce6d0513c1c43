/*
 * Gives one kind of decoration a random picture on waking and walks another kind to a target,
 * frame by frame. Move only records the target and callback; Update does the walking and clears
 * both on arrival.
 */
#include "map/background/MapProp.h"

#include <cmath>

#include "core/ui/UiBind.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"

void MapProp::Configure(const nlohmann::json& s) { uibind::Read(s, "pics", pics); }

void MapProp::Awake() {
  if (pics.empty()) return;
  auto* sprite = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (sprite) sprite->sprite = pics[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pics.size())))];
}

void PropMove::Configure(const nlohmann::json& s) { uibind::Read(s, "speed", speed); }

// A second call before arrival replaces the target and drops the first callback without running
// it.
void PropMove::Move(engine::Vec3 target, std::function<void()> onFilish) {
  endPos = target;
  callback = std::move(onFilish);
}

void PropMove::Update() {
  if (endPos.x == 0 && endPos.y == 0 && endPos.z == 0) return;
  engine::GameObject* self = gameObject();
  const engine::Vec3 at = self->position();
  self->mirror = endPos.x > at.x;
  const float dx = endPos.x - at.x, dy = endPos.y - at.y, dz = endPos.z - at.z;
  const float dist = std::sqrt(dx * dx + dy * dy + dz * dz);
  const float step = speed * engine::Time::timeScale;
  // At speed 5 and time scale 1, a target 12 units away takes three updates: 7 left, 2 left, then
  // placed exactly on it.
  if (dist <= step || dist == 0) {
    self->SetPosition(endPos);
  } else {
    const float k = step / dist;
    self->SetPosition({at.x + dx * k, at.y + dy * k, at.z + dz * k});
  }
  const engine::Vec3 now = self->position();
  const float rx = endPos.x - now.x, ry = endPos.y - now.y, rz = endPos.z - now.z;
  if (std::sqrt(rx * rx + ry * ry + rz * rz) < 0.1f) {
    endPos = {0, 0, 0};
    if (callback) {
      // Target and callback are both cleared before the call, so the callback can start the next
      // Move without having it wiped.
      auto call = std::move(callback);
      callback = nullptr;
      call();
    }
  }
}
