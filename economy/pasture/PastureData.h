#pragma once
#include <memory>
#include <string>
#include <utility>

#include "economy/production/ProductionBuildingData.h"
#include "engine/serial/Saved.h"

// A pasture.
class PastureData : public ProductionBuildingData {
 public:
  KIVA_SAVED(PastureData);

  PastureData() = default;
  PastureData(std::string prefabId, int mid) : ProductionBuildingData(std::move(prefabId), mid) {}

  template <class V>
  void Members(V& v) {
    v.template Base<ProductionBuildingData>(*this);
  }
};
