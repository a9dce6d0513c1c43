/*
 * Reads a hero's row by column name and finds it by HeroId. The numeric Id is filled too but plays
 * no part in the lookup.
 */
#include "core/rules/HeroConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void HeroConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  HeroId = cells.Text("HeroId");
  HeroName = cells.Text("HeroName");
  SkillId = cells.Text("SkillId");
  Star = cells.Int("Star");
  AttackValue = cells.Int("AttackValue");
  DefenceValue = cells.Int("DefenceValue");
  SmartValue = cells.Int("SmartValue");
  Civil = cells.Int("Civil");
  ProduceValue = cells.Int("ProduceValue");
  EconomyValue = cells.Int("EconomyValue");
  GlamourValue = cells.Int("GlamourValue");
  // The quoted text is the column asked for, so renaming the field alone leaves the table format
  // unchanged. The three growth values are floats, unlike the whole-number base values above.
  AttactAccelerate = cells.Float("AttactAccelerate");
  DefenceAccelerate = cells.Float("DefenceAccelerate");
  SmartAccelerate = cells.Float("SmartAccelerate");
  RemixBuff = cells.Text("RemixBuff");
  SkillTribeId = cells.Text("SkillTribeId");
  OnlyOne = cells.Bool("OnlyOne");
}

std::shared_ptr<const HeroConfig> HeroConfig::Find(std::string_view heroId) {
  // Built once, on the first lookup, and reused afterwards.
  static RowIndex<HeroConfig> index([](const HeroConfig& row) { return row.HeroId; });
  auto row = index.Find(std::string(heroId));
  if (!row) ConfigReader::LogMiss(TableName, std::string(heroId));
  return row;
}

}  // namespace KivaConfigReader
