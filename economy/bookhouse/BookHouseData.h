#pragma once
#include <memory>
#include <string>
#include <utility>

#include "economy/production/ProductionBuildingData.h"
#include "engine/serial/Saved.h"

// A book house.
class BookHouseData : public ProductionBuildingData {
 public:
  KIVA_SAVED(BookHouseData);

  BookHouseData() = default;
  BookHouseData(std::string prefabId, int mid) : ProductionBuildingData(std::move(prefabId), mid) {}

  template <class V>
  void Members(V& v) {
    v.template Base<ProductionBuildingData>(*this);
  }
};
