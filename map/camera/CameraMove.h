#pragma once
// The map camera: a target that the camera glides toward after every frame's updates, kept
// inside the scenario's camera box, and the focused totem (the totem whose area lies under
// the target). A one-finger drag pans the target while the camera gate is open. Zooming and
// building-placement mode belong to this component too and join it later.
//
// Template settings ({"type": "CameraMove", ...}): "cameraDamp" (20), "distance" (10).
#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}

class CameraMove : public engine::Behaviour {
 public:
  engine::Camera* m_Camera = nullptr;
  bool m_IsSingleFinger = false;
  float cameraDamp = 20;
  float distance = 10;
  engine::Vec2 lastSingleTouchPosition;
  // The camera's target.
  engine::Vec3 m_CameraOffset;
  // The camera box; zMin and zMax bound the world y.
  float xMin = -100, xMax = 100, zMin = -100, zMax = 100;
  bool Moving = false;

  // Multi-touch on, the target where the camera stands, the box from the scenario's DramaConfig row.
  void Start() override;
  // The one-finger pan.
  void Update() override;
  // The glide toward the target.
  void LateUpdate() override;
  void Configure(const nlohmann::json& settings) override;

  // A new target inside the box; the focused totem follows the point asked for.
  void MoveTo(engine::Vec3 pos);
  // MoveTo, and the camera stands at the target at once (no glide).
  void SnapTo(engine::Vec3 pos);
  // The totem whose area holds the tile at (x, y) becomes the focused totem (-1 outside every area).
  static void FocusAt(float x, float y);

 private:
  float Margin() const;
  engine::Vec3 Clamped(engine::Vec3 p) const;
  engine::Vec3 Goal() const { return {m_CameraOffset.x, m_CameraOffset.y, m_CameraOffset.z - distance}; }
  void Pan(engine::Vec2 screen);
};
