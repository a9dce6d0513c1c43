/*
 * Reads market rows and finds them by template and level, so each level can have its own income
 * and limit.
 */
#include "core/rules/MarketConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void MarketConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  PrefabId = cells.Text("PrefabId");
  Lv = cells.Int("Lv");
  CoinOut = cells.Int("CoinOut");
  MaxAccumulatedCoin = cells.Int("MaxAccumulatedCoin");
}

std::shared_ptr<const MarketConfig> MarketConfig::Find(std::string_view prefabId, int lv) {
  // Both parts go into the key; with PrefabId alone, the levels of one template could not be told
  // apart.
  static RowIndex<MarketConfig> index(
      [](const MarketConfig& row) { return LevelKey(row.PrefabId, row.Lv); });
  auto row = index.Find(LevelKey(std::string(prefabId), lv));
  if (!row) ConfigReader::LogMiss(TableName, std::string(prefabId) + ":" + std::to_string(lv));
  return row;
}

}  // namespace KivaConfigReader
