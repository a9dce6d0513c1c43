#pragma once
// The book house's dialog pages: the book list and the book detail.
//
// Templates: {"type": "BookhousePanelUnworking", ...} and {"type": "BookhousePanelDetail", ...}
// with the parts of the production list and detail pages.
#include <any>
#include <memory>
#include <vector>

#include "economy/production/ProductionData.h"
#include "economy/production/ProductionDetailPage.h"
#include "economy/production/ProductionUnProducePage.h"

class BookhousePanelUnworking : public ProductionUnProducePage {
 public:
  // The page's argument seen as a recipe; the page is opened with the building, so this stays
  // empty. Nothing reads it.
  std::shared_ptr<BookGoodsData> weaponGoodsData;

  // A new book recipe per catalogue row, in table order (the name is the weapon page's, kept).
  std::vector<std::shared_ptr<BookGoodsData>> AllWeaponGoods() const { return BookGoodsData::All(); }

  void Open(const std::any& d) override;
  // The rows the page lists: the books, whatever kind of record it was opened with.
  std::vector<std::shared_ptr<ProductionData>> Recipes() const override;
};

class BookhousePanelDetail : public ProductionDetailPage {
 public:
  // The shown recipe as a book recipe (empty for a recipe of another class).
  std::shared_ptr<BookGoodsData> bookGoodsData;

  void Open(const std::any& data) override;
};
