/*
 * Fills a skill row from one table line and finds rows by WeaponId through an index that lives
 * across calls.
 */
#include "core/rules/WeaponSkillConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void WeaponSkillConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  WeaponId = cells.Text("WeaponId");
  Name = cells.Text("Name");
  Introduction = cells.Text("Introduction");
  ManualSkill = cells.Bool("ManualSkill");
  DamageValue = cells.Int("DamageValue");
  MagicDamageValue = cells.Int("MagicDamageValue");
  Buff = cells.Text("Buff");
  BuffRange = cells.Int("BuffRange");
  BuffMaintainRound = cells.Int("BuffMaintainRound");
  Debuff = cells.Text("Debuff");
  DebuffRange = cells.Int("DebuffRange");
  DeBuffMaintainRound = cells.Int("DeBuffMaintainRound");
  // The DropBuff pair comes before the DropDebuff pair here, the reverse of WeaponConfig, so these
  // lines cannot be copied between the two classes unchanged.
  DropBuff = cells.Bool("DropBuff");
  DropBuffRange = cells.Int("DropBuffRange");
  DropDebuff = cells.Bool("DropDebuff");
  DropDebuffRange = cells.Int("DropDebuffRange");
}

std::shared_ptr<const WeaponSkillConfig> WeaponSkillConfig::Find(std::string_view weaponId) {
  static RowIndex<WeaponSkillConfig> index(
      [](const WeaponSkillConfig& row) { return row.WeaponId; });
  // The result shares ownership of the row, so a caller may keep it even if the table is replaced
  // meanwhile.
  auto row = index.Find(std::string(weaponId));
  if (!row) ConfigReader::LogMiss(TableName, std::string(weaponId));
  return row;
}

}  // namespace KivaConfigReader
