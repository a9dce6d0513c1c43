#pragma once
#include <memory>
#include <string>
#include <utility>

#include "military/walls/DefenceBuildingData.h"
#include "engine/serial/Saved.h"

// A wall segment; its tile counts among the wall tiles the map keeps. Made by the record
// factory for the Wall kind.
class WallData : public DefenceBuildingData {
 public:
  KIVA_SAVED(WallData);

  WallData() = default;
  WallData(std::string prefabId, int mid) : DefenceBuildingData(std::move(prefabId), mid) {}

  void PassOneRound() override { DefenceBuildingData::PassOneRound(); }

  template <class V>
  void Members(V& v) {
    v.template Base<DefenceBuildingData>(*this);
  }
};
