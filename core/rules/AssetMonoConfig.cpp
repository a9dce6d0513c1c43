/*
 * Fills a tree or stone row from a table line and finds rows by PrefabId, returning null after
 * logging a miss.
 */
#include "core/rules/AssetMonoConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void AssetMonoConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  PrefabId = cells.Text("PrefabId");
  MaxAsset = cells.Rewards("MaxAsset");
  GraspNeed = cells.Rewards("GraspNeed");
  AccumulatePerRound = cells.Rewards("AccumulatePerRound");
  IsReborn = cells.Bool("IsReborn");
  ComfortableValue = cells.Int("ComfortableValue");
}

std::shared_ptr<const AssetMonoConfig> AssetMonoConfig::Find(std::string_view prefabId) {
  // A function-local static, so the index is constructed at the first call and kept for later
  // ones.
  static RowIndex<AssetMonoConfig> index([](const AssetMonoConfig& row) { return row.PrefabId; });
  auto row = index.Find(std::string(prefabId));
  if (!row) ConfigReader::LogMiss(TableName, std::string(prefabId));
  return row;
}

}  // namespace KivaConfigReader
