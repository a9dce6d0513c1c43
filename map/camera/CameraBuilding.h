#pragma once
// Building-placement mode, a component of the map camera added on first use. It marks the free
// tiles of the totem focused when the mode began, lets the player drag a preview of the new
// building over them with its footprint coloured, turns it, and on confirm files the building,
// charges its cost (with the builder hero's reductions) from the building's own totem. For a
// road the mode instead lays or lifts a road tile at every press, for free.
//
// Template settings ({"type": "CameraBuilding", ...}): "visualTilePrefab" and
// "singleToggleMeshGo" (template paths of the candidate and footprint markers), "dotMeshGo"
// (name of the scene object shown while the mode is on), "dotYesColor" and "dotNoColor"
// ("#rrggbbaa"), "preGoZ" (-7), "preGoButtonZ" (-6).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/grid/Dot.h"
#include "engine/Math.h"
#include "engine/Object.h"

class MapBuildingData;

class CameraBuilding : public engine::Behaviour {
 public:
  // Candidate-tile and footprint marker templates.
  std::string visualTilePrefab = "building2d/visualTileMarker";
  std::string singleToggleMeshGo = "building2d/footprintMarker";
  // The overlay shown while the mode is on (found by this name in the scene when not set).
  engine::ObjectRef dotMeshGo;
  std::string dotMeshGoName = "dotMesh";
  engine::Color dotYesColor{0.35f, 0.85f, 0.35f, 0.75f};
  engine::Color dotNoColor{0.9f, 0.25f, 0.2f, 0.75f};
  // The building being placed (made by the build menu, not yet filed).
  std::shared_ptr<MapBuildingData> currentBuildingModeGo;
  std::string selectHeroOnlyId = "null";
  // Candidate markers, reused between placements.
  std::vector<engine::ObjectRef> dotsPool;
  // Footprint markers of the current preview.
  std::vector<engine::ObjectRef> buildingGoPool;
  bool onSelectModel = false;
  bool canSetIn = false;
  bool isRoadMode = false;
  engine::ObjectRef currentPreGameObj;
  // World position (with depth) of the preview's tile.
  engine::Vec3 currentRayDot;
  // The focused totem when the mode began: the area and the first-free rule are decided on it.
  int CurrentTotemMid = -1;
  float preGoZ = -7;
  float preGoButtonZ = -6;
  bool isRotate = false;

  void Configure(const nlohmann::json& settings) override;

  // The road rule in road mode, otherwise the drag rule; false while the preview is dragged
  // (the camera must not pan then).
  bool DoUpdate();
  void EnterBuildingMode(std::shared_ptr<MapBuildingData> d, std::string heroOnlyId);
  // Files, charges and returns the building; false (nothing done) when the footprint does not fit.
  bool SureBuildingMode(std::shared_ptr<MapBuildingData>& buildingData);
  void CancelBuilding();
  void ExitBuildingMode();
  // Mirrors the preview; the confirmed building keeps the flag as IsFlip.
  void RotateCurrentBuilding();

  // The candidate markers shown now (tests and the developer views).
  int ShownCandidateCount() const;

  // A preview is a bare copy of the kind's template that is never bound to a record: this
  // gives it the picture the built view would show in this season (the other editors' previews
  // use it too).
  static void DrawPreviewPicture(engine::GameObject& preview, const nlohmann::json& prefab);

 private:
  void ShowCandidates(bool canBuildInRoad);
  void CheckFootprint(Dot t);
  void DragRule();
  void RoadRule();
  void FollowPointer();
  engine::GameObject* Marker(std::vector<engine::ObjectRef>& pool, const std::string& templ);
  engine::GameObject* Overlay();
  void HideAll(std::vector<engine::ObjectRef>& pool);
};
