#pragma once
// The damage formula of one hit on the map, picked by the classes of attacker and victim.
#include <string>

#include "core/state/SkillData.h"
#include "engine/serial/Saved.h"

class IAttack;
class IHealth;
class MapBuildingData;
class SoilderItemData;
class AttackerBuildingData;
class WeaponData;

class BattleConstructor {
 public:
  BattleConstructor() = delete;

  // The raw damage: troop against troop, troop against any building, tower against troop (50);
  // 0 for every other pair and without an attacker.
  static int NormalDamage(IAttack* attacker, IHealth* victim, const engine::serial::List<SkillData>& attackerSkills,
                          const engine::serial::List<SkillData>& victimSkills);
  static int NormalDamage_S2S(SoilderItemData& attacker, SoilderItemData& victim,
                              const engine::serial::List<SkillData>& attackerSkills,
                              const engine::serial::List<SkillData>& victimSkills);
  // Soldiers / 200 × (crash value + attack / 10); heroes, treasures and the building play no part.
  static int NormalDamage_S2Building(SoilderItemData& attacker, MapBuildingData& victim);
  static int NormalDamage_B2S(AttackerBuildingData& attacker, SoilderItemData& victim);

  // Troop against troop on plain numbers: A attacking soldiers and V victims, the attacker's
  // type attack a and hero attack hA, the victim's type defence d and hero defence hD, and the
  // bonus in percentage points (raised to -99 when lower). Single precision throughout. A
  // result too large for an int is INT_MAX (the victim loses all); one of 0 or less, or not a
  // number, is a random 1 to 4.
  static int TroopFormula(int A, int V, int a, int hA, int d, int hD, long long bonus);

  // 0 when `type` is the treasure's trigger time, else dmg truncated; `log` is emptied. No code
  // of the game calls it.
  static int HandleWeaponForProperty(int type, float dmg, const WeaponData& wd, std::string& log);
};
