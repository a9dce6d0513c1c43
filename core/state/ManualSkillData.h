#pragma once
#include <string>

// The hand-triggered part of a treasure, copied from its WeaponSkillConfig row. Nothing in
// play reads it yet.
struct ManualSkillData {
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
};
