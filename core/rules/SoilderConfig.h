#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/HeroType.h"
#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Troop types a barracks slot can be built for.
class SoilderConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "SoilderConfig";

  HeroType SoilderType = HeroType::infantry;
  int Range = 0;
  std::vector<SingleReward> BuildNeed;
  int MinTotemLv = 0;
  std::string TypeName;
  std::string Introduction;

  void Parse(std::string_view line) override;
};

}  // namespace KivaConfigReader
