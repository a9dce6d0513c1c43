#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/state/MapBuildingData.h"
#include "engine/serial/Saved.h"

// A defence building (a palisade): placed, built and demolished like any building; walls and
// towers derive from it. Made by the record factory for the DefenceBuilding kind.
class DefenceBuildingData : public MapBuildingData {
 public:
  KIVA_SAVED(DefenceBuildingData);

  DefenceBuildingData() = default;
  DefenceBuildingData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  // The common building round; a defence building adds nothing.
  void PassOneRound() override { MapBuildingData::PassOneRound(); }

  template <class V>
  void Members(V& v) {
    v.template Base<MapBuildingData>(*this);
  }
};
