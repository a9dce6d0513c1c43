#pragma once
#include <memory>
#include <string>
#include <utility>

#include "economy/production/ProductionBuildingData.h"
#include "engine/serial/Saved.h"

// A book house: writes exp books, which go into its tribe's book list instead of a warehouse.
class BookHouseData : public ProductionBuildingData {
 public:
  KIVA_SAVED(BookHouseData);

  BookHouseData() = default;
  BookHouseData(std::string prefabId, int mid) : ProductionBuildingData(std::move(prefabId), mid) {}

  // Adds the books to the building's tribe's stack of that id, or starts one; returns d. The
  // collection's warehouse room check still runs before it (intended).
  SingleReward GetRape(SingleReward d) override;

  template <class V>
  void Members(V& v) {
    v.template Base<ProductionBuildingData>(*this);
  }
};
