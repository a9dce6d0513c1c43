#pragma once
// Three capacity bars (coin, food, material) summed over a list of warehouses.
//
// Template settings ({"type": "AllWarehouseInfoBox", ...}): the bars are the WarehouseBar
// objects named "CoinBar", "FoodBar", "MaterialBar" below it.
#include <memory>
#include <vector>

#include "engine/Object.h"

class WareHouseData;
class WarehouseBar;

class AllWarehouseInfoBox : public engine::Behaviour {
 public:
  WarehouseBar* CoinBar = nullptr;
  WarehouseBar* FoodBar = nullptr;
  WarehouseBar* MaterialBar = nullptr;

  // Each bar: the current load of its category over its capacity, both summed over the list.
  void Refresh(const std::vector<std::shared_ptr<WareHouseData>>& AllWarehousesData);

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};
