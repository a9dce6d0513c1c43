/*
 * Looks up a tower's combat numbers by its prefab id and gathers the non-player targets within
 * reach. PassOneRound runs that gathering, drops the result and hands over to the inherited round.
 * A hit goes through the target's own Damage, with an empty skill list.
 */
#include "military/walls/AttackerBuildingData.h"

#include "core/rules/AttackerConfig.h"
#include "core/state/GameManager.h"
#include "military/battle/AttackerColumn.h"

std::shared_ptr<const KivaConfigReader::AttackerConfig> AttackerBuildingData::Config() {
  return KivaConfigReader::AttackerConfig::Find(PrefabId);
}

int AttackerBuildingData::AttackValue() { return AttackerColumn(PrefabId, &KivaConfigReader::AttackerConfig::AttackValue); }

int AttackerBuildingData::Range() { return AttackerColumn(PrefabId, &KivaConfigReader::AttackerConfig::AttackRange); }

int AttackerBuildingData::FilterRange() { return AttackerColumn(PrefabId, &KivaConfigReader::AttackerConfig::FilterRange); }

DamagePackage AttackerBuildingData::DoAttack(Dot /*commander*/, IHealth* attacker) {
  if (!attacker) return DamagePackage();
  return attacker->Damage(this, engine::serial::List<SkillData>());
}

std::vector<IHealth*> AttackerBuildingData::AroundHealth() {
  std::vector<IHealth*> targets;
  auto row = Config();
  if (!row) return targets;
  // Nothing here removes duplicates: an item returned for two tiles is listed twice.
  for (Dot d : TilePosition.GetDotAround(row->AttackRange, false)) {
    GameManager::ItemPtr item;
    // Empty tiles and the player's items are skipped before the cast, which then drops items that
    // have no health.
    if (!GameManager::TryGetItemData(d, item) || !item || item->IsPlayerItem()) continue;
    if (auto* health = dynamic_cast<IHealth*>(item.get())) targets.push_back(health);
  }
  return targets;
}

void AttackerBuildingData::PassOneRound() {
  // The targets are gathered and left alone: towers keep watch and never strike.
  [[maybe_unused]] auto targets = AroundHealth();
  DefenceBuildingData::PassOneRound();
}
