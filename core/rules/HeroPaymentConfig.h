#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/HeroType.h"
#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// What one recruit of a troop type costs, its upkeep and its move range.
class HeroPaymentConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "HeroPaymentConfig";

  HeroType Type = HeroType::infantry;
  std::vector<SingleReward> HirePayment;
  std::vector<SingleReward> MaintainPayment;
  int MoveRange = 0;

  void Parse(std::string_view line) override;

  // The first row with this Type; none (logged) when missing.
  static std::shared_ptr<const HeroPaymentConfig> Find(HeroType type);
};

}  // namespace KivaConfigReader
