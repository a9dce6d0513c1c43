#pragma once
// The book house's map view: a production view without a product model.
#include <memory>

#include "economy/production/BuildingProduction.h"

class BookHouseData;

class BuildingBookHouse : public BuildingProduction {
 public:
  // The bound record as a book house; null (logged) for any other record.
  std::shared_ptr<BookHouseData> BookHouseItemData();

  void PlantGo(const ProductionData& /*recipe*/) override {}
  void PlantRefresh() override {}
};
