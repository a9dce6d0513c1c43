#pragma once
// On a scrollable UI list: while the list is dragged the map camera does not pan under it.
//
// Template: {"type": "UI_allowCameraMove"} on the list's object (beside its scroll component).
#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"

class UI_allowCameraMove : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
 public:
  void OnBeginDrag(const engine::PointerEventData& e) override;
  void OnEndDrag(const engine::PointerEventData& e) override;
};
