/*
 * Reads a book's experience from its config row, looked up afresh on each call.
 */
#include "core/goods/BookData.h"

#include "core/rules/BookConfig.h"

std::shared_ptr<const KivaConfigReader::BookConfig> BookData::Config() const {
  return KivaConfigReader::BookConfig::Find(GoodsId);
}

int BookData::BookValue() const {
  auto row = Config();
  return row ? row->BookIntValue : 0;
}
