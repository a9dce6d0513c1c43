#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// The pity threshold of each exploration chest.
class ChestMaxTimeConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "ChestMaxTimeConfig";

  std::string ChestType;
  int MaxValue = 0;

  void Parse(std::string_view line) override;

  // The first row with this ChestType; none (logged) when missing.
  static std::shared_ptr<const ChestMaxTimeConfig> Find(std::string_view chestType);
};

}  // namespace KivaConfigReader
