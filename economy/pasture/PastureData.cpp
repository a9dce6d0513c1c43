/*
 * Adds an event report for the player's pastures in front of the shared collection of finished
 * work.
 */
#include "economy/pasture/PastureData.h"

#include "core/state/StateHooks.h"

bool PastureData::ExecuteGetWorkBack(std::vector<SingleReward>& getRes) {
  if (IsPlayerItem()) {
    // The goods id is read before the base collection runs, and is empty without a recipe.
    StateHooks::addPlayerEvent("pastureworkback", 1, currentProduction ? std::string(currentProduction->GoodsId) : "");
  }
  return ProductionBuildingData::ExecuteGetWorkBack(getRes);
}
