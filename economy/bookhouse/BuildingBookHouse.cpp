/*
 * Gives typed access to the bound record.
 */
#include "economy/bookhouse/BuildingBookHouse.h"

#include <string>
#include <typeinfo>

#include "economy/bookhouse/BookHouseData.h"

std::shared_ptr<BookHouseData> BuildingBookHouse::BookHouseItemData() {
  auto record = std::dynamic_pointer_cast<BookHouseData>(data);
  // An unbound view returns null silently; a record of another class is logged with its runtime
  // type.
  if (!record && data) Error(std::string("BookHouseData参数不正确:") + typeid(*data).name());
  return record;
}
