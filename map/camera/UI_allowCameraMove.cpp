/*
 * Shuts the shared gate that CameraMove::Update checks when a drag begins, and reopens it when the
 * drag ends.
 */
#include "map/camera/UI_allowCameraMove.h"

#include "core/state/GameManager.h"

void UI_allowCameraMove::OnBeginDrag(const engine::PointerEventData&) { GameManager::alllowCameraMove = false; }

void UI_allowCameraMove::OnEndDrag(const engine::PointerEventData&) { GameManager::alllowCameraMove = true; }
