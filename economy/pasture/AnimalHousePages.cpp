/*
 * Adapts the shared production pages to animals. The list page supplies recipes from the animal
 * catalogue, and the detail page runs the base behaviour and then switches off the food parts.
 */
#include "economy/pasture/AnimalHousePages.h"

#include "core/ui/UiBind.h"
#include "economy/pasture/PastureData.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// ---- The animal list.

std::vector<std::shared_ptr<AnimalData>> AnimalHouseUnWorkPage::AllAnimals() const { return AnimalData::All(); }

std::vector<std::shared_ptr<ProductionData>> AnimalHouseUnWorkPage::Recipes() const {
  auto animals = AllAnimals();
  // A vector of AnimalData pointers does not convert to a vector of base pointers, so the range
  // constructor converts them one by one; both vectors share the same recipe objects.
  return std::vector<std::shared_ptr<ProductionData>>(animals.begin(), animals.end());
}

void AnimalHouseUnWorkPage::Open(const std::any& d) {
  // Set before the base Open, so the field is already current while the base page opens.
  animalData = producingpanel::AnyRecord<PastureData>(d);
  ProductionUnProducePage::Open(d);
}

// ---- The animal detail.

void AnimalHousePanelDetail::Awake() {
  ProductionDetailPage::Awake();
  BindFoodParts();
}

void AnimalHousePanelDetail::BindFoodParts() {
  // The flag allows one search only, even when a part was not found; the users of both pointers
  // therefore test for null.
  if (foodBound_) return;
  foodBound_ = true;
  foodTxt = uibind::Component<engine::Text>(gameObject(), "foodTxt");
  changeToFood = uibind::Component<engine::Toggle>(gameObject(), "changeToFood");
}

void AnimalHousePanelDetail::Open(const std::any& data) {
  // Binding is repeated here so that Open also works if it runs before Awake.
  BindFoodParts();
  ProductionDetailPage::Open(data);
  // Animals are never converted: a food option here would promise what the pasture never does.
  if (foodTxt) foodTxt->gameObject()->SetActive(false);
  // Hidden after the base Open, so nothing done there can leave the parts visible.
  if (changeToFood) changeToFood->gameObject()->SetActive(false);
}
