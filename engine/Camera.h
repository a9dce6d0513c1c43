#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

// An orthographic camera looking along +z from its object's position. `orthographicSize` is
// half the visible height in world units; the viewport is a normalized part of the screen.
// Cameras draw in `depth` order; a camera draws the objects whose layer bit is in its mask.
//
// Template settings ({"type": "Camera", ...}): "orthographicSize", "depth", "main" (bool),
// "cullingMask" (bits of layers drawn), "viewport" [x, y, w, h] in 0..1 of the screen,
// "background" "#rrggbb", "clearBackground" (bool: fill the viewport with the background).
class Camera : public Behaviour {
 public:
  float orthographicSize = 5;
  Rect viewport{0, 0, 1, 1};
  int depth = 0;
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  Color background{0.1f, 0.1f, 0.1f, 1};
  bool clearBackground = true;
  bool isMain = true;  // the camera Camera::main() returns (first enabled one)

  // The first enabled main camera, or null.
  static Camera* main();
  static std::vector<Camera*> all();  // enabled cameras in depth order

  Rect pixelRect() const;  // the viewport in screen points
  float aspect() const;
  // Screen point (x, y) and distance z from the camera, and back.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // World units per screen point at this size.
  float unitsPerPoint() const;
  bool Draws(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }
  // Viewport coordinates: 0..1 across this camera's own viewport, z as for screen points.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
  // The part of the world (x, y) this camera shows.
  Rect WorldRect() const;
  bool ContainsScreenPoint(Vec2 screen) const { return pixelRect().Contains(screen); }
  // The enabled camera drawn last (highest depth) whose viewport holds the point, or null:
  // a tap on the minimap belongs to the minimap's camera.
  static Camera* AtScreenPoint(Vec2 screen);

  void Configure(const nlohmann::json& settings) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
