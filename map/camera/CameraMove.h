#pragma once
// The map camera: a target that the camera glides toward after every frame's updates, kept
// inside the scenario's camera box, and the focused totem (the totem whose area lies under
// the target). One finger pans the target and two pinch the zoom while the camera gate is
// open; on the desktop the mouse wheel zooms within the same limits. The camera also hosts
// building-placement mode (CameraBuilding), which the build menu starts and ends here.
//
// Template settings ({"type": "CameraMove", ...}): "cameraDamp" (20), "distance" (10),
// "scaleFactor" (0.5), "minDistance" (4), "maxDistance" (10), "wheelFactor" (1).
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}
class CameraBuilding;
class MapBuildingData;

class CameraMove : public engine::Behaviour {
 public:
  engine::Camera* m_Camera = nullptr;
  // The placement mode, added to the camera on first use.
  CameraBuilding* BuildingCamera = nullptr;
  bool m_IsSingleFinger = false;
  float cameraDamp = 20;
  float distance = 10;
  float scaleFactor = 0.5f;
  // Limits of the orthographic size.
  float maxDistance = 10;
  float minDistance = 4;
  // Orthographic size per wheel notch.
  float wheelFactor = 1;
  engine::Vec2 oldPosition1, oldPosition2;
  engine::Vec2 lastSingleTouchPosition;
  // The camera's target.
  engine::Vec3 m_CameraOffset;
  // The camera box; zMin and zMax bound the world y.
  float xMin = -100, xMax = 100, zMin = -100, zMax = 100;
  bool IsBuildingMode = false;
  // False while the placement preview is being dragged.
  bool ExecuteThisCameraFunction = true;
  bool Moving = false;
  // The builder hero of the placement ("null" for none).
  std::string heroOnlyId = "null";

  // The mover of the main camera, or null.
  static CameraMove* Main();

  // Multi-touch on, the target where the camera stands, the box from the scenario's DramaConfig row.
  void Start() override;
  // The touch rule (and the wheel).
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

  // ---- Placement mode (the build menu's hand-over, confirm and cancel).
  // hoid: the builder hero's id, "null" for none.
  void EnterBuildingMode(std::shared_ptr<MapBuildingData> d, std::string hoid);
  // Places the building and puts the hero in; false when the footprint does not fit (the mode stays on).
  bool SureBuildingMode();
  void CancelBuilding();

 private:
  float Margin() const;
  engine::Vec3 Clamped(engine::Vec3 p) const;
  engine::Vec3 Goal() const { return {m_CameraOffset.x, m_CameraOffset.y, m_CameraOffset.z - distance}; }
  void Pan(engine::Vec2 screen);
  void Pinch(engine::Vec2 p1, engine::Vec2 p2);
  void Zoom(float size);
  CameraBuilding* Building();
};
