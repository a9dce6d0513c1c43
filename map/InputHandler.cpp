/*
 * Turns a short press of one finger into a tap on a map tile. Update follows the finger from its
 * beginning to its end, and Release filters the tap and routes it: to the map item there, or,
 * during a selection, to the callback set by EnterClickEvent. The routing uses the state copied in
 * LateUpdate, so a change made since then does not alter where the tap goes.
 */
#include "map/InputHandler.h"

#include "map/minimap/MipMapCamera.h"

#include "core/state/GameManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "map/MapManager.h"
#include "map/view/MapItem.h"

std::vector<std::function<void(Dot)>>& InputHandler::EventList() {
  static std::vector<std::function<void(Dot)>> list;
  return list;
}

void InputHandler::EnterClickEvent(std::function<void(Dot)> Call) {
  // Replaces the list, so a new selection silently ends the previous one's callback.
  EventList() = {std::move(Call)};
  ++selectionsBegun_;
  GameManager::AlllowBuildingClick(false);
}

void InputHandler::CloseClickEvent() {
  EventList() = {};
  GameManager::AlllowBuildingClick(true);
}

void InputHandler::ExecuteEvents(Dot pos) {
  // A callback may end the mode (and so replace the list) while the list is being called.
  const auto calls = EventList();
  for (const auto& call : calls)
    if (call) call(pos);
}

Dot InputHandler::TileAtScreen(engine::Vec2 screen) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return Dot::Default();
  engine::Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  return Dot::GetGamePosByWorldPos(w.x, w.y);
}

void InputHandler::Update() {
  const auto& touches = engine::Input::touches();
  if (!pressing_) {
    for (const engine::Touch& t : touches) {
      if (t.phase != engine::TouchPhase::Began) continue;
      pressing_ = true;
      finger_ = t.fingerId;
      touchTime = 0;
      break;
    }
    // The first frame only records the finger; others are ignored until this press is over.
    return;
  }
  const engine::Touch* mine = nullptr;
  for (const engine::Touch& t : touches)
    if (t.fingerId == finger_) mine = &t;
  // The finger left the list without an end being seen: the press is dropped and no tap follows.
  if (!mine) {
    pressing_ = false;
    return;
  }
  touchTime += engine::Time::deltaTime;
  if (mine->phase == engine::TouchPhase::Ended) {
    pressing_ = false;
    Release(mine->position);
  } else if (mine->phase == engine::TouchPhase::Canceled) {
    pressing_ = false;
  }
}

void InputHandler::LateUpdate() {
  gateBeforeUi_ = GameManager::AlllowBuildingClick();
  selectionsBeforeUi_ = selectionsBegun_;
}

void InputHandler::Release(engine::Vec2 screen) {
  if (touchTime >= kTapSeconds) return;
  if (engine::Input::touchCount() != 1) return;
  const Dot tile = TileAtScreen(screen);
  // The minimap counts as the HUD: what lies under it is not tapped.
  const bool overUi = engine::EventSystem::IsPointerOverUI(finger_) || MipMapCamera::Covers(screen);
  if (gateBeforeUi_) {
    if (overUi) return;
    MapItem* view = nullptr;
    if (MapManager::TryGetItem(tile, view)) view->TryClick();
    return;
  }
  if (overUi) {
    // A tap on the UI cancels the selection, unless one has begun since LateUpdate: with the count
    // at 3 then and 4 now, the new selection stays open.
    if (selectionsBegun_ == selectionsBeforeUi_) CloseClickEvent();
  } else {
    ExecuteEvents(tile);
  }
}
