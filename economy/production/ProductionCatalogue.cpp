/*
 * Chooses a building's recipe list by its run-time class, so a class derived from a kind gets that
 * kind's list. Find builds the whole list again for each search, so its result is a new object and
 * not the building's currentProduction.
 */
#include "economy/production/ProductionCatalogue.h"

#include "economy/bookhouse/BookHouseData.h"
#include "economy/field/FieldData.h"
#include "economy/ironhouse/IronHouseData.h"
#include "economy/pasture/PastureData.h"
#include "economy/weaponhouse/WeaponHouseData.h"

namespace {

// A vector of derived pointers does not convert to one of base pointers, so the pointers are
// copied one by one; the recipes keep their own class.
template <class Recipe>
std::vector<std::shared_ptr<ProductionData>> AsRecipes(const std::vector<std::shared_ptr<Recipe>>& list) {
  return std::vector<std::shared_ptr<ProductionData>>(list.begin(), list.end());
}

}  // namespace

std::vector<std::shared_ptr<ProductionData>> ProductionCatalogue::Of(const ProductionBuildingData& b) {
  if (dynamic_cast<const FieldData*>(&b)) return AsRecipes(PlantData::All());
  if (dynamic_cast<const PastureData*>(&b)) return AsRecipes(AnimalData::All());
  if (dynamic_cast<const IronHouseData*>(&b)) return AsRecipes(MaterialData::All());
  if (dynamic_cast<const WeaponHouseData*>(&b)) return AsRecipes(WeaponGoodsData::All());
  if (dynamic_cast<const BookHouseData*>(&b)) return AsRecipes(BookGoodsData::All());
  return {};
}

std::shared_ptr<ProductionData> ProductionCatalogue::Find(const ProductionBuildingData& b, const std::string& goodsId) {
  for (auto& recipe : Of(b)) {
    if (recipe->GoodsId == goodsId) return recipe;
  }
  return nullptr;
}
