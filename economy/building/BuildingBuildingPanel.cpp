/*
 * Supplies the construction variant of the progress screen with its time text and its running
 * check.
 */
#include "economy/building/BuildingBuildingPanel.h"

#include <string>

#include "core/ui/PanelHooks.h"
#include "engine/ui/Text.h"
#include "map/view/MapItem.h"

namespace {

bool ViewShowsConstruction(int mid) {
  // A missing hook, view or building record counts as not under construction.
  if (!PanelHooks::GetBuildingItem) return false;
  auto* view = dynamic_cast<MapItem*>(PanelHooks::GetBuildingItem(mid));
  auto shown = view ? std::dynamic_pointer_cast<MapBuildingData>(view->data) : nullptr;
  return shown && shown->State == BuildingState::Building;
}

}  // namespace

void BuildingBuildingPanel::ShowTime(const MapBuildingData& d) {
  if (lastTime) lastTime->text = "剩余时间:" + std::to_string(d.FinishTime);
}

// Returns the function itself, so the caller can repeat the check with a building's id.
BuildingProgressPanel::RunningCheck BuildingBuildingPanel::StillRunning() const { return ViewShowsConstruction; }
