/*
 * Moves the area editor's camera and runs the placement preview. EnterBuildingMode creates the
 * preview, PlacementUpdate lets the left button grab, drag and release it, and CancelBuilding or
 * ExitBuildingMode ends the mode. Update handles placement before panning and zooming, because
 * onSelectModel decides whether the same mouse button drags the preview or the view. Panning only
 * changes m_CameraOffset and zooming changes distance; LateUpdate turns both into the object's
 * position.
 */
#include "editor/area/EditorCamera.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/services/ResourcesLoader.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "core/ui/UiBind.h"
#include "economy/building/BuildingItem.h"
#include "editor/EditorPointer.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "map/camera/CameraBuilding.h"
#include "map/view/MapItem.h"

using engine::Input;

namespace {

// Where a tile's picture stands at depth z.
engine::Vec3 TileAt(Dot t, float z) {
  engine::Vec3 at = Dot::GetWorldPosByDot(t, false);
  at.z = z;
  return at;
}
float TileDepth(Dot t) { return t.WorldPosition().z; }

engine::PolygonCollider2D* PreviewCollider(engine::GameObject* preview) {
  return preview ? preview->GetComponentInChildren<engine::PolygonCollider2D>(true) : nullptr;
}

}  // namespace

// Null when there is no main camera or when it lacks this component, so callers test the result.
EditorCamera* EditorCamera::Main() {
  engine::Camera* cam = engine::Camera::main();
  return cam ? cam->gameObject()->GetComponent<EditorCamera>() : nullptr;
}

void EditorCamera::Configure(const nlohmann::json& s) {
  uibind::Read(s, "dotMeshGo", dotMeshName_);
  uibind::Read(s, "singleDotMeshGo", singleDotMeshGo);
  uibind::Read(s, "distance", distance);
  uibind::Read(s, "scaleFactor", scaleFactor);
  uibind::Read(s, "minDistance", minDistance);
  uibind::Read(s, "maxDistance", maxDistance);
}

// Finds the overlay by name while the reference is empty and then keeps it. The result can be
// null.
engine::GameObject* EditorCamera::Overlay() {
  if (!dotMeshGo && !dotMeshName_.empty()) dotMeshGo = engine::World::Find(dotMeshName_);
  return dotMeshGo.get();
}

void EditorCamera::Start() {
  Input::multiTouchEnabled = true;
  m_Camera = gameObject()->GetComponent<engine::Camera>();
  // The position set in the scene becomes the focus point, and LateUpdate subtracts distance from
  // its z: with z 0 and distance 10 the camera stands at z -10.
  m_CameraOffset = gameObject()->localPosition;
}

void EditorCamera::Update() {
  // Must come before the checks below: a press that grabs the preview sets onSelectModel here,
  // which stops the pan in the same frame.
  if (buildingMode) PlacementUpdate();
  if (!GameManager::alllowCameraMove) return;
  if (buildingMode && onSelectModel) return;
  if (editorinput::PointerOverUi()) return;
  // One wheel step at scaleFactor 1 takes distance from 10 to 9. minDistance must not exceed
  // maxDistance, as std::clamp requires.
  distance = std::clamp(distance - Input::mouseScrollDelta() * scaleFactor, minDistance, maxDistance);
  if (m_Camera) m_Camera->orthographicSize = distance;
  if (Input::GetMouseButtonDown(0)) {
    lastSingleTouchPosition = Input::mousePosition();
  } else if (Input::GetMouseButton(0)) {
    MoveCamera(Input::mousePosition());
  }
}

void EditorCamera::LateUpdate() {
  gameObject()->localPosition = {m_CameraOffset.x, m_CameraOffset.y, m_CameraOffset.z - distance};
}

void EditorCamera::MoveCamera(engine::Vec2 screen) {
  if (!m_Camera) return;
  const engine::Vec3 from = m_Camera->ScreenToWorldPoint({lastSingleTouchPosition.x, lastSingleTouchPosition.y, -10});
  const engine::Vec3 to = m_Camera->ScreenToWorldPoint({screen.x, screen.y, -10});
  // The focus moves against the drag, so the grabbed point stays under the pointer: a drag of one
  // world unit to the right moves the camera one unit to the left. Both points are converted
  // before LateUpdate moves the camera, so they refer to the same view.
  m_CameraOffset.x += from.x - to.x;
  m_CameraOffset.y += from.y - to.y;
  // Makes the next call measure only the movement since this one.
  lastSingleTouchPosition = screen;
}

