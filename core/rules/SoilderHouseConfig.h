#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/HeroType.h"
#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Barracks templates per level: slot count and limits.
class SoilderHouseConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "SoilderHouseConfig";

  std::string PrefabId;
  int Lv = 0;
  int MaxSoilder = 0;
  bool Unlock2 = false;
  bool Unlock3 = false;
  HeroType OnlyType = HeroType::infantry;
  std::string BuffId;
  int MaxDotCount = 0;

  void Parse(std::string_view line) override;

  // The first row with this PrefabId and this Lv; none (logged) when missing.
  static std::shared_ptr<const SoilderHouseConfig> Find(std::string_view prefabId, int lv);
};

}  // namespace KivaConfigReader
