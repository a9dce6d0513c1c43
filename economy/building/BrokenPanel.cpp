#include "economy/building/BrokenPanel.h"

#include <string>

#include "core/rules/Const.h"
#include "core/ui/UiBind.h"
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
    fixBtn->onClick.RemoveAllListeners();
    fixBtn->onClick.AddListener([this, d] { StartFix(d); });
  }
}

void BrokenPanel::StartFix(const std::shared_ptr<MapBuildingData>& md) {
  // The view's own starter only forwards to the record's, which draws the view again.
  if (md) md->StartBuilding();
  Close();
}
