/*
 * Fills a barracks row from one table line and finds rows by PrefabId and Lv through an index that
 * lives across calls.
 */
#include "core/rules/SoilderHouseConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void SoilderHouseConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  PrefabId = cells.Text("PrefabId");
  Lv = cells.Int("Lv");
  MaxSoilder = cells.Int("MaxSoilder");
  Unlock2 = cells.Bool("Unlock2");
  Unlock3 = cells.Bool("Unlock3");
  OnlyType = cells.Hero("OnlyType");
  BuffId = cells.Text("BuffId");
  MaxDotCount = cells.Int("MaxDotCount");
}

std::shared_ptr<const SoilderHouseConfig> SoilderHouseConfig::Find(std::string_view prefabId,
                                                                   int lv) {
  // The lambda captures nothing, as RowIndex stores its key function as a plain function pointer.
  // It must build keys exactly as the lookup below does, or no row would match.
  static RowIndex<SoilderHouseConfig> index(
      [](const SoilderHouseConfig& row) { return LevelKey(row.PrefabId, row.Lv); });
  auto row = index.Find(LevelKey(std::string(prefabId), lv));
  if (!row) ConfigReader::LogMiss(TableName, std::string(prefabId) + ":" + std::to_string(lv));
  return row;
}

}  // namespace KivaConfigReader
