/*
 * Computes the damage of one attack. NormalDamage picks a formula from the concrete types of both
 * sides, and the float formulas go through Truncate to become ints. Skills count only between two
 * troops.
 */
#include "military/battle/BattleConstructor.h"

#include <climits>
#include <cmath>

#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/MapBuildingData.h"
#include "core/state/WeaponData.h"
#include "engine/Random.h"
#include "military/troop/SoilderItemData.h"
#include "military/walls/AttackerBuildingData.h"

namespace {

// A loss as an int: toward zero, INT_MAX from 2^31 on (infinity included), 0 for not a number.
int Truncate(float f) {
  // The range is checked before the cast, because converting an out-of-range float or not-a-number
  // to int is undefined. 12.9 becomes 12 and -3.7 becomes -3.
  if (std::isnan(f)) return 0;
  if (f >= 2147483648.0f) return INT_MAX;
  if (f <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(f);
}

}  // namespace

int BattleConstructor::NormalDamage(IAttack* attacker, IHealth* victim,
                                    const engine::serial::List<SkillData>& attackerSkills,
                                    const engine::serial::List<SkillData>& victimSkills) {
  // A null side gives 0, as does any pairing without a formula, such as a tower against a
  // building.
  if (!attacker || !victim) return 0;
  if (auto* troop = dynamic_cast<SoilderItemData*>(attacker)) {
    if (auto* target = dynamic_cast<SoilderItemData*>(victim))
      return NormalDamage_S2S(*troop, *target, attackerSkills, victimSkills);
    if (auto* building = dynamic_cast<MapBuildingData*>(victim)) return NormalDamage_S2Building(*troop, *building);
    return 0;
  }
  if (auto* tower = dynamic_cast<AttackerBuildingData*>(attacker)) {
    if (auto* target = dynamic_cast<SoilderItemData*>(victim)) return NormalDamage_B2S(*tower, *target);
  }
  return 0;
}

int BattleConstructor::TroopFormula(int A, int V, int a, int hA, int d, int hD, long long bonus) {
  const float fA = static_cast<float>(A);
  const float fV = static_cast<float>(V);
  const float attack = static_cast<float>(a) / 100.0f * static_cast<float>(hA);
  const float defence = static_cast<float>(d) / 100.0f * static_cast<float>(hD);
  // With A 600, V 300, attack 100 and defence 50 this is 100 * (1 + 1 + 1) = 300; a bonus of 20
  // then makes it 360.
  float D = fA / 6.0f * ((attack - defence) / defence + 1.0f + (fA - fV) / fV);
  // Keeps the factor at 1% or more, so heavy reductions cannot turn the damage negative: 300
  // becomes 3 at the least.
  if (bonus < -99) bonus = -99;
  D = D * static_cast<float>(bonus + 100) / 100.0f;
  // A weak attacker can fall below zero: A 300, V 900, attack 50 and defence 100 give about -8,
  // which takes the random value instead.
  if (D > 0.0f) return Truncate(D);
  return engine::Random::Range(1, 5);  // D <= 0 or not a number
}

int BattleConstructor::NormalDamage_S2S(SoilderItemData& attacker, SoilderItemData& victim,
                                        const engine::serial::List<SkillData>& attackerSkills,
                                        const engine::serial::List<SkillData>& victimSkills) {
  // Summed as long long so that long skill lists do not overflow; the victim's reductions are
  // subtracted from the attacker's additions.
  long long bonus = 0;
  for (const SkillData& s : attackerSkills) bonus += s.AddDamage;
  for (const SkillData& s : victimSkills) bonus -= s.ReduceDamage;
  const int hA = GameManager::GetHero(attacker.HeroOnlyId)->AttackValue();
  const int hD = GameManager::GetHero(victim.HeroOnlyId)->DefenceValue();
  return TroopFormula(attacker.CurrentHp(), victim.CurrentHp(), attacker.AttackValue(), hA,
                      victim.DefenceSoilderTypeValue(), hD, bonus);
}

int BattleConstructor::NormalDamage_S2Building(SoilderItemData& attacker, MapBuildingData& /*victim*/) {
  // Integer division: an attack value of 55 adds 5. With a crash value of 10 and 400 hp the loss
  // is 400 / 200 * 15 = 30.
  const int crash = attacker.CrashSoilderTypeValue() + attacker.AttackValue() / 10;
  const int loss = Truncate(static_cast<float>(attacker.CurrentHp()) / 200.0f * static_cast<float>(crash));
  return loss > 0 ? loss : 0;
}

int BattleConstructor::NormalDamage_B2S(AttackerBuildingData& /*attacker*/, SoilderItemData& /*victim*/) { return 50; }

int BattleConstructor::HandleWeaponForProperty(int type, float dmg, const WeaponData& wd, std::string& log) {
  log.clear();
  if (type == wd.TriggerTime()) return 0;
  return Truncate(dmg);
}
