#pragma once
// The record classes that the state core files and looks up but that the layers above define:
// totems (indexed with their areas), troops and wagons (filed by tile as moving units), walls
// (the wall tiles) and houses (workers given back). The defining layer names its class once at
// start-up with a Use... call; the templates are instantiated there, where the class is complete.
// Until a class is named, no record counts as one of that kind.
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/grid/Dot.h"
#include "engine/serial/Saved.h"

class MapItemData;
class MapBuildingData;

namespace record_kinds {
struct TotemClass {
  bool (*is)(const MapItemData&) = nullptr;
  const engine::serial::List<Dot>& (*area)(MapItemData&) = nullptr;
  std::string (*name)(MapItemData&) = nullptr;
  std::shared_ptr<MapBuildingData> (*make)(const std::string&, int, const std::string&) = nullptr;
};
struct HouseClass {
  bool (*is)(const MapItemData&) = nullptr;
  void (*giveBack)(MapItemData&, int) = nullptr;
};
}  // namespace record_kinds

class RecordKinds {
 public:
  enum Kind : unsigned { kTotem = 1, kTroop = 2, kWagon = 4, kWall = 8, kHouse = 16 };
  // The kinds of the record's class (a mask of Kind), worked out once per class.
  static unsigned KindsOf(const MapItemData& d);
  static bool IsTotem(const MapItemData& d) { return KindsOf(d) & kTotem; }
  static bool IsTroop(const MapItemData& d) { return KindsOf(d) & kTroop; }
  static bool IsWagon(const MapItemData& d) { return KindsOf(d) & kWagon; }
  static bool IsMovingUnit(const MapItemData& d) { return KindsOf(d) & (kTroop | kWagon); }
  static bool IsWall(const MapItemData& d) { return KindsOf(d) & kWall; }
  static bool IsHouse(const MapItemData& d) { return KindsOf(d) & kHouse; }

  // A totem's area (its AffectArea), in order; a null list for any other record.
  static const engine::serial::List<Dot>& TotemArea(MapItemData& totem);
  // A totem's name; empty for any other record.
  static std::string TotemName(MapItemData& totem);
  // A new totem record with that template id, map id and name; none while no class is named.
  static std::shared_ptr<MapBuildingData> NewTotem(const std::string& prefabId, int mid, const std::string& name);
  // Takes `count` of the house's people back from work.
  static void GiveBackWorkers(MapItemData& house, int count);

  template <class Totem>
  static void UseTotemClass() {
    Forget();
    totem_.is = [](const MapItemData& d) { return dynamic_cast<const Totem*>(&d) != nullptr; };
    totem_.area = [](MapItemData& d) -> const engine::serial::List<Dot>& { return static_cast<Totem&>(d)._affectArea; };
    totem_.name = [](MapItemData& d) -> std::string { return static_cast<Totem&>(d).TotemName; };
    totem_.make = [](const std::string& prefabId, int mid, const std::string& name) -> std::shared_ptr<MapBuildingData> {
      auto t = std::make_shared<Totem>(prefabId, mid);
      t->TotemName = name;
      return t;
    };
  }
  template <class House>
  static void UseHouseClass() {
    Forget();
    house_.is = [](const MapItemData& d) { return dynamic_cast<const House*>(&d) != nullptr; };
    house_.giveBack = [](MapItemData& d, int count) { static_cast<House&>(d).workPeople -= count; };
  }
  template <class Troop, class Wagon>
  static void UseUnitClasses() {
    Forget();
    troop_ = [](const MapItemData& d) { return dynamic_cast<const Troop*>(&d) != nullptr; };
    wagon_ = [](const MapItemData& d) { return dynamic_cast<const Wagon*>(&d) != nullptr; };
  }
  template <class Wall>
  static void UseWallClass() {
    Forget();
    wall_ = [](const MapItemData& d) { return dynamic_cast<const Wall*>(&d) != nullptr; };
  }

  // Forgets every class (tests).
  static void Reset();

 private:
  // Drops the kinds worked out so far (a class was named).
  static void Forget();
  using Test = bool (*)(const MapItemData&);
  using TotemClass = record_kinds::TotemClass;
  using HouseClass = record_kinds::HouseClass;
  static inline TotemClass totem_;
  static inline HouseClass house_;
  static inline Test troop_ = nullptr;
  static inline Test wagon_ = nullptr;
  static inline Test wall_ = nullptr;
  static inline std::vector<std::pair<const std::type_info*, unsigned>> known_;
};
