#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/BookTypeEnum.h"
#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Experience books: the experience a book of this goods id gives.
class BookConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "BookConfig";

  std::string GoodsId;
  BookTypeEnum Type = BookTypeEnum::ExpBook;
  int BookIntValue = 0;
  std::string BookStringValue;

  void Parse(std::string_view line) override;

  // The first row with this GoodsId; none (logged) when missing.
  static std::shared_ptr<const BookConfig> Find(std::string_view goodsId);
};

}  // namespace KivaConfigReader
