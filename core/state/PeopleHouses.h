#pragma once
// How the people services reach the inhabitants of houses, whose record class the economy
// layer defines. That layer names its class once at start-up:
//   PeopleHouses::UseHouseClass<HouseData>();
// which also names it to RecordKinds. Until then no record counts as a house here.
#include <memory>
#include <vector>

#include "core/state/RecordCast.h"
#include "core/state/RecordKinds.h"

class MapItemData;
class MapBuildingData;

class PeopleHouses {
 public:
  template <class House>
  static void UseHouseClass() {
    RecordKinds::UseHouseClass<House>();
    is_ = [](const MapItemData& d) { return RecordClass<House>::Is(d); };
    free_ = [](MapItemData& d) {
      auto& h = static_cast<House&>(d);
      return h.currentPopulation - h.workPeople;
    };
    lend_ = [](MapItemData& d, int number, int& last) -> bool {
      auto& h = static_cast<House&>(d);
      if constexpr (requires { h.HirePeople(number, last); }) {
        return h.HirePeople(number, last);
      } else {
        // The house's lending rule: all its free people when it has fewer than asked.
        int free = h.currentPopulation - h.workPeople;
        if (free < number) {
          h.workPeople = h.currentPopulation;
          last = number - free;
          return false;
        }
        h.workPeople += number;
        last = 0;
        return true;
      }
    };
    leave_ = [](MapItemData& d, int count) { static_cast<House&>(d).currentPopulation -= count; };
  }

  static bool IsHouse(const MapItemData& d) { return is_ && is_(d); }
  // The totem's houses that are no side tiles and not garbage, in its item list's order; none
  // for -1 or an id without an item list (logged).
  static std::vector<std::shared_ptr<MapBuildingData>> Of(int totemMid);
  // Inhabitants not at work.
  static int FreePeople(MapItemData& house) { return free_(house); }
  // Lends up to `number` free inhabitants as workers; `last` is what it could not lend.
  static bool Lend(MapItemData& house, int number, int& last) { return lend_(house, number, last); }
  // Inhabitants leave the house for good.
  static void Leave(MapItemData& house, int count) { leave_(house, count); }

  // Forgets the class (tests).
  static void Reset() {
    is_ = nullptr;
    free_ = nullptr;
    lend_ = nullptr;
    leave_ = nullptr;
  }

 private:
  static inline bool (*is_)(const MapItemData&) = nullptr;
  static inline int (*free_)(MapItemData&) = nullptr;
  static inline bool (*lend_)(MapItemData&, int, int&) = nullptr;
  static inline void (*leave_)(MapItemData&, int) = nullptr;
};
