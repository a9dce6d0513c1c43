#pragma once
// The book house's map view: a production view without a product model.
#include "economy/production/BuildingProduction.h"

class BuildingBookHouse : public BuildingProduction {
 public:
  void PlantGo(const ProductionData& /*recipe*/) override {}
  void PlantRefresh() override {}
};
