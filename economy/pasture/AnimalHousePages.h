#pragma once
// The pasture dialog's pages: the animal list (the production list page over the animal
// catalogue) and the animal detail. Pastures have no food option: the detail page hides the
// food text and toggle its template carries.
//
// List page ({"type": "AnimalHouseUnWorkPage", ...}): as ProductionUnProducePage.
// Detail page ({"type": "AnimalHousePanelDetail", ...}): as ProductionDetailPage, plus foodTxt
// and changeToFood found by name and kept hidden.
#include <any>
#include <memory>
#include <vector>

#include "economy/production/ProductionDetailPage.h"
#include "economy/production/ProductionUnProducePage.h"

class AnimalData;
class PastureData;
namespace engine {
class Toggle;
}

class AnimalHouseUnWorkPage : public ProductionUnProducePage {
 public:
  // The building the page was opened with, as a pasture; nothing reads it.
  std::shared_ptr<PastureData> animalData;

  // A new recipe per animal catalogue row, in table order.
  std::vector<std::shared_ptr<AnimalData>> AllAnimals() const;

  void Open(const std::any& d) override;
  std::vector<std::shared_ptr<ProductionData>> Recipes() const override;
};

class AnimalHousePanelDetail : public ProductionDetailPage {
 public:
  engine::Text* foodTxt = nullptr;
  engine::Toggle* changeToFood = nullptr;

  // The base detail with the food parts hidden.
  void Open(const std::any& data) override;
  void Awake() override;

 private:
  void BindFoodParts();
  bool foodBound_ = false;
};
