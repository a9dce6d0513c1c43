#pragma once
// The weapon house's dialog pages: the weapon list and the weapon detail.
//
// Templates: {"type": "WeaponhousePanelUnworking", ...} and {"type": "WeaponhousePanelDetail", ...}
// with the parts of the production list and detail pages.
#include <any>
#include <memory>
#include <vector>

#include "economy/production/ProductionData.h"
#include "economy/production/ProductionDetailPage.h"
#include "economy/production/ProductionUnProducePage.h"

class WeaponhousePanelUnworking : public ProductionUnProducePage {
 public:
  // The page's argument seen as a recipe; the page is opened with the building, so this stays
  // empty. Nothing reads it.
  std::shared_ptr<WeaponGoodsData> weaponGoodsData;

  // A new weapon recipe per catalogue row, in table order.
  std::vector<std::shared_ptr<WeaponGoodsData>> AllWeaponGoods() const { return WeaponGoodsData::All(); }

  void Open(const std::any& d) override;
  // The rows the page lists: the weapons, whatever kind of record it was opened with.
  std::vector<std::shared_ptr<ProductionData>> Recipes() const override;
};

class WeaponhousePanelDetail : public ProductionDetailPage {
 public:
  // The shown recipe as a weapon recipe (empty for a recipe of another class).
  std::shared_ptr<WeaponGoodsData> weaponGoodsData;

  void Open(const std::any& data) override;
};
