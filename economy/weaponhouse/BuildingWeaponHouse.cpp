/*
 * Gives the view's bound record as a weapon house, reporting the actual type when it is another
 * kind.
 */
#include "economy/weaponhouse/BuildingWeaponHouse.h"

#include <string>
#include <typeinfo>

#include "economy/weaponhouse/WeaponHouseData.h"

std::shared_ptr<WeaponHouseData> BuildingWeaponHouse::WeaponHouseItemData() {
  auto record = std::dynamic_pointer_cast<WeaponHouseData>(data);
  // An unbound view returns null without a report.
  if (!record && data) Error(std::string("WeaponHouseData参数不正确:") + typeid(*data).name());
  return record;
}
