#include "economy/bookhouse/BookHousePages.h"

namespace {

template <class Recipe>
std::shared_ptr<Recipe> AsRecipe(const std::any& d) {
  const auto* recipe = std::any_cast<std::shared_ptr<ProductionData>>(&d);
  return recipe ? std::dynamic_pointer_cast<Recipe>(*recipe) : nullptr;
}

}  // namespace

void BookhousePanelUnworking::Open(const std::any& d) {
  weaponGoodsData = AsRecipe<BookGoodsData>(d);
  ProductionUnProducePage::Open(d);
}

std::vector<std::shared_ptr<ProductionData>> BookhousePanelUnworking::Recipes() const {
  const auto books = AllWeaponGoods();
  return {books.begin(), books.end()};
}

void BookhousePanelDetail::Open(const std::any& data) {
  bookGoodsData = AsRecipe<BookGoodsData>(data);
  ProductionDetailPage::Open(data);
}
