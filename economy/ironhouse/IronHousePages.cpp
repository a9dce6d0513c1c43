/*
 * Upcasts the material recipes one by one into the base type the list page takes.
 */
#include "economy/ironhouse/IronHousePages.h"

std::vector<std::shared_ptr<ProductionData>> IronHouseUnWorkPage::Recipes() const {
  const auto mats = AllMats();
  return {mats.begin(), mats.end()};
}
