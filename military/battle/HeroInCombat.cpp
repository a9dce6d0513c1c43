#include "military/battle/HeroInCombat.h"

#include "core/relations/EnemyManager.h"
#include "core/rules/WeaponConfig.h"
#include "core/state/HeroData.h"
#include "core/state/WeaponData.h"
#include "engine/Random.h"
#include "military/hero/HeroValues.h"

namespace heroincombat {

using KivaConfigReader::WeaponConfig;

std::string Name(const HeroData& hero) { return HeroValues::HeroName(hero); }
int Attack(const HeroData& hero) { return HeroValues::AttackValue(hero); }
int Defence(const HeroData& hero) { return HeroValues::DefenceValue(hero); }

namespace {

// The hero's own skill, built from its row without drawing a serial: every read gives the same
// treasure, so its fired effect keeps one origin.
std::shared_ptr<WeaponData> SelfWeapon(const HeroData& hero) {
  auto row = WeaponConfig::Find(hero.HeroId + "_skill");
  if (!row) return nullptr;
  auto w = std::make_shared<WeaponData>();
  w->WeaponId = row->WeaponId;
  w->OnlyId = row->WeaponId;
  w->_equipHeroOnlyId = "";
  w->Lv = 1;
  return w;
}

SkillData FromTreasure(const WeaponData& w, const WeaponConfig& row) {
  SkillData s;
  s.picPath = "Art/SkillPic/" + w.WeaponId;
  s.SkillName = row.Name;
  s.SkillOrigineId = w.OnlyId + std::to_string(row.TriggerTime);
  s.TriggerTime = row.TriggerTime;
  s.TriggerOurEffectRange = row.TriggerOurEffectRange;
  s.AddDamage = row.AddDamage;
  s.ReduceDamage = row.ReduceDamage;
  s.RecoverHp = row.RecoverHp;
  s.BuffId = row.BuffId;
  s.BuffEffectRound = row.BuffEffectRound;
  s.DropDebuff = row.DropDebuff;
  s.TriggerEnemyEffectRange = row.TriggerEnemyEffectRange;
  s.ReduceEnmeyDamage = row.ReduceEnmeyDamage;
  s.ReduceEnmeyDefence = row.ReduceEnmeyDefence;
  s.DebuffId = row.DebuffId;
  s.DebuffEffectRound = row.DebuffEffectRound;
  s.DropBuff = row.DropBuff;
  s.ManualSkill = row.ManualSkill;
  return s;
}

}  // namespace

std::vector<std::shared_ptr<WeaponData>> WornTreasures(HeroData& hero) {
  std::vector<std::shared_ptr<WeaponData>> worn;
  if (auto own = SelfWeapon(hero)) worn.push_back(own);
  for (const engine::serial::String* slot : {&hero.Weapon2Id, &hero.Weapon3Id}) {
    if (slot->empty()) continue;
    if (auto w = EnemyManager::GetOnlyWeapon(hero.LocalParty, *slot)) worn.push_back(w);
  }
  return worn;
}

bool TryCallTrigger(WeaponData& treasure, int triggerTime, SkillData& fired, std::string& log) {
  fired = SkillData();
  auto row = WeaponConfig::Find(treasure.WeaponId);
  if (!row) return false;
  log += "存在宝物" + row->Name + "！(概率:" + std::to_string(row->TriggerChance) + ") ";
  if (row->TriggerTime == 0 || row->TriggerTime != triggerTime) {
    log += "未到触发时机:" + std::to_string(row->TriggerTime) + "\n";
    return false;
  }
  if (engine::Random::Range(0, 101) <= row->TriggerChance) {
    log += "宝物触发!\n";
    fired = FromTreasure(treasure, *row);
    return true;
  }
  log += "触发没有命中\n";
  return false;
}

}  // namespace heroincombat
