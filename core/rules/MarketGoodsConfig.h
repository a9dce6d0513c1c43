#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Shop offers a totem can draw, with their prices and conditions.
class MarketGoodsConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "MarketGoodsConfig";

  std::string MarketGoodsId;
  int Count = 0;
  std::string Name;
  std::string Introduce;
  SingleReward Price;
  int Type = 0;
  int MarketMinLv = 0;
  int Power = 0;
  int MinMarketValue = 0;
  std::string TotemLimit;

  void Parse(std::string_view line) override;

  // The first row with this Id; none (logged) when missing.
  static std::shared_ptr<const MarketGoodsConfig> Find(int id);
};

}  // namespace KivaConfigReader
