/*
 * Keeps a list of the enabled cameras and converts between world, screen and viewport coordinates.
 * OnEnable and OnDisable maintain the list; main, all and AtScreenPoint work on a copy sorted by
 * depth. The conversions rest on pixelRect for the place on the screen and unitsPerPoint for the
 * scale, so the two directions must keep using the same pair to undo each other.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/render/JsonSettings.h"

namespace engine {
namespace {

std::vector<Camera*>& registry() {
  static std::vector<Camera*> cams;
  return cams;
}

}  // namespace

void Camera::OnEnable() { registry().push_back(this); }
void Camera::OnDisable() { std::erase(registry(), this); }

// Searches in depth order, so among several cameras with isMain set, which is the default, the one
// with the lowest depth wins.
Camera* Camera::main() {
  for (Camera* c : all())
    if (c->isMain) return c;
  return nullptr;
}

std::vector<Camera*> Camera::all() {
  // Sorting a copy leaves the registry in the order of enabling, and the stable sort falls back on
  // that order for equal depths.
  std::vector<Camera*> cams = registry();
  std::stable_sort(cams.begin(), cams.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cams;
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  return {viewport.x * w, viewport.y * h, viewport.w * w, viewport.h * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.h > 0 ? r.w / r.h : 1.0f;
}

float Camera::unitsPerPoint() const {
  Rect r = pixelRect();
  // Size 5 in a viewport 500 points high gives 10 / 500 = 0.02 units per point. A viewport without
  // height gives 0.
  return r.h > 0 ? orthographicSize * 2 / r.h : 0;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 cam = gameObject()->position();
  const Rect r = pixelRect();
  const float upp = unitsPerPoint();
  // Without a positive scale the divisions below have no meaning, so the point goes to the
  // viewport's corner.
  if (upp <= 0) return {r.x, r.y, world.z - cam.z};
  return {r.x + r.w / 2 + (world.x - cam.x) / upp, r.y + r.h / 2 + (world.y - cam.y) / upp,
          world.z - cam.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec3 cam = gameObject()->position();
  const Rect r = pixelRect();
  // A scale of 0 needs no check here: it is multiplied, and the result is the camera's own x and
  // y.
  const float upp = unitsPerPoint();
  return {cam.x + (screen.x - r.x - r.w / 2) * upp, cam.y + (screen.y - r.y - r.h / 2) * upp,
          cam.z + screen.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 s = WorldToScreenPoint(world);
  const Rect r = pixelRect();
  return {r.w > 0 ? (s.x - r.x) / r.w : 0, r.h > 0 ? (s.y - r.y) / r.h : 0, s.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  const Rect r = pixelRect();
  return ScreenToWorldPoint({r.x + v.x * r.w, r.y + v.y * r.h, v.z});
}

Rect Camera::WorldRect() const {
  const Vec3 lo = ViewportToWorldPoint({0, 0, 0});
  const Vec3 hi = ViewportToWorldPoint({1, 1, 0});
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Camera* Camera::AtScreenPoint(Vec2 screen) {
  const std::vector<Camera*> cams = all();
  for (auto it = cams.rbegin(); it != cams.rend(); ++it)
    if ((*it)->isActiveAndEnabled() && (*it)->ContainsScreenPoint(screen)) return *it;
  return nullptr;
}

void Camera::Configure(const nlohmann::json& s) {
  // A value of the wrong kind keeps the default rather than stopping the scene.
  orthographicSize = settings::Float(s, "orthographicSize", orthographicSize);
  depth = settings::Int(s, "depth", depth);
  isMain = settings::Bool(s, "main", isMain);
  // Goes through a signed 64-bit number, so both -1 and 4294967295 give a mask with all 32 bits
  // set.
  if (auto it = s.find("cullingMask"); it != s.end() && it->is_number_integer())
    cullingMask = static_cast<std::uint32_t>(it->get<std::int64_t>());
  if (auto it = s.find("viewport"); it != s.end() && it->is_array() && it->size() == 4 &&
                                    std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_number(); }))
    viewport = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                (*it)[3].get<float>()};
  if (auto it = s.find("background"); it != s.end() && it->is_string())
    background = Color::FromHex(it->get<std::string>());
  clearBackground = settings::Bool(s, "clearBackground", clearBackground);
}

}  // namespace engine
