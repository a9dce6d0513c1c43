#pragma once
// The weapon house's map view: a production view without a product model.
#include <memory>

#include "economy/production/BuildingProduction.h"

class WeaponHouseData;

class BuildingWeaponHouse : public BuildingProduction {
 public:
  // The bound record as a weapon house; null (logged) for any other record.
  std::shared_ptr<WeaponHouseData> WeaponHouseItemData();

  void PlantGo(const ProductionData& /*recipe*/) override {}
  void PlantRefresh() override {}
};
