#include "core/state/RecordKinds.h"

#include "core/state/MapBuildingData.h"

const engine::serial::List<Dot>& RecordKinds::TotemArea(MapItemData& totem) {
  static const engine::serial::List<Dot> none;
  if (!IsTotem(totem)) return none;
  return totem_.area(totem);
}

std::string RecordKinds::TotemName(MapItemData& totem) {
  if (!IsTotem(totem)) return {};
  return totem_.name(totem);
}

std::shared_ptr<MapBuildingData> RecordKinds::NewTotem(const std::string& prefabId, int mid, const std::string& name) {
  if (!totem_.make) return nullptr;
  return totem_.make(prefabId, mid, name);
}

void RecordKinds::GiveBackWorkers(MapItemData& house, int count) {
  if (IsHouse(house)) house_.giveBack(house, count);
}

void RecordKinds::Reset() {
  totem_ = TotemClass{};
  house_ = HouseClass{};
  troop_ = nullptr;
  wagon_ = nullptr;
  wall_ = nullptr;
}
