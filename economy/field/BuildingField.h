#pragma once
// The field's map view: the crop model of the recipe stands on the field while it grows and
// waits ("building2d/plant/" + the recipe's goods id, "_big" added on the large field).
#include <memory>

#include "economy/production/BuildingProduction.h"

class FieldData;

class BuildingField : public BuildingProduction {
 public:
  // The bound record as a field; null (logged) for any other record.
  std::shared_ptr<FieldData> FieldItemData();

  void PlantGo(const ProductionData& recipe) override;
  void PlantRefresh() override {}
};
