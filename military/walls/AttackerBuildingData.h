#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/state/IHealth.h"
#include "military/walls/DefenceBuildingData.h"
#include "engine/serial/Saved.h"

namespace KivaConfigReader {
class AttackerConfig;
}

// A watch tower: a defence building with combat values of its own (AttackerConfig) that can
// strike a troop. Made by the record factory for the AttackerBuilding kind.
class AttackerBuildingData : public DefenceBuildingData, public IAttack {
 public:
  KIVA_SAVED(AttackerBuildingData);

  AttackerBuildingData() = default;
  AttackerBuildingData(std::string prefabId, int mid) : DefenceBuildingData(std::move(prefabId), mid) {}

  MapItem* Item() override { return DefenceBuildingData::Item(); }
  // The AttackerConfig row of the template (there is no level); none (logged) when missing.
  std::shared_ptr<const KivaConfigReader::AttackerConfig> Config() override;
  // The row's attack, reach in tiles and blind range (0 without a row).
  int AttackValue() override;
  int Range() override;
  int FilterRange() override;
  // The target's hit with this tower as attacker and no attacker skills (a troop loses 50
  // soldiers at most). No game path calls it: the towers never strike.
  DamagePackage DoAttack(Dot commander, IHealth* attacker) override;

  template <class V>
  void Members(V& v) {
    v.template Base<DefenceBuildingData>(*this);
  }
};
