/*
 * Narrows the view's bound record to a pasture; an unbound view gives null without logging an
 * error.
 */
#include "economy/pasture/BuildingAnimalHouse.h"

#include <typeinfo>

#include "core/state/MapItemData.h"
#include "economy/pasture/PastureData.h"

std::shared_ptr<PastureData> BuildingAnimalHouse::PastureItemData() {
  auto record = std::dynamic_pointer_cast<PastureData>(data);
  if (!record && data) Error(std::string("Animal错误:") + typeid(*data).name());
  return record;
}
