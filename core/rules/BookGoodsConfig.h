#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// The book house catalogue: one book a book house can write per row.
class BookGoodsConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "BookGoodsConfig";

  std::string GoodsId;

  void Parse(std::string_view line) override;

  // The first row with this GoodsId; none (logged) when missing.
  static std::shared_ptr<const BookGoodsConfig> Find(std::string_view goodsId);
};

}  // namespace KivaConfigReader
