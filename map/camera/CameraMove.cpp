#include "map/camera/CameraMove.h"

#include <nlohmann/json.hpp>

#include "core/grid/Dot.h"
#include "core/rules/DramaConfig.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace {

// Clamp as the game has always done it: below the low end gives the low end, otherwise above
// the high end gives the high end (a box narrower than the view keeps the low end).
float ClampBox(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

constexpr float kTargetZ = -100;

}  // namespace

void CameraMove::Configure(const nlohmann::json& s) {
  if (auto it = s.find("cameraDamp"); it != s.end() && it->is_number()) cameraDamp = it->get<float>();
  if (auto it = s.find("distance"); it != s.end() && it->is_number()) distance = it->get<float>();
}

void CameraMove::Start() {
  engine::Input::multiTouchEnabled = true;
  m_Camera = GetComponent<engine::Camera>();
  engine::Vec3 p = gameObject()->position();
  m_CameraOffset = {p.x, p.y, p.z + distance};
  if (!GameManager::pdata) return;
  auto row = KivaConfigReader::DramaConfig::Find(std::string(GameManager::pdata->CurrentDramaId));
  if (!row) return;
  xMin = static_cast<float>(row->CameraXMin);
  xMax = static_cast<float>(row->CameraXMax);
  zMin = static_cast<float>(row->CameraZMin);
  zMax = static_cast<float>(row->CameraZMax);
}

float CameraMove::Margin() const { return (m_Camera ? m_Camera->orthographicSize : 5.0f) * 1.65f; }

engine::Vec3 CameraMove::Clamped(engine::Vec3 p) const {
  const float k = Margin();
  return {ClampBox(p.x, xMin + k, xMax - k), ClampBox(p.y, zMin + k, zMax - k), kTargetZ};
}

void CameraMove::MoveTo(engine::Vec3 pos) {
  if (!m_Camera) m_Camera = GetComponent<engine::Camera>();
  m_CameraOffset = Clamped(pos);
  FocusAt(pos.x, pos.y);
}

void CameraMove::SnapTo(engine::Vec3 pos) {
  MoveTo(pos);
  gameObject()->SetPosition(Goal());
}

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
  if (!GameManager::alllowCameraMove) return;
  const auto& touches = engine::Input::touches();
  if (touches.size() != 1) {
    if (touches.size() >= 2) m_IsSingleFinger = false;
    return;
  }
  const engine::Touch& t = touches[0];
  if (t.phase == engine::TouchPhase::Began || !m_IsSingleFinger) {
    Moving = true;
    lastSingleTouchPosition = t.position;
  }
  if (t.phase == engine::TouchPhase::Moved) Pan(t.position);
  if (t.phase == engine::TouchPhase::Ended) Moving = false;
  m_IsSingleFinger = true;
}

void CameraMove::Pan(engine::Vec2 p) {
  if (!Moving || !m_Camera) return;
  engine::Vec3 a = m_Camera->ScreenToWorldPoint({lastSingleTouchPosition.x, lastSingleTouchPosition.y, -100});
  engine::Vec3 b = m_Camera->ScreenToWorldPoint({p.x, p.y, -100});
  m_CameraOffset = Clamped(m_CameraOffset + (a - b));
  lastSingleTouchPosition = p;
  FocusAt(m_CameraOffset.x, m_CameraOffset.y);
}

void CameraMove::LateUpdate() {
  const engine::Vec3 goal = Goal();
  const engine::Vec3 pos = gameObject()->position();
  if (pos == goal) return;
  gameObject()->SetPosition(pos + (goal - pos) * engine::Clamp01(cameraDamp * engine::Time::deltaTime));
}
