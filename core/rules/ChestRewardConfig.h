#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// The rewards an exploration chest can give, with their draw weights.
class ChestRewardConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "ChestRewardConfig";

  std::string ChestType;
  std::string RewardId;
  int SpecialIndex = 0;
  int OutValue = 0;
  int TotemLvAdd = 0;
  int Power = 0;
  int MustIndex = 0;
  std::string TotemLimit;

  void Parse(std::string_view line) override;

  // Every row of this chest, in file order.
  static std::vector<std::shared_ptr<const ChestRewardConfig>> FindAll(std::string_view chestType);
};

}  // namespace KivaConfigReader
