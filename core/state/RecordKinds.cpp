/*
 * Classifies map records by run-time class and forwards totem and house work to the functions
 * installed for those classes. KindsOf fills a cache of kind masks that the Is... tests read. The
 * totem and house calls test the kind first, because the installed functions cast without
 * checking.
 */
#include "core/state/RecordKinds.h"

#include "core/state/MapBuildingData.h"

const engine::serial::List<Dot>& RecordKinds::TotemArea(MapItemData& totem) {
  // Static because the result is a reference and has to outlive the call.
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

unsigned RecordKinds::KindsOf(const MapItemData& d) {
  const std::type_info* type = &typeid(d);
  // The same class nearly always has the same type_info object: look for that first, and only
  // then compare names, which costs a string comparison per class known.
  for (const auto& [t, kinds] : known_) {
    if (t == type) return kinds;
  }
  for (const auto& [t, kinds] : known_) {
    if (*t == *type) return kinds;
  }
  unsigned kinds = 0;
  if (totem_.is && totem_.is(d)) kinds |= kTotem;
  if (troop_ && troop_(d)) kinds |= kTroop;
  if (wagon_ && wagon_(d)) kinds |= kWagon;
  if (wall_ && wall_(d)) kinds |= kWall;
  if (house_.is && house_.is(d)) kinds |= kHouse;
  // A mask of 0 is remembered too, which is why naming a class later must call Forget first.
  known_.emplace_back(type, kinds);
  return kinds;
}

void RecordKinds::Forget() { known_.clear(); }

void RecordKinds::Reset() {
  Forget();
  totem_ = TotemClass{};
  house_ = HouseClass{};
  troop_ = nullptr;
  wagon_ = nullptr;
  wall_ = nullptr;
}
