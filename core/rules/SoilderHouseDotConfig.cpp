/*
 * Fills a slot level row from one table line and finds rows by Lv alone.
 */
#include "core/rules/SoilderHouseDotConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"

namespace KivaConfigReader {

void SoilderHouseDotConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  Lv = cells.Int("Lv");
  MaxSoilder = cells.Int("MaxSoilder");
}

std::shared_ptr<const SoilderHouseDotConfig> SoilderHouseDotConfig::Find(int lv) {
  // No RowIndex here: each call passes the test to ConfigReader::First, so no index needs to
  // follow table changes.
  auto row = ConfigReader::First<SoilderHouseDotConfig>(
      [&](const SoilderHouseDotConfig& r) { return r.Lv == lv; });
  if (!row) ConfigReader::LogMiss(TableName, std::to_string(lv));
  return row;
}

}  // namespace KivaConfigReader
