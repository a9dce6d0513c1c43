#pragma once
// The contracts through which fights meet the records: what can be hit (IHealth), what attacks
// (IAttack) and the result of one hit (DamagePackage).
#include <memory>
#include <unordered_map>

#include "core/grid/Dot.h"
#include "core/state/SkillData.h"
#include "engine/serial/Saved.h"

class MapItem;
class IHealth;
namespace KivaConfigReader {
class AttackerConfig;
}

// The result of one hit. Never saved.
struct DamagePackage {
  int damge = 0;    // damage dealt (for a troop victim, the soldiers it lost)
  int selfDmg = 0;  // damage to the attacker; always 0
  engine::serial::List<SkillData> attackSkills;  // the attacker's skills that fired, or none
  engine::serial::List<SkillData> victimSkills;  // the victim's skills that fired, or none
  std::unordered_map<Dot, int, DotHash, DotEqual> damageRange;  // nothing fills it

  DamagePackage() = default;
  DamagePackage(int damge_, int selfDmg_, engine::serial::List<SkillData> atk, engine::serial::List<SkillData> vic)
      : damge(damge_), selfDmg(selfDmg_), attackSkills(std::move(atk)), victimSkills(std::move(vic)) {}
};

// What attacks: troops and attacker buildings.
class IAttack {
 public:
  virtual ~IAttack() = default;
  virtual MapItem* Item() = 0;
  virtual int AttackValue() = 0;
  virtual int Range() = 0;
  virtual int FilterRange() = 0;
  virtual std::shared_ptr<const KivaConfigReader::AttackerConfig> Config() = 0;
  // Attacks `attacker` (the victim) from the tile commamderPos, applies the hit, returns it.
  virtual DamagePackage DoAttack(Dot commamderPos, IHealth* attacker) = 0;
};

// What can be hit: buildings, troops and wagons.
class IHealth {
 public:
  virtual ~IHealth() = default;
  virtual MapItem* Item() = 0;
  virtual int CurrentHp() = 0;
  virtual bool IsDead() = 0;
  virtual DamagePackage Damage(IAttack* attacker, engine::serial::List<SkillData> skill) = 0;
  virtual void OnCured(int value) = 0;
};
