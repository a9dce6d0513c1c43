/*
 * Adds a player event to the finish of a field's work.
 */
#include "economy/field/FieldData.h"

#include "core/state/StateHooks.h"

void FieldData::FilishWorking() {
  ProductionBuildingData::FilishWorking();
  if (IsPlayerItem()) StateHooks::addPlayerEvent("fieldworkback", 1, "0");
}
