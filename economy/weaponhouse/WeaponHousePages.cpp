/*
 * Weapon pages that keep the chosen weapon in weaponGoodsData before handing the same argument to
 * the shared production page.
 */
#include "economy/weaponhouse/WeaponHousePages.h"

void WeaponhousePanelUnworking::Open(const std::any& d) {
  weaponGoodsData = RecipeArgument<WeaponGoodsData>(d);
  ProductionUnProducePage::Open(d);
}

std::vector<std::shared_ptr<ProductionData>> WeaponhousePanelUnworking::Recipes() const {
  const auto weapons = AllWeaponGoods();
  // The pointers are converted to the base type; the records themselves stay shared.
  return {weapons.begin(), weapons.end()};
}

void WeaponhousePanelDetail::Open(const std::any& data) {
  weaponGoodsData = RecipeArgument<WeaponGoodsData>(data);
  ProductionDetailPage::Open(data);
}
