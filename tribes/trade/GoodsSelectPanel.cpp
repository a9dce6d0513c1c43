/*
 * Handles the act-kind picker's own part, the ok button, on top of the shared goods frame.
 */
#include "tribes/trade/GoodsSelectPanel.h"

#include "core/state/GameManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Button.h"

void GoodsSelectPanel::Awake() {
  GoodsPickerBase::Awake();
  okBtn = uibind::Component<engine::Button>(gameObject(), "okBtn");
}

void GoodsSelectPanel::TakeArgument(const std::any& data) {
  // The pointer form of any_cast gives null on another type instead of throwing.
  if (const auto* t = std::any_cast<InteractType>(&data)) interactType = *t;
}

void GoodsSelectPanel::RefreshRest() {
  if (!okBtn) return;
  okBtn->onClick.RemoveAllListeners();
  okBtn->onClick.AddListener([this] { Sure(); });
}

void GoodsSelectPanel::Sure() {
  if (interactType != InteractType::Import) return;
  UIManager::ShowPanel(PanelName::HeroSelectPanel, std::any(), false);
  // Replaces any callback left by another dialog, such as a plunder hero place.
  GameManager::bridgeCallback = [] {};
}
