#pragma once
// The map's movement rules as the path search asks for them: the step tests of MapManager and
// the barracks a troop came from, over the game state's half of the rules.
#include "core/grid/PathRules.h"

class MapPathRules : public KivaAstar::StatePathRules {
 public:
  bool CanSoilderGo(const Dot& from, const Dot& to, KivaAstar::PathPackage& package) override;
  bool CanTransporterGo(const Dot& from, const Dot& to, KivaAstar::PathPackage& package) override;
  bool CanMovementGo(const Dot& to, KivaAstar::PathPackage& package) override;
  int BelongSoilderHouseMid(const MapItemData& soilder) override;

  // Installs these rules into the path search.
  static void Install();
};
