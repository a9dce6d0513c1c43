/*
 * Fills a weapon good row from one table line and finds rows by GoodsId through an index that
 * lives across calls.
 */
#include "core/rules/WeaponGoodsConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void WeaponGoodsConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  GoodsId = cells.Text("GoodsId");
}

std::shared_ptr<const WeaponGoodsConfig> WeaponGoodsConfig::Find(std::string_view goodsId) {
  static RowIndex<WeaponGoodsConfig> index(
      [](const WeaponGoodsConfig& row) { return row.GoodsId; });
  auto row = index.Find(std::string(goodsId));
  // A null result doubles as the answer that the good is not in this table, and each such call
  // logs a miss.
  if (!row) ConfigReader::LogMiss(TableName, std::string(goodsId));
  return row;
}

}  // namespace KivaConfigReader
