#include "economy/weaponhouse/WeaponHousePages.h"

namespace {

template <class Recipe>
std::shared_ptr<Recipe> AsRecipe(const std::any& d) {
  const auto* recipe = std::any_cast<std::shared_ptr<ProductionData>>(&d);
  return recipe ? std::dynamic_pointer_cast<Recipe>(*recipe) : nullptr;
}

}  // namespace

void WeaponhousePanelUnworking::Open(const std::any& d) {
  weaponGoodsData = AsRecipe<WeaponGoodsData>(d);
  ProductionUnProducePage::Open(d);
}

std::vector<std::shared_ptr<ProductionData>> WeaponhousePanelUnworking::Recipes() const {
  const auto weapons = AllWeaponGoods();
  return {weapons.begin(), weapons.end()};
}

void WeaponhousePanelDetail::Open(const std::any& data) {
  weaponGoodsData = AsRecipe<WeaponGoodsData>(data);
  ProductionDetailPage::Open(data);
}
