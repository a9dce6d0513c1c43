/*
 * Picks a troop's bar colour from its owner and its acted flag, then shows the health record and
 * paints the bar.
 */
#include "military/troop/SoilderItemHealth.h"

#include "military/troop/SoilderItemData.h"
#include "military/troop/SoilderItemUI.h"

SoilderItemUI* SoilderItemHealth::TroopBar() const { return dynamic_cast<SoilderItemUI*>(barUI); }

void SoilderItemHealth::Refresh(const std::shared_ptr<HealthData>& d) {
  ShowAlways(d);
}

void SoilderItemHealth::Refresh(const std::shared_ptr<HealthData>& d, int state) {
  Refresh(d);
  unitbar::Paint(TroopBar(), state);
}

int SoilderItemHealth::StateOf(SoilderItemData& troop) {
  // Ownership is tested first, so a rival troop stays in the enemy colour even after it has acted.
  if (troop.IsAI()) return kEnemy;
  return troop._activeDone ? kActed : kMayAct;
}

void SoilderItemHealth::Refresh(SoilderItemData& troop) { Refresh(troop.Health, StateOf(troop)); }
