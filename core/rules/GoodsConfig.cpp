/*
 * Reads a good's row from a table line and finds it by GoodsId through an index kept between
 * calls.
 */
#include "core/rules/GoodsConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void GoodsConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  GoodsId = cells.Text("GoodsId");
  Name = cells.Text("Name");
  Introduce = cells.Text("Introduce");
  // Cost, SavePlace and CostCoin are read as floats, so fractions survive; the index columns are
  // whole numbers.
  Cost = cells.Float("Cost");
  SavePlace = cells.Float("SavePlace");
  WarehouseIndex = cells.Int("WarehouseIndex");
  TranslateIndex = cells.Int("TranslateIndex");
  CostCoin = cells.Float("CostCoin");
  SpecialIndex = cells.Int("SpecialIndex");
}

std::shared_ptr<const GoodsConfig> GoodsConfig::Find(std::string_view goodsId) {
  static RowIndex<GoodsConfig> index([](const GoodsConfig& row) { return row.GoodsId; });
  auto row = index.Find(std::string(goodsId));
  // Logs the id that was asked for, then returns the empty pointer.
  if (!row) ConfigReader::LogMiss(TableName, std::string(goodsId));
  return row;
}

}  // namespace KivaConfigReader
