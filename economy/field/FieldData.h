#pragma once
#include <memory>
#include <string>
#include <utility>

#include "economy/production/ProductionBuildingData.h"
#include "engine/serial/Saved.h"

// A field.
class FieldData : public ProductionBuildingData {
 public:
  KIVA_SAVED(FieldData);

  FieldData() = default;
  FieldData(std::string prefabId, int mid) : ProductionBuildingData(std::move(prefabId), mid) {}

  template <class V>
  void Members(V& v) {
    v.template Base<ProductionBuildingData>(*this);
  }
};
