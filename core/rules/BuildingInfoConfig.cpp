/*
 * Fills a building row from a table line and finds rows by template and level together, since each
 * level of a building has its own row.
 */
#include "core/rules/BuildingInfoConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void BuildingInfoConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  TypeBelong = cells.Int("TypeBelong");
  PrefabID = cells.Text("PrefabID");
  Lv = cells.Int("Lv");
  MaxLv = cells.Int("MaxLv");
  Uptime = cells.Int("Uptime");
  People = cells.Int("People");
  ActiveValue = cells.Int("ActiveValue");
  Needs = cells.Rewards("Needs");
  MiniumTotemLv = cells.Int("MiniumTotemLv");
  FirstFree = cells.Int("FirstFree");
  BuildingValue = cells.Int("BuildingValue");
  HeroExp = cells.Int("HeroExp");
}

std::shared_ptr<const BuildingInfoConfig> BuildingInfoConfig::Find(std::string_view prefabID,
                                                                   int lv) {
  static RowIndex<BuildingInfoConfig> index(
      [](const BuildingInfoConfig& row) { return LevelKey(row.PrefabID, row.Lv); });
  // The key must come from LevelKey, as in the index above, or no row would match.
  auto row = index.Find(LevelKey(std::string(prefabID), lv));
  // A level without a row is a miss even when the template has others; level 3 is logged as the
  // template id followed by ":3".
  if (!row) ConfigReader::LogMiss(TableName, std::string(prefabID) + ":" + std::to_string(lv));
  return row;
}

}  // namespace KivaConfigReader
