#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Experience a hero needs to pass each level.
class HeroExpConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "HeroExpConfig";

  int Lv = 0;
  int exp = 0;

  void Parse(std::string_view line) override;

  // The first row with this Lv; none (logged) when missing.
  static std::shared_ptr<const HeroExpConfig> Find(int lv);
};

}  // namespace KivaConfigReader
