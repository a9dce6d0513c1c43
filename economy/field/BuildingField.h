#pragma once
// The field's map view: the crop model of the recipe stands on the field while it grows and
// waits ("building2d/plant/" + the recipe's goods id, "_big" added on the large field), and its
// growth picture follows the rounds left.
#include <memory>
#include <string>

#include "economy/production/BuildingProduction.h"

class FieldData;

class BuildingField : public BuildingProduction {
 public:
  // The bound record as a field; null (logged) for any other record.
  std::shared_ptr<FieldData> FieldItemData();

  // The crop template's path for a recipe on a field of that template id.
  static std::string PlantPath(const std::string& fieldPrefabId, const std::string& goodsId);

  // Back to the pool without the crop: a reused view never shows another field's crop.
  void Clear() override;
  void PlantGo(const ProductionData& recipe) override;
  // The growth picture again, from the record's state and rounds left.
  // A model made for another field or crop (a view bound anew) is made again.
  void PlantRefresh() override;

 private:
  // The model's growth picture from the bound record's state and rounds left.
  void RefreshPicture();
  int plantMid_ = 0;
  std::string plantGoodsId_;
};
