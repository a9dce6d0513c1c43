#pragma once
// The iron house's dialog pages: the material list and the material detail.
//
// Templates: {"type": "IronHouseUnWorkPage", ...} and {"type": "IronHousePanelDetail", ...} with
// the parts of the production list and detail pages.
#include <memory>
#include <vector>

#include "economy/production/ProductionData.h"
#include "economy/production/ProductionDetailPage.h"
#include "economy/production/ProductionUnProducePage.h"

class IronHouseUnWorkPage : public ProductionUnProducePage {
 public:
  // A new material recipe per catalogue row, in table order.
  std::vector<std::shared_ptr<MaterialData>> AllMats() const { return MaterialData::All(); }

  // The rows the page lists: the materials, whatever kind of record it was opened with.
  std::vector<std::shared_ptr<ProductionData>> Recipes() const override;
};

class IronHousePanelDetail : public ProductionDetailPage {};
