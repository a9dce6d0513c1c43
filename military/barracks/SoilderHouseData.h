#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/state/MapBuildingData.h"
#include "military/barracks/SoilderHouseDotData.h"
#include "engine/serial/Saved.h"

// A barracks with up to three recruiting slots; a slot may be null until first used.
class SoilderHouseData : public MapBuildingData {
 public:
  KIVA_SAVED(SoilderHouseData);
  std::shared_ptr<SoilderHouseDotData> dot1;
  std::shared_ptr<SoilderHouseDotData> dot2;
  std::shared_ptr<SoilderHouseDotData> dot3;

  SoilderHouseData() = default;
  SoilderHouseData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  template <class V>
  void Members(V& v) {
    v("dot1", dot1);
    v("dot2", dot2);
    v("dot3", dot3);
    v.template Base<MapBuildingData>(*this);
  }
};
