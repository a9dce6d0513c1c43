/*
 * Holds one row of treasure or skill data in public fields that Parse fills and Find hands out as
 * a shared const row. Fields start at zero, false or empty, so an unfilled row cannot be told from
 * one whose cells hold those values.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Treasures and heroes' own skills: property changes and triggered effects.
class WeaponConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "WeaponConfig";

  std::string WeaponId;
  std::string Name;
  std::string Introduce;
  int EquilLvNeed = 0;
  // The six Add fields and ProducValue have Reduce twins, in the same order, from AttackReduce to
  // ProducValueReduce.
  int AttackAdd = 0;
  int DefenceAdd = 0;
  int SmartAdd = 0;
  int GlourmorAdd = 0;
  int EconomyAdd = 0;
  int CivilAdd = 0;
  int ProducValue = 0;
  int AttackReduce = 0;
  int DefenceReduce = 0;
  int SmartReduce = 0;
  int GlourmorReduce = 0;
  int EconomyReduce = 0;
  int CivilReduce = 0;
  int ProducValueReduce = 0;
  int TriggerChance = 0;
  int TriggerTime = 0;
  int TriggerOurEffectRange = 0;
  int AddDamage = 0;
  int ReduceDamage = 0;
  int RecoverHp = 0;
  // An id kept as text; it is not resolved to a buff here.
  std::string BuffId;
  int BuffEffectRound = 0;
  int BuffLastRound = 0;
  bool DropDebuff = false;
  int DropDebuffRange = 0;
  int TriggerEnemyEffectRange = 0;
  int ReduceEnmeyDamage = 0;
  int ReduceEnmeyDefence = 0;
  std::string DebuffId;
  int DebuffEffectRound = 0;
  int DebuffLastRound = 0;
  bool DropBuff = false;
  int DropBuffRange = 0;
  bool ManualSkill = false;

  void Parse(std::string_view line) override;

  // The first row with this WeaponId; none (logged) when missing.
  static std::shared_ptr<const WeaponConfig> Find(std::string_view weaponId);
};

}  // namespace KivaConfigReader
