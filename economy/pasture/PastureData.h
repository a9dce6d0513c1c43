#pragma once
#include <memory>
#include <string>
#include <utility>

#include "economy/production/ProductionBuildingData.h"
#include "engine/serial/Saved.h"

// A pasture: raises animals from the animal catalogue.
class PastureData : public ProductionBuildingData {
 public:
  KIVA_SAVED(PastureData);

  PastureData() = default;
  PastureData(std::string prefabId, int mid) : ProductionBuildingData(std::move(prefabId), mid) {}

  // Counts "pastureworkback" for the player's pasture (also when the collection then finds no
  // room), then the production's collection.
  bool ExecuteGetWorkBack(std::vector<SingleReward>& getRes) override;

  template <class V>
  void Members(V& v) {
    v.template Base<ProductionBuildingData>(*this);
  }
};
