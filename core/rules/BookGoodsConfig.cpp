/*
 * Fills a book house catalogue row from a table line and finds rows by GoodsId through a shared
 * index; a miss is logged and returns null.
 */
#include "core/rules/BookGoodsConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void BookGoodsConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  GoodsId = cells.Text("GoodsId");
}

std::shared_ptr<const BookGoodsConfig> BookGoodsConfig::Find(std::string_view goodsId) {
  static RowIndex<BookGoodsConfig> index([](const BookGoodsConfig& row) { return row.GoodsId; });
  auto row = index.Find(std::string(goodsId));
  if (!row) ConfigReader::LogMiss(TableName, std::string(goodsId));
  return row;
}

}  // namespace KivaConfigReader
