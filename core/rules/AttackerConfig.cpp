/*
 * Fills a row of combat values from a table line and finds rows by PrefabId, which holds either a
 * troop type name or a tower template.
 */
#include "core/rules/AttackerConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void AttackerConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  PrefabId = cells.Text("PrefabId");
  AttackRange = cells.Int("AttackRange");
  FilterRange = cells.Int("FilterRange");
  AttackValue = cells.Int("AttackValue");
  DefenceValue = cells.Int("DefenceValue");
  CrashValue = cells.Int("CrashValue");
}

std::shared_ptr<const AttackerConfig> AttackerConfig::Find(std::string_view prefabId) {
  static RowIndex<AttackerConfig> index([](const AttackerConfig& row) { return row.PrefabId; });
  auto row = index.Find(std::string(prefabId));
  // The miss is logged here, so callers need only test the result for null.
  if (!row) ConfigReader::LogMiss(TableName, std::string(prefabId));
  return row;
}

}  // namespace KivaConfigReader
