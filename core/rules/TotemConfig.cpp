/*
 * Fills a totem row from one table line and finds rows by PrefabId and Lv through an index that
 * lives across calls.
 */
#include "core/rules/TotemConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void TotemConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  PrefabId = cells.Text("PrefabId");
  Lv = cells.Int("Lv");
  Sacrifice = cells.Rewards("Sacrifice");
  Pray = cells.Rewards("Pray");
  NeedExp = cells.Int("NeedExp");
  ExpPerSacrifice = cells.Int("ExpPerSacrifice");
  ExpRandom = cells.Int("ExpRandom");
}

std::shared_ptr<const TotemConfig> TotemConfig::Find(std::string_view prefabId, int lv) {
  static RowIndex<TotemConfig> index(
      [](const TotemConfig& row) { return LevelKey(row.PrefabId, row.Lv); });
  // The index compares its generation and row count with the table's before answering, so a
  // reloaded table is picked up without any call from here.
  auto row = index.Find(LevelKey(std::string(prefabId), lv));
  if (!row) ConfigReader::LogMiss(TableName, std::string(prefabId) + ":" + std::to_string(lv));
  return row;
}

}  // namespace KivaConfigReader
