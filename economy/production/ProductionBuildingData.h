#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/state/MapBuildingData.h"
#include "economy/production/ProductionData.h"
#include "engine/serial/Saved.h"

// A building that produces goods from a recipe.
class ProductionBuildingData : public MapBuildingData {
 public:
  KIVA_SAVED(ProductionBuildingData);
  std::shared_ptr<ProductionData> currentProduction;
  bool continueWork = false;
  bool changetToFood = false;
  float HeroAdditionPercent = 0;

  ProductionBuildingData() = default;
  ProductionBuildingData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  template <class V>
  void Members(V& v) {
    v("currentProduction", currentProduction);
    v("continueWork", continueWork);
    v("changetToFood", changetToFood);
    v("HeroAdditionPercent", HeroAdditionPercent);
    v.template Base<MapBuildingData>(*this);
  }
};
