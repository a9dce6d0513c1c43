#include "military/walls/AttackerBuildingData.h"

#include "core/rules/AttackerConfig.h"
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
