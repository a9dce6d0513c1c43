#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/HeroType.h"
#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// The cost of upgrading a barracks slot of a troop type from a level.
class SoilderHouseDotUpingConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "SoilderHouseDotUpingConfig";

  int Lv = 0;
  HeroType SoiderType_ = HeroType::infantry;
  std::vector<SingleReward> Need;

  void Parse(std::string_view line) override;

  // The first row with this Lv and this SoiderType_; none (logged) when missing.
  static std::shared_ptr<const SoilderHouseDotUpingConfig> Find(int lv, HeroType soiderType);
};

}  // namespace KivaConfigReader
