/*
 * Shows the days left and the name of the building record it is given; an argument without a
 * record leaves both texts as they were.
 */
#include "economy/building/CrashingPanel.h"

#include <string>

#include "core/ui/UiBind.h"
#include "economy/building/BuildingPanelArgs.h"
#include "engine/ui/Text.h"

void CrashingPanel::Awake() {
  PanelBase::Awake();
  lastTime = uibind::Component<engine::Text>(gameObject(), "lastTime");
  nameTxt = uibind::Component<engine::Text>(gameObject(), "nameTxt");
}

void CrashingPanel::Refresh(const std::any& data) {
  auto d = buildingscreens::RecordOf(data);
  if (!d) return;
  // FinishTime is printed as it stands, as a count of days.
  if (lastTime) lastTime->text = "剩余天数:" + std::to_string(d->FinishTime);
  if (nameTxt) nameTxt->text = d->Name();
}
