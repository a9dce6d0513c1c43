/*
 * Fills a warehouse row from one table line and finds rows by PrefabId and Lv through an index
 * that lives across calls.
 */
#include "core/rules/WarehouseConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void WarehouseConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  PrefabId = cells.Text("PrefabId");
  Lv = cells.Int("Lv");
  MaxContain = cells.Int("MaxContain");
  CarCount = cells.Int("CarCount");
  CarSave = cells.Int("CarSave");
}

std::shared_ptr<const WarehouseConfig> WarehouseConfig::Find(std::string_view prefabId, int lv) {
  static RowIndex<WarehouseConfig> index(
      [](const WarehouseConfig& row) { return LevelKey(row.PrefabId, row.Lv); });
  auto row = index.Find(LevelKey(std::string(prefabId), lv));
  // The logged form is "id:level", easier to read than the tab-joined key used for the search. The
  // caller still gets a null pointer and must test it.
  if (!row) ConfigReader::LogMiss(TableName, std::string(prefabId) + ":" + std::to_string(lv));
  return row;
}

}  // namespace KivaConfigReader
