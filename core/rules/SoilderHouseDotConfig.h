#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Soldiers a barracks slot holds at each slot level.
class SoilderHouseDotConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "SoilderHouseDotConfig";

  int Lv = 0;
  int MaxSoilder = 0;

  void Parse(std::string_view line) override;

  // The first row with this Lv; none (logged) when missing.
  static std::shared_ptr<const SoilderHouseDotConfig> Find(int lv);
};

}  // namespace KivaConfigReader
