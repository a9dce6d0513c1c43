#pragma once
// The pasture's map view: a production view without a product model.
#include <memory>

#include "economy/production/BuildingProduction.h"

class PastureData;

class BuildingAnimalHouse : public BuildingProduction {
 public:
  // The bound record as a pasture; null (logged "Animal错误:") for any other record.
  std::shared_ptr<PastureData> PastureItemData();

  void PlantGo(const ProductionData& /*recipe*/) override {}
  void PlantRefresh() override {}
};
