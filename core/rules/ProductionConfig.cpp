/*
 * Fills a recipe row from one table line and finds rows by GoodsId, not by ResultGoods, through an
 * index that lives across calls.
 */
#include "core/rules/ProductionConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void ProductionConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  GoodsId = cells.Text("GoodsId");
  NeedBuildingLv = cells.Int("NeedBuildingLv");
  ResultGoods = cells.Text("ResultGoods");
  ResultGoodsCount = cells.Int("ResultGoodsCount");
  Needs = cells.Rewards("Needs");
  ProductionBuildngIndex = cells.Int("ProductionBuildngIndex");
}

std::shared_ptr<const ProductionConfig> ProductionConfig::Find(std::string_view goodsId) {
  // GoodsId alone is the key, so when two rows share it the index keeps the earlier one and the
  // later is not reachable here.
  static RowIndex<ProductionConfig> index([](const ProductionConfig& row) { return row.GoodsId; });
  auto row = index.Find(std::string(goodsId));
  if (!row) ConfigReader::LogMiss(TableName, std::string(goodsId));
  return row;
}

}  // namespace KivaConfigReader
