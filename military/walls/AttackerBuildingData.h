#pragma once
#include <memory>
#include <string>
#include <utility>

#include "military/walls/DefenceBuildingData.h"
#include "engine/serial/Saved.h"

namespace KivaConfigReader {
class AttackerConfig;
}

// A watch tower: a defence building with combat values of its own (AttackerConfig). Made by
// the record factory for the AttackerBuilding kind.
class AttackerBuildingData : public DefenceBuildingData {
 public:
  KIVA_SAVED(AttackerBuildingData);

  AttackerBuildingData() = default;
  AttackerBuildingData(std::string prefabId, int mid) : DefenceBuildingData(std::move(prefabId), mid) {}

  // The AttackerConfig row of the template (there is no level); none (logged) when missing.
  std::shared_ptr<const KivaConfigReader::AttackerConfig> Config() const;
  // The row's attack, reach in tiles and blind range (0 without a row).
  int AttackValue() const;
  int Range() const;
  int FilterRange() const;

  template <class V>
  void Members(V& v) {
    v.template Base<DefenceBuildingData>(*this);
  }
};
