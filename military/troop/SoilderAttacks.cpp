/*
 * Plays each troop type's attack as a chain of timed steps on its view. The melee types leave the
 * whole chain to Lunge; the others file their hit step with AddHit before anything else and hand
 * only its number down the waits and projectiles, so it runs once, at the chain's end or when the
 * view is cleared. The damage is copied into the step because p is a reference and the chain
 * outlives the call. AddSoilderAttacker puts the matching component on a view, and
 * RegisterSoilderAttackComponents offers the same classes to templates by name.
 */
#include "military/troop/SoilderAttacks.h"

#include <nlohmann/json.hpp>

#include "core/services/SoundManager.h"
#include "core/ui/UiBind.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/LineRenderer.h"
#include "map/view/Bullet.h"

// ---- Melee

void AttackerInfanty::DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) {
  Lunge(commanderPos, attackDot, p, true, kWait);
}

void AttackCavalryman::DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) {
  Lunge(commanderPos, attackDot, p, false, kWait);
}

void AttackerMauler::DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) {
  Lunge(commanderPos, attackDot, p, false, kWait);
}

void AttackAssassin::DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) {
  // The jump back and the final `Idle` stay outside the hit step, so a cleared view shows the
  // damage and drops the rest.
  const int hit = AddHit([this, attackDot, damage = p.damge] { ShowHit(attackDot, damage, "skill"); });
  Play(SoilderState::Moving);
  // The waits are nested, so their times add up: jump on at 1.0 s, hit at 2.0 s, jump back at 3.0
  // s.
  Wait(kWait, [this, commanderPos, attackDot, hit] {
    JumpTo(attackDot);
    Play(SoilderState::Attack);
    Wait(kWait, [this, commanderPos, hit] {
      RunHit(hit);
      Play(SoilderState::Moving);
      Wait(kWait, [this, commanderPos] {
        JumpTo(commanderPos);
        Play(SoilderState::Idle);
      });
    });
  });
}

// ---- Ranged

void AttackBowman::Configure(const nlohmann::json& s) { uibind::Read(s, "arrowPrefab", arrowPrefab); }

void AttackBowman::DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) {
  const int hit = AddHit([this, attackDot, damage = p.damge] { ShowHit(attackDot, damage, "damage"); });
  FaceTarget(commanderPos, attackDot);
  Play(SoilderState::Attack);
  Wait(kWait, [this, attackDot, hit] {
    // From here the projectile owns the hit: the view is already idle while the arrow flies, and
    // the damage shows at the landing, later than 1.5 s.
    Launch(arrowPrefab, attackDot, hit);
    Play(SoilderState::Idle);
  });
}

void AttackCrossBowman::Configure(const nlohmann::json& s) { uibind::Read(s, "arrowPrefab", arrowPrefab); }

void AttackCrossBowman::DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) {
  // The arrow lands with the bowman's hit. The view turns idle at the shot, so that it does not
  // keep the walk's animation.
  const int hit = AddHit([this, attackDot, damage = p.damge] { ShowHit(attackDot, damage, "damage"); });
  FaceTarget(commanderPos, attackDot);
  // The hit has to be filed by now, because without a template Launch runs it before returning.
  Launch(arrowPrefab, attackDot, hit);
  Play(SoilderState::Idle);
}

void AttackArtillery::Configure(const nlohmann::json& s) {
  uibind::Read(s, "arrowPrefab", arrowPrefab);
  uibind::Read(s, "boomFbx", boomFbx);
}

void AttackArtillery::DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) {
  const int hit = AddHit([this, attackDot, damage = p.damge] { ShowHit(attackDot, damage, "boom"); });
  FaceTarget(commanderPos, attackDot);
  Play(SoilderState::Attack);
  Wait(kWait, [this, attackDot, hit] {
    SoundManager::EfmMult("bullet_go");
    Launch(arrowPrefab, attackDot, hit);
    Play(SoilderState::Idle);
  });
}

// ---- Magic

void AttackMaster::Configure(const nlohmann::json& s) {
  uibind::Read(s, "seedSpwanPos", seedSpwanPos);
  uibind::Read(s, "lightFbx", lightFbx);
  uibind::Read(s, "magicBoom", magicBoom);
}

