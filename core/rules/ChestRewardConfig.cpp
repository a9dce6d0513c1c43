/*
 * Parses the reward rows and gathers those of one chest by scanning the whole table at every call.
 * An unknown chest gives an empty list and is not logged here; the rows found are shared with the
 * table cache, not copied.
 */
#include "core/rules/ChestRewardConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"

namespace KivaConfigReader {

void ChestRewardConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  ChestType = cells.Text("ChestType");
  RewardId = cells.Text("RewardId");
  SpecialIndex = cells.Int("SpecialIndex");
  OutValue = cells.Int("OutValue");
  TotemLvAdd = cells.Int("TotemLvAdd");
  Power = cells.Int("Power");
  MustIndex = cells.Int("MustIndex");
  TotemLimit = cells.Text("TotemLimit");
}

std::vector<std::shared_ptr<const ChestRewardConfig>> ChestRewardConfig::FindAll(
    std::string_view chestType) {
  std::vector<std::shared_ptr<const ChestRewardConfig>> rows;
  for (const auto& row : ConfigReader::Get<ChestRewardConfig>()) {
    if (row->ChestType == chestType) rows.push_back(row);
  }
  return rows;
}

}  // namespace KivaConfigReader
