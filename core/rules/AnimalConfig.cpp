/*
 * Fills an animal row from a table line and finds rows by GoodsId through one index shared by all
 * calls; a miss is logged and returns null.
 */
#include "core/rules/AnimalConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void AnimalConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  GoodsId = cells.Text("GoodsId");
}

std::shared_ptr<const AnimalConfig> AnimalConfig::Find(std::string_view goodsId) {
  static RowIndex<AnimalConfig> index([](const AnimalConfig& row) { return row.GoodsId; });
  auto row = index.Find(std::string(goodsId));
  if (!row) ConfigReader::LogMiss(TableName, std::string(goodsId));
  return row;
}

}  // namespace KivaConfigReader
