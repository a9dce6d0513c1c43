#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Tax a market template earns per round and holds at most, per level.
class MarketConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "MarketConfig";

  std::string PrefabId;
  int Lv = 0;
  int CoinOut = 0;
  int MaxAccumulatedCoin = 0;

  void Parse(std::string_view line) override;

  // The first row with this PrefabId and this Lv; none (logged) when missing.
  static std::shared_ptr<const MarketConfig> Find(std::string_view prefabId, int lv);
};

}  // namespace KivaConfigReader