void EditorCamera::ScaleCamera() {
  if (!m_Camera || Input::touchCount() < 2) return;
  const engine::Vec2 p1 = Input::GetTouch(0).position, p2 = Input::GetTouch(1).position;
  const auto gap = [](engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
  // Positive when the fingers have moved apart, which shrinks the view size and so zooms in. Gaps
  // of 100 and then 120 give 20; with scaleFactor 1 and a frame of 0.02 s the size drops by 0.4.
  const float change = gap(p1, p2) - gap(oldPosition1, oldPosition2);
  m_Camera->orthographicSize =
      std::clamp(m_Camera->orthographicSize - change * scaleFactor * engine::Time::deltaTime, minDistance, maxDistance);
  oldPosition1 = p1;
  oldPosition2 = p2;
}

void EditorCamera::DestroyMarkers() {
  for (const engine::ObjectRef& r : buildingGoPool)
    if (engine::GameObject* go = r.get()) engine::World::Destroy(go);
  buildingGoPool.clear();
}

void EditorCamera::TintPreview() {
  engine::GameObject* preview = currentPreGameObj.get();
  if (auto* item = preview ? preview->GetComponent<BuildingItem>() : nullptr) item->ColorCanSetIn(canSetIn);
}

// Runs each frame in building mode. A press on the preview's own collider starts the drag, later
// frames move the preview from tile to tile, and releasing the button ends the drag.
void EditorCamera::PlacementUpdate() {
  engine::GameObject* preview = currentPreGameObj.get();
  if (Input::GetMouseButton(0) && m_Camera) {
    const engine::RaycastHit2D hit = engine::Physics2D::RaycastScreen(*m_Camera, Input::mousePosition());
    const Dot tile = editorinput::PointerTile();
    if (hit && hit.collider->tag == "dot") {
      if (onSelectModel && preview) {
        DestroyMarkers();
        TintPreview();
        preview->SetPosition(TileAt(tile, -11));
        // Keeps the tile's own depth, not the -11 at which the preview is drawn.
        currentRayDot = TileAt(tile, TileDepth(tile));
      }
    } else if (hit && hit.collider->tag == "building") {
      auto* view = hit.gameObject()->GetComponentInParent<MapItem>();
      const bool placed = view && view->isSet;
      // A building that is already set cannot start a drag. Once a drag is running it no longer
      // blocks, and the preview moves onto it.
      if (!(placed && !onSelectModel) && preview) {
        // With its collider off, the preview no longer catches the ray, so the next frames can hit
        // the overlay tiles beneath it.
        if (auto* poly = PreviewCollider(preview)) poly->SetEnabled(false);
        DestroyMarkers();
        if (engine::GameObject* marker = engine::Templates::Instantiate(singleDotMeshGo)) {
          marker->SetPosition(TileAt(tile, -10));
          buildingGoPool.push_back(marker);
        }
        TintPreview();
        onSelectModel = true;
        engine::Vec3 p = hit.gameObject()->position();
        p.z -= 1;
        preview->SetPosition(p);
        currentRayDot = TileAt(tile, TileDepth(tile));
      }
    }
  }
  if (Input::GetMouseButtonUp(0) && preview) {
    // Switches the collider back on so that the preview can be grabbed again.
    if (auto* poly = PreviewCollider(preview)) poly->SetEnabled(true);
    onSelectModel = false;
  }
}

void EditorCamera::EnterBuildingMode(std::shared_ptr<MapBuildingData> d) {
  // A second choice while a preview is up replaces it.
  if (engine::GameObject* old = currentPreGameObj.get()) engine::World::Destroy(old);
  // Cleared at once, so that a null entry or a missing prefab below leaves no reference to the old
  // preview.
  currentPreGameObj = {};
  currentBuildingModeGo = std::move(d);
  if (engine::GameObject* overlay = Overlay()) overlay->SetActive(true);
  buildingMode = true;
  onSelectModel = false;
  GameManager::alllowCameraMove = true;
  // Stays off until ExitBuildingMode turns it on again, so every way out of the mode has to pass
  // through there.
  GameManager::AlllowBuildingClick(false);
  if (!currentBuildingModeGo) return;
  const Dot tile = Dot::GetMidScreenGameTile();
  currentRayDot = TileAt(tile, -10);
  if (auto prefab = ResourcesLoader::GetBuildingPrefab(currentBuildingModeGo->PrefabId)) {
    engine::GameObject* preview = engine::Templates::Instantiate(prefab, nullptr);
    preview->SetPosition(currentRayDot);
    if (engine::GameObject* bg = preview->Find("bg")) bg->SetActive(false);
    CameraBuilding::DrawPreviewPicture(*preview, *prefab);
    currentPreGameObj = preview;
  }
  canSetIn = true;
}

// The preview has to be destroyed first, because ExitBuildingMode clears the only reference kept
// here.
void EditorCamera::CancelBuilding() {
  if (engine::GameObject* preview = currentPreGameObj.get()) engine::World::Destroy(preview);
  ExitBuildingMode();
}

// Lets go of the preview without destroying it; a caller that wants it gone uses CancelBuilding.
void EditorCamera::ExitBuildingMode() {
  buildingMode = false;
  if (engine::GameObject* overlay = Overlay()) overlay->SetActive(false);
  currentPreGameObj = {};
  GameManager::AlllowBuildingClick(true);
  GameManager::alllowCameraMove = true;
  DestroyMarkers();
  currentBuildingModeGo = nullptr;
}

void EditorCamera::RotateCurrentBuilding() {
  isRotate = !isRotate;
  if (engine::GameObject* preview = currentPreGameObj.get()) preview->mirror = !preview->mirror;
}
