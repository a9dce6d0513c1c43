/*
 * Turns touches and the wheel into a target point, m_CameraOffset, and lets the camera glide after
 * it. Update first asks CameraBuilding, during placement, whether the camera may react to input,
 * then pans or zooms. Target changes from panning, zooming and MoveTo pass through Clamped, whose
 * margin grows with the zoom. LateUpdate closes the gap to Goal() whether or not input is allowed.
 * Entering, confirming and cancelling a placement go through this class, so that its flags change
 * together with CameraBuilding's state.
 */
#include "map/camera/CameraMove.h"

#include <nlohmann/json.hpp>

#include "core/grid/Dot.h"
#include "core/rules/DramaConfig.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "core/state/PlayerData.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "map/camera/CameraBuilding.h"

namespace {

// The target stays inside [lo, hi]; when the view is wider than the box on this axis the
// range is empty and the target sits on the box's centre instead.
float ClampBox(float v, float lo, float hi) {
  if (lo > hi) return (lo + hi) / 2;
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

// Goal() subtracts distance from this, so with the default 10 the camera settles at z -110.
constexpr float kTargetZ = -100;

void ReadFloat(const nlohmann::json& s, const char* key, float& out) {
  if (auto it = s.find(key); it != s.end() && it->is_number()) out = it->get<float>();
}

}  // namespace

void CameraMove::Configure(const nlohmann::json& s) {
  ReadFloat(s, "cameraDamp", cameraDamp);
  ReadFloat(s, "distance", distance);
  ReadFloat(s, "scaleFactor", scaleFactor);
  ReadFloat(s, "minDistance", minDistance);
  ReadFloat(s, "maxDistance", maxDistance);
  ReadFloat(s, "wheelFactor", wheelFactor);
}

CameraMove* CameraMove::Main() {
  engine::Camera* cam = engine::Camera::main();
  return cam ? cam->GetComponent<CameraMove>() : nullptr;
}

void CameraMove::Start() {
  engine::Input::multiTouchEnabled = true;
  m_Camera = GetComponent<engine::Camera>();
  engine::Vec3 p = gameObject()->position();
  // Adding distance here cancels the subtraction in Goal(): a camera at z -110 gets a target at
  // -100 and a goal of -110, so it does not drift at the start.
  m_CameraOffset = {p.x, p.y, p.z + distance};
  // Without a loaded game or a scenario row the box keeps its defaults of -100 to 100.
  if (!GameManager::pdata) return;
  auto row = KivaConfigReader::DramaConfig::Find(std::string(GameManager::pdata->CurrentDramaId));
  if (!row) return;
  xMin = static_cast<float>(row->CameraXMin);
  xMax = static_cast<float>(row->CameraXMax);
  zMin = static_cast<float>(row->CameraZMin);
  zMax = static_cast<float>(row->CameraZMax);
}

// Proportional to the zoom: size 4 gives 6.6 and size 10 gives 16.5.
float CameraMove::Margin() const { return (m_Camera ? m_Camera->orthographicSize : 5.0f) * 1.65f; }

// At size 10 a box from -100 to 100 leaves the target -83.5 to 83.5. At size 5 a box from 0 to 10
// would give 8.25 to 1.75, an empty range, so the target sits at 5.
engine::Vec3 CameraMove::Clamped(engine::Vec3 p) const {
  const float k = Margin();
  return {ClampBox(p.x, xMin + k, xMax - k), ClampBox(p.y, zMin + k, zMax - k), kTargetZ};
}

void CameraMove::MoveTo(engine::Vec3 pos) {
  // A caller may come before Start has run, and the margin needs the camera's real size.
  if (!m_Camera) m_Camera = GetComponent<engine::Camera>();
  m_CameraOffset = Clamped(pos);
  FocusAt(pos.x, pos.y);
}

void CameraMove::SnapTo(engine::Vec3 pos) {
  MoveTo(pos);
  gameObject()->SetPosition(Goal());
}

// The focus is written only when it differs, because panning calls this on every move.
void CameraMove::FocusAt(float x, float y) {
  Dot tile = Dot::GetGamePosByWorldPos(x, y);
  auto totem = GameManager::GetBelongTotemRecord(tile);
  if (totem) {
    if (totem->Mid != GameManager::CurrentCameraFocusTotemMid()) GameManager::CurrentCameraFocusTotemMid(totem->Mid);
  } else if (GameManager::CurrentCameraFocusTotemMid() != -1) {
    GameManager::CurrentCameraFocusTotemMid(-1);
  }
}

void CameraMove::Update() {
  // Must run before the gate below, so that grabbing or releasing the preview counts in the same
  // frame.
  if (IsBuildingMode && BuildingCamera) ExecuteThisCameraFunction = BuildingCamera->DoUpdate();
  if (!GameManager::alllowCameraMove || !ExecuteThisCameraFunction) return;

  // The desktop's wheel zooms like a pinch, within the same limits; a wheel over the UI
  // belongs to the UI (a scrolled list).
  if (const float wheel = engine::Input::mouseScrollDelta(); wheel != 0 && m_Camera &&
      !engine::EventSystem::IsPointerOverUI(engine::Input::mousePosition()))
    Zoom(m_Camera->orthographicSize - wheel * wheelFactor);

  const auto& touches = engine::Input::touches();
  if (touches.empty()) return;
  if (touches.size() == 1) {
    const engine::Touch& t = touches[0];
    // After a pinch the last single position is stale. Without a new anchor the first pan would
    // jump by the whole distance between the two.
    if (t.phase == engine::TouchPhase::Began || !m_IsSingleFinger) {
      Moving = true;
      lastSingleTouchPosition = t.position;
    }
    if (t.phase == engine::TouchPhase::Moved) Pan(t.position);
    if (t.phase == engine::TouchPhase::Ended) Moving = false;
    m_IsSingleFinger = true;
  } else if (touches.size() == 2) {
    const engine::Touch& t1 = touches[0];
    const engine::Touch& t2 = touches[1];
    // A finger that has just come down has no earlier position to measure from.
    if (m_IsSingleFinger || t1.phase == engine::TouchPhase::Began || t2.phase == engine::TouchPhase::Began) {
      oldPosition1 = t1.position;
      oldPosition2 = t2.position;
    }
    if (t1.phase == engine::TouchPhase::Moved || t2.phase == engine::TouchPhase::Moved) Pinch(t1.position, t2.position);
    // Makes the next one-finger frame set a new anchor.
    m_IsSingleFinger = false;
  }
}

// Moves the target against the finger, so the ground seems to stick to it: a finger going from
// world x 3 to 5 shifts the target by -2. Both points are converted through the same camera in the
// same call, so the camera's own glide does not enter the difference.
void CameraMove::Pan(engine::Vec2 p) {
  if (!Moving || !m_Camera) return;
  engine::Vec3 a = m_Camera->ScreenToWorldPoint({lastSingleTouchPosition.x, lastSingleTouchPosition.y, -100});
  engine::Vec3 b = m_Camera->ScreenToWorldPoint({p.x, p.y, -100});
  m_CameraOffset = Clamped(m_CameraOffset + (a - b));
  lastSingleTouchPosition = p;
  FocusAt(m_CameraOffset.x, m_CameraOffset.y);
}

void CameraMove::Pinch(engine::Vec2 p1, engine::Vec2 p2) {
  if (!m_Camera) return;
  const float d1 = (p1 - p2).Length();
  const float d0 = (oldPosition1 - oldPosition2).Length();
  oldPosition1 = p1;
  oldPosition2 = p2;
  // Spreading the fingers shrinks the size and so zooms in: 100 pixels more at factor 0.5 in a
  // 0.02-second frame take 1 off, from 7 to 6.
  Zoom(m_Camera->orthographicSize - (d1 - d0) * scaleFactor * engine::Time::deltaTime);
}

// Callers check m_Camera first. The target is clamped again because the margin changes with the
// size: going from 4 to 10 pulls a target at x 93.4 back to 83.5 in the default box.
void CameraMove::Zoom(float size) {
  if (size < minDistance) size = minDistance;
  if (size > maxDistance) size = maxDistance;
  m_Camera->orthographicSize = size;
  m_CameraOffset = Clamped(m_CameraOffset);
}

void CameraMove::LateUpdate() {
  const engine::Vec3 goal = Goal();
  const engine::Vec3 pos = gameObject()->position();
  if (pos == goal) return;
  // Covers a share of the remaining way: damp 20 in a 0.02-second frame gives 0.4, so a gap of 10
  // shrinks to 6. From 0.05 seconds on the share is held at 1, which prevents overshooting.
  gameObject()->SetPosition(pos + (goal - pos) * engine::Clamp01(cameraDamp * engine::Time::deltaTime));
}

// ---- Placement mode

CameraBuilding* CameraMove::Building() {
  // A component already on the camera, with its own settings, is preferred to a new one with
  // defaults.
  if (!BuildingCamera) BuildingCamera = GetComponent<CameraBuilding>();
  if (!BuildingCamera) BuildingCamera = gameObject()->AddComponent<CameraBuilding>();
  return BuildingCamera;
}

void CameraMove::EnterBuildingMode(std::shared_ptr<MapBuildingData> d, std::string hoid) {
  CameraBuilding* mode = Building();
  // Copied before hoid is moved into CameraBuilding below; SureBuildingMode needs it again to put
  // the hero in.
  heroOnlyId = hoid;
  IsBuildingMode = true;
  ExecuteThisCameraFunction = true;
  GameManager::alllowCameraMove = true;
  GameManager::AlllowBuildingClick(false);
  mode->SetEnabled(true);
  mode->EnterBuildingMode(std::move(d), std::move(hoid));
}

bool CameraMove::SureBuildingMode() {
  if (!IsBuildingMode || !BuildingCamera) return false;
  std::shared_ptr<MapBuildingData> building;
  if (!BuildingCamera->SureBuildingMode(building)) return false;
  // The hero goes in after the building is filed, when its Mid and tile are set.
  if (building && heroOnlyId != "null") building->PutHeroIn(heroOnlyId);
  IsBuildingMode = false;
  // DoUpdate no longer runs to refresh this flag, so it is opened here by hand.
  ExecuteThisCameraFunction = true;
  BuildingCamera->SetEnabled(false);
  return true;
}

void CameraMove::CancelBuilding() {
  IsBuildingMode = false;
  ExecuteThisCameraFunction = true;
  if (!BuildingCamera) return;
  BuildingCamera->SetEnabled(false);
  BuildingCamera->CancelBuilding();
}
