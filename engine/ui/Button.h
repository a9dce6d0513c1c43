#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Runs its click listeners when pressed and released over it while interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
