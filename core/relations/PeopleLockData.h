#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// People of one house put to work in a building: the house's map id and the count.
struct PeopleLockData {
  KIVA_SAVED_VALUE(PeopleLockData);
  int HouseMid = 0;
  int Count = 0;

  PeopleLockData() = default;
  PeopleLockData(int houseMid, int count) : HouseMid(houseMid), Count(count) {}

  template <class V>
  void Members(V& v) {
    v("HouseMid", HouseMid);
    v("Count", Count);
  }
};
