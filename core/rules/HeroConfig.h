#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Heroes: names, base properties and their growth per level.
class HeroConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "HeroConfig";

  std::string HeroId;
  std::string HeroName;
  std::string SkillId;
  int Star = 0;
  int AttackValue = 0;
  int DefenceValue = 0;
  int SmartValue = 0;
  int Civil = 0;
  int ProduceValue = 0;
  int EconomyValue = 0;
  int GlamourValue = 0;
  float AttactAccelerate = 0.0f;
  float DefenceAccelerate = 0.0f;
  float SmartAccelerate = 0.0f;
  std::string RemixBuff;
  std::string SkillTribeId;
  bool OnlyOne = false;

  void Parse(std::string_view line) override;

  // The first row with this HeroId; none (logged) when missing.
  static std::shared_ptr<const HeroConfig> Find(std::string_view heroId);
};

}  // namespace KivaConfigReader
