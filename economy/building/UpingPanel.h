#pragma once
// The upgrade progress screen, opened by a tap on the player's building under upgrade: rounds
// done of rounds in all with a bar, the building's name and picture, and the finish-at-once
// button. A hero's saving shows as rounds already done.
//
// Template "PanelPrefabs/UpingPanel" ({"type": "UpingPanel", ...}): the progress screen's parts
// (BuildingProgressPanel.h) and "bar", a filled image.
#include "economy/building/BuildingProgressPanel.h"

class UpingPanel : public BuildingProgressPanel {
 public:
  engine::Image* bar = nullptr;

  void Awake() override;

  // The share of the upgrade done: 1 - FinishTime / TargetTime, 0 to 1 (0 without a target).
  static float DoneShare(const MapBuildingData& d);

 protected:
  // (TargetTime - FinishTime) + "/" + TargetTime + "(周)", and the bar.
  void ShowTime(const MapBuildingData& d) override;
  const char* AdTitle() const override { return "立即建成"; }
  // The live record is still under upgrade.
  RunningCheck StillRunning() const override;
};
