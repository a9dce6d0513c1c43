/*
 * Adds no state to a production building's record, so saving covers just the base members; the
 * distinct type is what the iron house's casts test for.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "economy/production/ProductionBuildingData.h"
#include "engine/serial/Saved.h"

// An iron house.
class IronHouseData : public ProductionBuildingData {
 public:
  KIVA_SAVED(IronHouseData);

  IronHouseData() = default;
  IronHouseData(std::string prefabId, int mid) : ProductionBuildingData(std::move(prefabId), mid) {}

  template <class V>
  void Members(V& v) {
    v.template Base<ProductionBuildingData>(*this);
  }
};
