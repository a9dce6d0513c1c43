/*
 * Feeds the shared production pages with book recipes.
 */
#include "economy/bookhouse/BookHousePages.h"

void BookhousePanelUnworking::Open(const std::any& d) {
  weaponGoodsData = RecipeArgument<BookGoodsData>(d);
  ProductionUnProducePage::Open(d);
}

std::vector<std::shared_ptr<ProductionData>> BookhousePanelUnworking::Recipes() const {
  const auto books = AllWeaponGoods();
  // Vectors of derived pointers do not convert to vectors of base pointers, so the elements are
  // copied one by one.
  return {books.begin(), books.end()};
}

void BookhousePanelDetail::Open(const std::any& data) {
  bookGoodsData = RecipeArgument<BookGoodsData>(data);
  ProductionDetailPage::Open(data);
}
