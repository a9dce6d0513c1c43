/*
 * Shows a ruined building and restarts its construction on request. Refresh binds the button to
 * the record it was given, and StartFix goes through the map view when there is one.
 */
#include "economy/building/BrokenPanel.h"

#include <string>

#include "core/rules/Const.h"
#include "core/ui/UiBind.h"
#include "economy/building/BuildingItem.h"
#include "economy/building/BuildingPanelArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void BrokenPanel::Awake() {
  PanelBase::Awake();
  engine::GameObject* root = gameObject();
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  introduction = uibind::Component<engine::Text>(root, "introduction");
  img = uibind::Component<engine::Image>(root, "img");
  fixBtn = uibind::Component<engine::Button>(root, "fixBtn");
}

void BrokenPanel::Refresh(const std::any& data) {
  auto d = buildingscreens::RecordOf(data);
  if (!d) return;
  if (nameTxt) nameTxt->text = d->Name();
  if (introduction) introduction->text = d->Introduction();
  if (img) img->sprite = std::string(Const::buildingIconPath) + d->PrefabId;
  if (fixBtn) {
    // Otherwise a refresh for another building would leave the earlier one's repair on the button
    // too.
    fixBtn->onClick.RemoveAllListeners();
    // The lambda holds its own shared pointer, so the record stays alive while the button can be
    // pressed.
    fixBtn->onClick.AddListener([this, d] { StartFix(d); });
  }
}

void BrokenPanel::StartFix(const std::shared_ptr<MapBuildingData>& md) {
  // Through the live view, so that a kind may add its own steps; without one the record's
  // starter does the same.
  if (md) {
    // The cast also gives null when the view is not a BuildingItem.
    if (auto* view = dynamic_cast<BuildingItem*>(Item(md->Mid))) {
      view->StartBuilding();
    } else {
      md->StartBuilding();
    }
  }
  Close();
}
