/*
 * Reads hit point rows and finds them by template and level together, since one template has a row
 * for each level.
 */
#include "core/rules/HealthConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void HealthConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  PrefabID = cells.Text("PrefabID");
  Lv = cells.Int("Lv");
  MaxHp = cells.Int("MaxHp");
}

std::shared_ptr<const HealthConfig> HealthConfig::Find(std::string_view prefabID, int lv) {
  static RowIndex<HealthConfig> index(
      [](const HealthConfig& row) { return LevelKey(row.PrefabID, row.Lv); });
  // The query must build its key with the same LevelKey call as the index, or nothing would match.
  auto row = index.Find(LevelKey(std::string(prefabID), lv));
  if (!row) ConfigReader::LogMiss(TableName, std::string(prefabID) + ":" + std::to_string(lv));
  return row;
}

}  // namespace KivaConfigReader
