#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// The field catalogue: one crop per row.
class PlantConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "PlantConfig";

  std::string GoodsId;

  void Parse(std::string_view line) override;
};

}  // namespace KivaConfigReader
