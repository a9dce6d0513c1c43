/*
 * Reads population rows and finds them by template and level through one shared index.
 */
#include "core/rules/HouseConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void HouseConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  PrefabId = cells.Text("PrefabId");
  Lv = cells.Int("Lv");
  MaxPopulation = cells.Int("MaxPopulation");
}

std::shared_ptr<const HouseConfig> HouseConfig::Find(std::string_view prefabId, int lv) {
  static RowIndex<HouseConfig> index(
      [](const HouseConfig& row) { return LevelKey(row.PrefabId, row.Lv); });
  auto row = index.Find(LevelKey(std::string(prefabId), lv));
  // The log text is put together separately from the lookup key: prefab "a" at level 3 is reported
  // as "a:3". The empty pointer is then returned.
  if (!row) ConfigReader::LogMiss(TableName, std::string(prefabId) + ":" + std::to_string(lv));
  return row;
}

}  // namespace KivaConfigReader
