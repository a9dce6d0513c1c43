#pragma once
#include <memory>
#include <string>
#include <utility>

#include "military/walls/DefenceBuildingData.h"
#include "engine/serial/Saved.h"

// A watch tower that attacks.
class AttackerBuildingData : public DefenceBuildingData {
 public:
  KIVA_SAVED(AttackerBuildingData);

  AttackerBuildingData() = default;
  AttackerBuildingData(std::string prefabId, int mid) : DefenceBuildingData(std::move(prefabId), mid) {}

  template <class V>
  void Members(V& v) {
    v.template Base<DefenceBuildingData>(*this);
  }
};
