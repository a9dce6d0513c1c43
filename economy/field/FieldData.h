#pragma once
#include <memory>
#include <string>
#include <utility>

#include "economy/production/ProductionBuildingData.h"
#include "engine/serial/Saved.h"

// A field: grows crops from the plant catalogue; its food option stores the harvest as food.
class FieldData : public ProductionBuildingData {
 public:
  KIVA_SAVED(FieldData);

  FieldData() = default;
  FieldData(std::string prefabId, int mid) : ProductionBuildingData(std::move(prefabId), mid) {}

  // The production's finish, then "fieldworkback" for the player's field.
  void FilishWorking() override;

  template <class V>
  void Members(V& v) {
    v.template Base<ProductionBuildingData>(*this);
  }
};
