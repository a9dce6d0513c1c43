#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/state/MapBuildingData.h"
#include "engine/serial/Saved.h"

// A house: its inhabitants, those lent out as workers, recruiting and hunger.
class HouseData : public MapBuildingData {
 public:
  KIVA_SAVED(HouseData);
  bool isOn = false;
  int currentPopulation = 0;
  int workPeople = 0;
  bool roundHavePeopleOut = false;
  int hungryRound = 0;

  HouseData() = default;
  HouseData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  template <class V>
  void Members(V& v) {
    v("isOn", isOn);
    v("currentPopulation", currentPopulation);
    v("workPeople", workPeople);
    v("roundHavePeopleOut", roundHavePeopleOut);
    v("hungryRound", hungryRound);
    v.template Base<MapBuildingData>(*this);
  }
};
