#pragma once
// The overlay of a production building: while it works, the progress, time left, product and
// hero; when it has finished, the product and the amount. The pasture's and the iron house's
// overlays are this one; the field's shows the amount with the hero bonus.
//
// Template settings ({"type": "ProductionBuildingUi" | "PastureUI" | "IronhouseUI", ...}): the
// base overlay's part names and "workingBar" (filled Image), "workingTxt", "resultNumberTxt"
// (Text), "targetWorkImg", "endWorkImg", "workingHeroImg" (Image), "workHeroGo" (hero block).
#include "economy/building/Building2dUi.h"

class ProductionBuildingData;

class ProductionBuildingUi : public Building2dUi {
 public:
  engine::Image* workingBar = nullptr;
  engine::Text* workingTxt = nullptr;
  engine::Image* targetWorkImg = nullptr;
  engine::Image* endWorkImg = nullptr;
  engine::Image* workingHeroImg = nullptr;
  engine::Text* resultNumberTxt = nullptr;
  engine::GameObject* workHeroGo = nullptr;

  void Working() override;
  void FilishWorking() override;

 protected:
  void BindOwnParts() override;
  // The amount shown on a finished production: the estimate without the hero bonus.
  virtual int ResultNumber(const ProductionBuildingData& record) const;
};

// The field's overlay: a finished crop shows what the collection will store, hero bonus included.
class FieldUI : public ProductionBuildingUi {
 protected:
  int ResultNumber(const ProductionBuildingData& record) const override;
};
