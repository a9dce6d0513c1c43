#pragma once
// The recipes each production kind lists: fields the plant catalogue, pastures the animals, iron
// houses the materials, weapon houses the weapon goods, book houses the books, each as its own
// recipe class and in table order.
#include <memory>
#include <string>
#include <vector>

#include "economy/production/ProductionData.h"

class ProductionBuildingData;

class ProductionCatalogue {
 public:
  // New recipes, one per row of the building's catalogue; none for a building of no kind.
  static std::vector<std::shared_ptr<ProductionData>> Of(const ProductionBuildingData& building);
  // The building's catalogue recipe with that goods id; none when its kind does not list it.
  static std::shared_ptr<ProductionData> Find(const ProductionBuildingData& building, const std::string& goodsId);
};
