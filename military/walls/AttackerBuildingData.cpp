#include "military/walls/AttackerBuildingData.h"

#include "core/rules/AttackerConfig.h"

std::shared_ptr<const KivaConfigReader::AttackerConfig> AttackerBuildingData::Config() {
  return KivaConfigReader::AttackerConfig::Find(PrefabId);
}

int AttackerBuildingData::AttackValue() {
  auto row = Config();
  return row ? row->AttackValue : 0;
}

int AttackerBuildingData::Range() {
  auto row = Config();
  return row ? row->AttackRange : 0;
}

int AttackerBuildingData::FilterRange() {
  auto row = Config();
  return row ? row->FilterRange : 0;
}

DamagePackage AttackerBuildingData::DoAttack(Dot /*commander*/, IHealth* attacker) {
  if (!attacker) return DamagePackage();
  return attacker->Damage(this, engine::serial::List<SkillData>());
}
