#pragma once
// The house world with one player totem ready to produce: a warehouse with some of everything,
// a hut of 9 free people (who eat nothing, so stocks change only by production), and helpers
// that place production buildings and run recipes.
#include <memory>
#include <string>
#include <vector>

#include "economy/bookhouse/BookHouseData.h"
#include "economy/field/FieldData.h"
#include "economy/ironhouse/IronHouseData.h"
#include "economy/pasture/PastureData.h"
#include "economy/production/ProductionBuildingData.h"
#include "economy/production/ProductionData.h"
#include "tests/economy/house/HouseWorld.h"

namespace productiontest {

class ProductionWorld : public housetest::HouseWorld {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> store;
  std::shared_ptr<HouseData> hut;

  void SetUp() override {
    HouseWorld::SetUp();
    totem = AddTotem(1, "Player", 0, 9, 0, 9);
    store = AddWarehouse(200000001, Dot(1, 1), {{"food", 50, 0}, {"wood", 50, 0}, {"coin", 50, 0}});
    hut = AddHouse(100000001, Dot(2, 2), 9);
  }

  template <class T = FieldData>
  std::shared_ptr<T> AddProducer(const std::string& prefab, int mid, Dot tile, int lv = 1) {
    return AddBuilding<T>(prefab, mid, tile, lv);
  }

  // Starts the recipe with the hero (or none), then runs rounds until it has finished.
  template <class Recipe = PlantData>
  void ProduceToTheEnd(ProductionBuildingData& b, const std::string& recipe, const std::string& hero = "nullHero") {
    b.Producing(std::make_shared<Recipe>(recipe), hero);
    for (int i = 0; i < 20 && b.State == BuildingState::Working; ++i) Round();
    ASSERT_EQ(b.State, BuildingState::FilishSth);
  }
};

}  // namespace productiontest
