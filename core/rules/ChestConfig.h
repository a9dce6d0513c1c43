#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Exploration chests and the cost of one exploration.
class ChestConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "ChestConfig";

  std::string ChestID;
  std::string ChestName;
  SingleReward Need;
  int ChestType = 0;

  void Parse(std::string_view line) override;
};

}  // namespace KivaConfigReader
