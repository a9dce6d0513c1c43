/*
 * Fills a production building row from one table line and finds rows by PrefabId and Lv through an
 * index that lives across calls.
 */
#include "core/rules/ProductionBuildingConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void ProductionBuildingConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  PrefabId = cells.Text("PrefabId");
  Lv = cells.Int("Lv");
  ResourceAddition = cells.Float("ResourceAddition");
  HeroExpPerRound = cells.Int("HeroExpPerRound");
  ProductionBuildngIndex = cells.Int("ProductionBuildngIndex");
}

std::shared_ptr<const ProductionBuildingConfig> ProductionBuildingConfig::Find(
    std::string_view prefabId, int lv) {
  // Created on the first call and then reused. The tab in LevelKey keeps "a1" at level 2 apart
  // from "a" at level 12, which would both read "a12" if simply joined.
  static RowIndex<ProductionBuildingConfig> index(
      [](const ProductionBuildingConfig& row) { return LevelKey(row.PrefabId, row.Lv); });
  auto row = index.Find(LevelKey(std::string(prefabId), lv));
  if (!row) ConfigReader::LogMiss(TableName, std::string(prefabId) + ":" + std::to_string(lv));
  return row;
}

}  // namespace KivaConfigReader
