#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// The pasture catalogue: one animal a pasture can raise per row.
class AnimalConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "AnimalConfig";

  std::string GoodsId;

  void Parse(std::string_view line) override;

  // The first row with this GoodsId; none (logged) when missing.
  static std::shared_ptr<const AnimalConfig> Find(std::string_view goodsId);
};

}  // namespace KivaConfigReader
