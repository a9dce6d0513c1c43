#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

  // The damageable items on the tiles within the tower's reach (one per tile lookup), leaving
  // out everything of the player's party.
  std::vector<IHealth*> AroundHealth();
  // The round: the tower gathers its targets and strikes none of them, then the common building
  // round.
  void PassOneRound() override;

  template <class V>
  void Members(V& v) {
    v.template Base<DefenceBuildingData>(*this);
  }
};
