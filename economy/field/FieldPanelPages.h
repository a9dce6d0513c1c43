#pragma once
// The field dialog's pages: the crop list (the production list page over the plant catalogue)
// and the crop detail with the food option, which makes the field's harvests be stored as food.
//
// List page ({"type": "FieldPanelUnPlantPage", ...}): as ProductionUnProducePage.
// Detail page ({"type": "FieldPanelDetailPage", ...}): as ProductionDetailPage, plus foodTxt
// (text, the food estimate) and changeToFood (toggle) found by name.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "economy/production/ProductionDetailPage.h"
#include "economy/production/ProductionUnProducePage.h"

class FieldData;
class PlantData;
namespace engine {
class Toggle;
}

class FieldPanelUnPlantPage : public ProductionUnProducePage {
 public:
  // The building the page was opened with, as a field; nothing reads it.
  std::shared_ptr<FieldData> fieldData;

  // A new recipe per plant catalogue row, in table order.
  std::vector<std::shared_ptr<PlantData>> AllPlants() const;

  void Open(const std::any& d) override;
  std::vector<std::shared_ptr<ProductionData>> Recipes() const override;
};

class FieldPanelDetailPage : public ProductionDetailPage {
 public:
  engine::Text* foodTxt = nullptr;
  engine::Toggle* changeToFood = nullptr;
  std::shared_ptr<PlantData> plantData;

  // The base detail, then the food option as the open field has it stored.
  void Open(const std::any& data) override;
  // The toggle: the open field's harvests go to food (with the estimate and a tip) or stay crops.
  void OnChangeToFood(bool ok);

  // "≈" and the food worth of the recipe's output count (the level and hero do not enter).
  static std::string FoodEstimate(const ProductionData& recipe, bool truncated);

  void Awake() override;

 private:
  void BindFoodParts();
  bool foodBound_ = false;
};
