#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// The iron house catalogue: one material per row.
class MaterialConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "MaterialConfig";

  std::string GoodsId;

  void Parse(std::string_view line) override;
};

}  // namespace KivaConfigReader
