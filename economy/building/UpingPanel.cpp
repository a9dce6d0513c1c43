/*
 * Draws an upgrade's progress as text and as a bar from FinishTime, the rounds left, and
 * TargetTime, the rounds in all.
 */
#include "economy/building/UpingPanel.h"

#include <algorithm>
#include <string>

#include "core/state/GameManager.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Looks the record up by id on each call, so a building that is gone or has left Uping counts as
// stopped.
bool StillUping(int mid) {
  auto live = GameManager::GetItemData<MapBuildingData>(mid);
  return live && live->State == BuildingState::Uping;
}

}  // namespace

void UpingPanel::Awake() {
  BuildingProgressPanel::Awake();
  bar = uibind::Component<engine::Image>(gameObject(), "bar");
}

float UpingPanel::DoneShare(const MapBuildingData& d) {
  if (d.TargetTime <= 0) return 0.0f;
  // With 2 rounds left of 8 the share is 1 - 2/8 = 0.75; the check above keeps the division off
  // zero.
  const float share = 1.0f - static_cast<float>(d.FinishTime) / static_cast<float>(d.TargetTime);
  return std::clamp(share, 0.0f, 1.0f);
}

void UpingPanel::ShowTime(const MapBuildingData& d) {
  if (lastTime)
    lastTime->text = std::to_string(d.TargetTime - d.FinishTime) + "/" + std::to_string(d.TargetTime) + "(周)";
  if (bar) bar->fillAmount = DoneShare(d);
}

BuildingProgressPanel::RunningCheck UpingPanel::StillRunning() const { return StillUping; }
