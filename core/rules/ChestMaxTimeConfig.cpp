/*
 * Parses the threshold rows and finds them by ChestType through an index keyed on that column.
 */
#include "core/rules/ChestMaxTimeConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void ChestMaxTimeConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  ChestType = cells.Text("ChestType");
  MaxValue = cells.Int("MaxValue");
}

std::shared_ptr<const ChestMaxTimeConfig> ChestMaxTimeConfig::Find(std::string_view chestType) {
  // Static, so one index serves later calls too; a miss is logged below before the null row is
  // returned.
  static RowIndex<ChestMaxTimeConfig> index(
      [](const ChestMaxTimeConfig& row) { return row.ChestType; });
  auto row = index.Find(std::string(chestType));
  if (!row) ConfigReader::LogMiss(TableName, std::string(chestType));
  return row;
}

}  // namespace KivaConfigReader
