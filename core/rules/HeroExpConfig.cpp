/*
 * Reads the experience rows and finds one by level.
 */
#include "core/rules/HeroExpConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"

namespace KivaConfigReader {

void HeroExpConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  Lv = cells.Int("Lv");
  exp = cells.Int("exp");
}

std::shared_ptr<const HeroExpConfig> HeroExpConfig::Find(int lv) {
  // No index is kept here: each call passes ConfigReader::First a test that compares Lv with the
  // requested level.
  auto row = ConfigReader::First<HeroExpConfig>([&](const HeroExpConfig& r) { return r.Lv == lv; });
  if (!row) ConfigReader::LogMiss(TableName, std::to_string(lv));
  return row;
}

}  // namespace KivaConfigReader
