/*
 * Shows the overlay groups that match a building's state. Refresh stores the record, hides all
 * groups and calls the virtual operation for the state, which a derived kind may override. Part
 * names come from the template and are resolved once, in Bind.
 */
#include "economy/building/Building2dUi.h"

#include <nlohmann/json.hpp>

#include "core/rules/Const.h"
#include "core/services/Util.h"
#include "core/state/MapBuildingData.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void Building2dUi::Configure(const nlohmann::json& s) {
  // Settings that are not strings cannot be part names and are skipped, as is the type key.
  for (auto it = s.begin(); it != s.end(); ++it)
    if (it.key() != "type" && it->is_string()) names_[it.key()] = it->get<std::string>();
}

void Building2dUi::Awake() { Bind(); }

engine::GameObject* Building2dUi::Part(const std::string& key) const {
  auto it = names_.find(key);
  // A key the template does not rename is looked up under its own name.
  return uibind::Object(gameObject(), it != names_.end() ? it->second : key);
}

void Building2dUi::Bind() {
  if (bound_) return;
  bound_ = true;
  buildingAndUpingGo = Part("buildingAndUpingGo");
  filishBuildingAndUpingGo = Part("filishBuildingAndUpingGo");
  workingGo = Part("workingGo");
  filishWorking = Part("filishWorking");
  highlightGo = Part("highlightGo");
  buildingAndUpProgressBar = PartComponent<engine::Image>("buildingAndUpProgressBar");
  buildProgressTxt = PartComponent<engine::Text>("buildProgressTxt");
  targetBuildingImg = PartComponent<engine::Image>("targetBuildingImg");
  // Runs last, so a derived kind can rely on the common parts having been looked up already.
  BindOwnParts();
}

void Building2dUi::HideAll() {
  Bind();
  SetShown(buildingAndUpingGo, false);
  SetShown(workingGo, false);
  SetShown(filishWorking, false);
  SetShown(filishBuildingAndUpingGo, false);
  SetShown(highlightGo, false);
}

void Building2dUi::Refresh(const std::shared_ptr<MapBuildingData>& md) {
  Bind();
  data = md;
  // Hiding comes first so that the group of the previous state does not stay visible beside the
  // new one. A null record therefore leaves the overlay blank.
  HideAll();
  if (!md) return;
  switch (md->State) {
    case BuildingState::Idle: Idle(); break;
    case BuildingState::Building: Building(); break;
    case BuildingState::FilishBuilding: FilishBuilding(); break;
    case BuildingState::Uping: Uping(); break;
    case BuildingState::FilishUping: FilishUping(); break;
    case BuildingState::Working: Working(); break;
    case BuildingState::FilishSth: FilishWorking(); break;
    case BuildingState::Crashing: Crashing(); break;
    // These two states show nothing, so the overlay stays hidden.
    case BuildingState::FinishCrash:
    case BuildingState::Broken: break;
  }
}

namespace {

// FinishTime / TargetTime; a state without time counts as done.
float TimeShare(const MapBuildingData& d) {
  // Avoids dividing by zero. The share 0 gives a full construction bar and an empty upgrade bar.
  if (d.TargetTime == 0) return 0;
  // FinishTime is the time left: 30 of 120 gives 0.25, so a construction bar stands at 0.75 and an
  // upgrade bar at 0.25.
  return static_cast<float>(d.FinishTime) / static_cast<float>(d.TargetTime);
}

}  // namespace

void Building2dUi::ShowProgress(float fill, const std::string& picture) {
  SetShown(buildingAndUpingGo, true);
  if (buildingAndUpProgressBar) buildingAndUpProgressBar->fillAmount = fill;
  // Reads data without a check, so it must be called with a record set, as Refresh ensures.
  if (buildProgressTxt) buildProgressTxt->text = Util::GetTimeStr(data->FinishTime);
  if (targetBuildingImg) targetBuildingImg->sprite = std::string(Const::iconPath) + picture;
}

// The construction bar fills as the work advances.
void Building2dUi::Building() { ShowProgress(1 - TimeShare(*data), "building"); }

void Building2dUi::FilishBuilding() { SetShown(filishBuildingAndUpingGo, true); }

// The upgrade bar empties as the work advances (the upgrade screen's bar fills): intended.
void Building2dUi::Uping() { ShowProgress(TimeShare(*data), "uping"); }

void Building2dUi::FilishUping() { SetShown(filishBuildingAndUpingGo, true); }
