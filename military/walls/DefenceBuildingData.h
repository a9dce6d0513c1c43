#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/state/MapBuildingData.h"
#include "engine/serial/Saved.h"

// A defence building.
class DefenceBuildingData : public MapBuildingData {
 public:
  KIVA_SAVED(DefenceBuildingData);

  DefenceBuildingData() = default;
  DefenceBuildingData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  template <class V>
  void Members(V& v) {
    v.template Base<MapBuildingData>(*this);
  }
};