// Finds the line by name, so a second attack reuses the child made by the first. A bolt that came
// with the template keeps its own colour and width; only one added here gets the defaults.
engine::LightningBolt* AttackMaster::Lightning() {
  engine::GameObject* go = gameObject()->Find(lightFbx);
  if (!go) {
    go = engine::GameObject::Create(lightFbx, gameObject());
    // Hidden until DoAttack has set its ends.
    go->SetActive(false);
  }
  auto* bolt = go->GetComponent<engine::LightningBolt>();
  if (!bolt) {
    bolt = go->AddComponent<engine::LightningBolt>();
    bolt->color = engine::Color::FromHex("#bfe3ff");
    bolt->width = 0.12f;
  }
  return bolt;
}

engine::Vec3 AttackMaster::LightningStart() const {
  // Looked up at the strike, not when the attack starts, so the line begins where the child is at
  // that moment.
  if (engine::GameObject* seed = gameObject()->Find(seedSpwanPos)) return seed->position();
  engine::Vec3 p = gameObject()->position();
  return {p.x, p.y + kHandHeight, p.z};
}

void AttackMaster::DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p) {
  const int hit = AddHit([this, attackDot, damage = p.damge] {
    ShowHit(attackDot, damage, "magic_boom");
    Play(SoilderState::Idle);
    if (engine::GameObject* blast = magicBoom.empty() ? nullptr : engine::Templates::Instantiate(magicBoom)) {
      blast->SetPosition(attackDot.WorldPosition());
      blast->rotation = 0;
      blast->SetActive(true);
      // Timed by the world and not by Wait, whose call would be dropped with the view and leave
      // the blast standing.
      engine::World::Destroy(blast, kBlastTime);
    }
    // Hidden with the view already when the view was cleared.
    if (engine::GameObject* line = gameObject()->Find(lightFbx)) line->SetActive(false);
  });
  FaceTarget(commanderPos, attackDot);
  Play(SoilderState::Attack);
  SoundManager::EfmMult("magic_go");
  Wait(kCharge, [this, attackDot, hit] {
    engine::LightningBolt* bolt = Lightning();
    // The ends are set before the line is shown, or it would appear for a moment at its previous
    // place. The hit that hides it follows at 1.0 + 0.4 = 1.4 s.
    bolt->SetEnds(LightningStart(), attackDot.WorldPosition());
    bolt->gameObject()->SetActive(true);
    Wait(kStrike, [this, hit] { RunHit(hit); });
  });
}

// ---- Making them

namespace {

// Adds without looking for an existing component; AddSoilderAttacker has to check first.
template <class T>
SoilderAttacker* Ensure(engine::GameObject& view) {
  return view.AddComponent<T>();
}

}  // namespace

SoilderAttacker* AddSoilderAttacker(engine::GameObject& view, HeroType type) {
  // The lookup is by base class, so an attacker from the template is kept even when it belongs to
  // another troop type.
  if (auto* a = view.GetComponent<SoilderAttacker>()) return a;
  switch (type) {
    case HeroType::infantry: return Ensure<AttackerInfanty>(view);
    case HeroType::mauler: return Ensure<AttackerMauler>(view);
    case HeroType::cavalryman: return Ensure<AttackCavalryman>(view);
    case HeroType::assassin: return Ensure<AttackAssassin>(view);
    case HeroType::bowman: return Ensure<AttackBowman>(view);
    case HeroType::crossbowman: return Ensure<AttackCrossBowman>(view);
    case HeroType::artillery: return Ensure<AttackArtillery>(view);
    case HeroType::master: return Ensure<AttackMaster>(view);
    case HeroType::Null: break;
  }
  return nullptr;
}

// The strings are what templates refer to; renaming one here breaks the templates that use it.
void RegisterSoilderAttackComponents() {
  engine::ComponentRegistry::Register<AttackerInfanty>("AttackerInfanty");
  engine::ComponentRegistry::Register<AttackerMauler>("AttackerMauler");
  engine::ComponentRegistry::Register<AttackCavalryman>("AttackCavalryman");
  engine::ComponentRegistry::Register<AttackAssassin>("AttackAssassin");
  engine::ComponentRegistry::Register<AttackBowman>("AttackBowman");
  engine::ComponentRegistry::Register<AttackCrossBowman>("AttackCrossBowman");
  engine::ComponentRegistry::Register<AttackArtillery>("AttackArtillery");
  engine::ComponentRegistry::Register<AttackMaster>("AttackMaster");
}
