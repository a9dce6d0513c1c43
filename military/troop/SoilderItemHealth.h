#pragma once
// A troop's health view: unlike a building's, its bar is shown at any hit points, with the
// colour of the troop's state.
//
// Template settings: {"type": "SoilderItemHealth", "barUI": "hpBar"} (the object carrying the
// SoilderItemUI).
#include <memory>

#include "map/view/MapItemHealth.h"

class SoilderItemData;
class SoilderItemUI;

class SoilderItemHealth : public MapItemHealth {
 public:
  // The bar's colour states.
  static constexpr int kMayAct = unitbar::kMayAct;
  static constexpr int kActed = unitbar::kActed;
  static constexpr int kEnemy = unitbar::kEnemy;

  // Keeps the record and shows it on the bar, whatever the hit points.
  void Refresh(const std::shared_ptr<HealthData>& d) override;
  // The same, then the colour by state (kMayAct, kActed, kEnemy; others keep the colours).
  void Refresh(const std::shared_ptr<HealthData>& d, int state);
  // The record's health in the state its tribe and its turn give: another tribe's troop, an
  // own troop that has acted this round, or one that may still act.
  void Refresh(SoilderItemData& troop);
  static int StateOf(SoilderItemData& troop);

  SoilderItemUI* TroopBar() const;
};
