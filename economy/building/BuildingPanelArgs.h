#pragma once
// The argument of a building's screens: its record, handed over by the building's view or
// dialog as a shared pointer to the record (any of the classes below), or the record's map id.
#include <any>
#include <memory>

#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"

namespace buildingscreens {

// The building record in `data`, or none.
inline std::shared_ptr<MapBuildingData> RecordOf(const std::any& data) {
  if (const auto* b = std::any_cast<std::shared_ptr<MapBuildingData>>(&data)) return *b;
  if (const auto* i = std::any_cast<std::shared_ptr<MapItemData>>(&data))
    return std::dynamic_pointer_cast<MapBuildingData>(*i);
  if (const auto* mid = std::any_cast<int>(&data)) return GameManager::GetItemData<MapBuildingData>(*mid);
  return nullptr;
}

// The same for a record of a kind (TotemData, HouseData, ...): its own pointer type works too.
template <class T>
std::shared_ptr<T> RecordOf(const std::any& data) {
  if (const auto* own = std::any_cast<std::shared_ptr<T>>(&data)) return *own;
  return std::dynamic_pointer_cast<T>(RecordOf(data));
}

}  // namespace buildingscreens
