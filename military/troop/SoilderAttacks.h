#pragma once
// The attack of each troop type, as its troop view plays it once the record has settled the
// fight:
//   infantry     `Moving`, lunge, skills and `Attack`, 1.0 s, hit ("damage"), lunge back, `Idle`
//   cavalryman   lunge, skills and `Attack`, 0.1 s, hit ("damage"), lunge back, `Idle`
//   mauler       lunge, skills and `Attack`, 1.0 s, hit ("damage"), lunge back, `Idle`
//   assassin     `Moving`, 1.0 s, jump on, `Attack`, 1.0 s, hit ("skill"), `Moving`, 1.0 s,
//                jump back, `Idle`
//   bowman       faces, `Attack`, 1.5 s, arrow and `Idle`; hit ("damage") when it lands
//   artillery    faces, `Attack`, 2.0 s, "bullet_go", shell and `Idle`; hit ("boom") when it lands
//   crossbowman  an arrow at once; hit ("damage") when it lands
//   master       faces, `Attack`, "magic_go", 1.0 s, lightning, 0.4 s, hit ("magic_boom"),
//                blast for 2 s, `Idle`
//
// Template settings: "arrowPrefab" (bowman, crossbowman, artillery: the projectile's template),
// "boomFbx" (artillery; kept, unused), "seedSpwanPos" and "lightFbx" (master: names of the
// children where the lightning starts and that draws it), "magicBoom" (master: the blast's
// template).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "military/troop/SoilderAttacker.h"

namespace engine {
class LightningBolt;
}

class AttackerInfanty : public SoilderAttacker {
 public:
  static constexpr float kWait = 1.0f;
  void DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) override;
};

class AttackCavalryman : public SoilderAttacker {
 public:
  static constexpr float kWait = 0.1f;
  void DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) override;
};

class AttackerMauler : public SoilderAttacker {
 public:
  static constexpr float kWait = 1.0f;
  void DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) override;
};

class AttackAssassin : public SoilderAttacker {
 public:
  static constexpr float kWait = 1.0f;
  void DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) override;
};

class AttackBowman : public SoilderAttacker {
 public:
  static constexpr float kWait = 1.5f;
  std::string arrowPrefab = "FBX/arrow";
  void Configure(const nlohmann::json& settings) override;
  void DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) override;
};

class AttackCrossBowman : public SoilderAttacker {
 public:
  std::string arrowPrefab = "FBX/arrow";
  void Configure(const nlohmann::json& settings) override;
  void DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) override;
};

class AttackArtillery : public SoilderAttacker {
 public:
  static constexpr float kWait = 2.0f;
  std::string arrowPrefab = "FBX/shell";
  std::string boomFbx;
  void Configure(const nlohmann::json& settings) override;
  void DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) override;
};

class AttackMaster : public SoilderAttacker {
 public:
  static constexpr float kCharge = 1.0f;
  static constexpr float kStrike = 0.4f;
  static constexpr float kBlastTime = 2.0f;
  // Where the lightning starts without a seedSpwanPos child: this high over the view.
  static constexpr float kHandHeight = 1.2f;
  std::string seedSpwanPos = "seedSpwanPos";
  std::string lightFbx = "lightFbx";
  std::string magicBoom = "FBX/magicBoom";
  void Configure(const nlohmann::json& settings) override;
  void DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) override;

  // The lightning line under the view; made when the template has none.
  engine::LightningBolt* Lightning();
  // The lightning's start: the seedSpwanPos child, or above the view.
  engine::Vec3 LightningStart() const;
};

// Adds the attack component of a troop type to a troop view's object (none for an unknown
// type); one the template brought already is kept.
SoilderAttacker* AddSoilderAttacker(engine::GameObject& view, HeroType type);
// Registers the eight attack components under their class names for templates.
void RegisterSoilderAttackComponents();
