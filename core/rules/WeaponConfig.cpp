/*
 * Fills a treasure or skill row from one table line and finds rows by WeaponId through an index
 * that lives across calls. The row is plain data: nothing here checks ranges or whether the ids it
 * names exist.
 */
#include "core/rules/WeaponConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

// A missing or malformed cell throws and ends the read there, leaving the fields after it at their
// defaults, so a row is complete only when this returns normally.
void WeaponConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  WeaponId = cells.Text("WeaponId");
  Name = cells.Text("Name");
  Introduce = cells.Text("Introduce");
  EquilLvNeed = cells.Int("EquilLvNeed");
  AttackAdd = cells.Int("AttackAdd");
  DefenceAdd = cells.Int("DefenceAdd");
  SmartAdd = cells.Int("SmartAdd");
  GlourmorAdd = cells.Int("GlourmorAdd");
  EconomyAdd = cells.Int("EconomyAdd");
  CivilAdd = cells.Int("CivilAdd");
  ProducValue = cells.Int("ProducValue");
  AttackReduce = cells.Int("AttackReduce");
  DefenceReduce = cells.Int("DefenceReduce");
  SmartReduce = cells.Int("SmartReduce");
  GlourmorReduce = cells.Int("GlourmorReduce");
  EconomyReduce = cells.Int("EconomyReduce");
  CivilReduce = cells.Int("CivilReduce");
  ProducValueReduce = cells.Int("ProducValueReduce");
  TriggerChance = cells.Int("TriggerChance");
  TriggerTime = cells.Int("TriggerTime");
  TriggerOurEffectRange = cells.Int("TriggerOurEffectRange");
  AddDamage = cells.Int("AddDamage");
  ReduceDamage = cells.Int("ReduceDamage");
  RecoverHp = cells.Int("RecoverHp");
  BuffId = cells.Text("BuffId");
  BuffEffectRound = cells.Int("BuffEffectRound");
  BuffLastRound = cells.Int("BuffLastRound");
  // The DropDebuff pair follows the Buff fields and the DropBuff pair follows the Debuff fields;
  // WeaponSkillConfig reads its two pairs in the other order.
  DropDebuff = cells.Bool("DropDebuff");
  DropDebuffRange = cells.Int("DropDebuffRange");
  TriggerEnemyEffectRange = cells.Int("TriggerEnemyEffectRange");
  ReduceEnmeyDamage = cells.Int("ReduceEnmeyDamage");
  ReduceEnmeyDefence = cells.Int("ReduceEnmeyDefence");
  DebuffId = cells.Text("DebuffId");
  DebuffEffectRound = cells.Int("DebuffEffectRound");
  DebuffLastRound = cells.Int("DebuffLastRound");
  DropBuff = cells.Bool("DropBuff");
  DropBuffRange = cells.Int("DropBuffRange");
  ManualSkill = cells.Bool("ManualSkill");
}

std::shared_ptr<const WeaponConfig> WeaponConfig::Find(std::string_view weaponId) {
  // Keyed by WeaponId, not by the numeric Id. For a repeated WeaponId the earlier row wins.
  static RowIndex<WeaponConfig> index([](const WeaponConfig& row) { return row.WeaponId; });
  auto row = index.Find(std::string(weaponId));
  if (!row) ConfigReader::LogMiss(TableName, std::string(weaponId));
  return row;
}

}  // namespace KivaConfigReader
