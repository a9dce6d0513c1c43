/*
 * Adds up the load and capacity of a list of warehouses and hands the totals to three bars, which
 * are looked up once, at Awake or at the first Refresh.
 */
#include "economy/warehouse/AllWarehouseInfoBox.h"

#include "core/goods/WareHouseData.h"
#include "core/services/IntMath.h"
#include "core/ui/UiBind.h"
#include "flow/hud/WarehouseBar.h"

void AllWarehouseInfoBox::Awake() { Bind(); }

void AllWarehouseInfoBox::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  CoinBar = uibind::Component<WarehouseBar>(root, "CoinBar");
  FoodBar = uibind::Component<WarehouseBar>(root, "FoodBar");
  MaterialBar = uibind::Component<WarehouseBar>(root, "MaterialBar");
}

void AllWarehouseInfoBox::Refresh(const std::vector<std::shared_ptr<WareHouseData>>& all) {
  Bind();
  int coin = 0, coinMax = 0, food = 0, foodMax = 0, mat = 0, matMax = 0;
  for (const auto& w : all) {
    // Empty entries count for nothing; an empty list sends 0 of 0 to each bar.
    if (!w) continue;
    coin = intmath::WrapAdd(coin, w->CurrentCoinValue());
    coinMax = intmath::WrapAdd(coinMax, w->MaxCoinValue());
    food = intmath::WrapAdd(food, w->CurrentFoodValue());
    foodMax = intmath::WrapAdd(foodMax, w->MaxFoodValue());
    mat = intmath::WrapAdd(mat, w->CurrentMaterialValue());
    matMax = intmath::WrapAdd(matMax, w->MaxMaterialValue());
  }
  // Load and capacity are summed separately, so large warehouses weigh more: 30 of 100 and 50 of
  // 200 show as 80 of 300, not as the mean of the two shares.
  if (CoinBar) CoinBar->Refresh(static_cast<float>(coin), static_cast<float>(coinMax));
  if (FoodBar) FoodBar->Refresh(static_cast<float>(food), static_cast<float>(foodMax));
  if (MaterialBar) MaterialBar->Refresh(static_cast<float>(mat), static_cast<float>(matMax));
}
