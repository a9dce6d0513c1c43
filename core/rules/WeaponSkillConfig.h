#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Hand-triggered skill data of a treasure.
class WeaponSkillConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "WeaponSkillConfig";

  std::string WeaponId;
  std::string Name;
  std::string Introduction;
  bool ManualSkill = false;
  int DamageValue = 0;
  int MagicDamageValue = 0;
  std::string Buff;
  int BuffRange = 0;
  int BuffMaintainRound = 0;
  std::string Debuff;
  int DebuffRange = 0;
  int DeBuffMaintainRound = 0;
  bool DropBuff = false;
  int DropBuffRange = 0;
  bool DropDebuff = false;
  int DropDebuffRange = 0;

  void Parse(std::string_view line) override;

  // The first row with this WeaponId; none (logged) when missing.
  static std::shared_ptr<const WeaponSkillConfig> Find(std::string_view weaponId);
};

}  // namespace KivaConfigReader
