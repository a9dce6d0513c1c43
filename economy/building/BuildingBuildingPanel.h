#pragma once
// The construction screen, opened by a tap on the player's building under construction: the
// rounds left, the building's name and picture, and the finish-at-once button.
//
// Template "PanelPrefabs/BuildingBuildingPanel" ({"type": "BuildingBuildingPanel", ...}); its
// parts as for every progress screen (BuildingProgressPanel.h).
#include "economy/building/BuildingProgressPanel.h"

class BuildingBuildingPanel : public BuildingProgressPanel {
 protected:
  // "剩余时间:" and the rounds left.
  void ShowTime(const MapBuildingData& d) override;
  const char* AdTitle() const override { return "立即完成"; }
  // The building's live view still shows a record under construction.
  RunningCheck StillRunning() const override;
};
