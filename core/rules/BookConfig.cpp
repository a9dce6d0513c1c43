/*
 * Fills a book row from a table line, its kind read as a BookTypeEnum, and finds rows by GoodsId
 * through a shared index; a miss is logged and returns null.
 */
#include "core/rules/BookConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void BookConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  GoodsId = cells.Text("GoodsId");
  Type = cells.Book("Type");
  BookIntValue = cells.Int("BookIntValue");
  BookStringValue = cells.Text("BookStringValue");
}

std::shared_ptr<const BookConfig> BookConfig::Find(std::string_view goodsId) {
  static RowIndex<BookConfig> index([](const BookConfig& row) { return row.GoodsId; });
  auto row = index.Find(std::string(goodsId));
  if (!row) ConfigReader::LogMiss(TableName, std::string(goodsId));
  return row;
}

}  // namespace KivaConfigReader
