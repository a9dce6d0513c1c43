#pragma once
// The area editor's main camera: the wheel zooms between sizes 4 and 10, a left drag pans,
// and a catalogue choice starts a placement preview that the left button drags over the tile
// overlay (tagged "dot") and the dialog flips or cancels. Confirming places nothing.
//
// Template settings ({"type": "EditorCamera", ...}): "dotMeshGo" (name of the tile overlay,
// found in the scene), "singleDotMeshGo" (template path of the one-tile marker), "distance",
// "scaleFactor", "minDistance", "maxDistance".
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/grid/Dot.h"
#include "engine/Math.h"
#include "engine/Object.h"

class MapBuildingData;
namespace engine {
class Camera;
}

// A camera box of the scenario's camera table; this camera keeps one but never reads it.
struct MapCameraData {
  float xMin = -100, xMax = 100, zMin = -100, zMax = 100;
};

class EditorCamera : public engine::Behaviour {
 public:
  engine::ObjectRef dotMeshGo;
  std::string singleDotMeshGo = "ForEditor/areaDotMarker";
  float distance = 10;
  float scaleFactor = 1;
  float maxDistance = 10;
  float minDistance = 4;
  engine::Vec2 oldPosition1, oldPosition2;
  engine::Vec2 lastSingleTouchPosition;
  // The camera's focus point in the world.
  engine::Vec3 m_CameraOffset;
  engine::Camera* m_Camera = nullptr;
  std::vector<MapCameraData> limites;
  MapCameraData cameraLimit;
  float xMin = -100, xMax = 100, zMin = -100, zMax = 100;
  bool m_IsSingleFinger = false;
  bool buildingMode = false;
  // The preview is being dragged.
  bool onSelectModel = false;
  bool canSetIn = false;
  engine::ObjectRef currentPreGameObj;
  // World position of the preview's tile.
  engine::Vec3 currentRayDot;
  // The markers shown.
  std::vector<engine::ObjectRef> buildingGoPool;
  // The catalogue entry being placed.
  std::shared_ptr<MapBuildingData> currentBuildingModeGo;
  bool isRotate = false;

  // The EditorCamera of the main camera, or null.
  static EditorCamera* Main();

  void Init() {}
  void EnterBuildingMode(std::shared_ptr<MapBuildingData> d);
  // Whether the preview may stand where it is; changes nothing.
  bool SureBuildingMode() const { return canSetIn; }
  void CancelBuilding();
  void ExitBuildingMode();
  void RotateCurrentBuilding();
  // Pans by the drag from the remembered screen position to `screen`.
  void MoveCamera(engine::Vec2 screen);
  // Pinch zoom from the first two touches.
  void ScaleCamera();

  void Configure(const nlohmann::json& settings) override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void PlacementUpdate();
  void DestroyMarkers();
  void TintPreview();
  engine::GameObject* Overlay();
  std::string dotMeshName_ = "areaDotMesh";
};
