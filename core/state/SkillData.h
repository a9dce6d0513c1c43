#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

class WeaponData;

// One fired treasure effect, copied into a troop's ready skills and into a hit's record.
struct SkillData {
  KIVA_SAVED_VALUE(SkillData);
  engine::serial::String picPath;
  engine::serial::String SkillName;
  engine::serial::String SkillOrigineId;
  int TriggerTime = 0;
  int TriggerOurEffectRange = 0;
  int AddDamage = 0;
  int ReduceDamage = 0;
  int RecoverHp = 0;
  engine::serial::String BuffId;
  int BuffEffectRound = 0;
  bool DropDebuff = false;
  int TriggerEnemyEffectRange = 0;
  int ReduceEnmeyDamage = 0;
  int ReduceEnmeyDefence = 0;
  engine::serial::String DebuffId;
  int DebuffEffectRound = 0;
  bool DropBuff = false;
  bool ManualSkill = false;

  SkillData() = default;
  // The effect of a treasure, copied from it and its row (a treasure without a row gives the
  // picture, the origin and zeros).
  explicit SkillData(const WeaponData& w);

  template <class V>
  void Members(V& v) {
    v("picPath", picPath);
    v("SkillName", SkillName);
    v("SkillOrigineId", SkillOrigineId);
    v("TriggerTime", TriggerTime);
    v("TriggerOurEffectRange", TriggerOurEffectRange);
    v("AddDamage", AddDamage);
    v("ReduceDamage", ReduceDamage);
    v("RecoverHp", RecoverHp);
    v("BuffId", BuffId);
    v("BuffEffectRound", BuffEffectRound);
    v("DropDebuff", DropDebuff);
    v("TriggerEnemyEffectRange", TriggerEnemyEffectRange);
    v("ReduceEnmeyDamage", ReduceEnmeyDamage);
    v("ReduceEnmeyDefence", ReduceEnmeyDefence);
    v("DebuffId", DebuffId);
    v("DebuffEffectRound", DebuffEffectRound);
    v("DropBuff", DropBuff);
    v("ManualSkill", ManualSkill);
  }
};
