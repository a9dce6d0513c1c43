/*
 * Holds the component types of the old battle scene, almost all of them plain records of default
 * values with no behaviour of their own. Soldiers, movers and attackers form three separate
 * families, each under its own base, so one soldier is described by several components rather than
 * one class. Battle cards share CardSkillBase, whose steps are virtual and do nothing beyond
 * resetting a flag until a card overrides them. Pointers start null and nothing here deletes what
 * they point to.
 */
#pragma once
// The battle scene's views of the old battle mode: its UI, hero and skill cards, the battle
// cards and the soldiers with their movers, attackers and bars. No scene makes them; they
// keep their fields and the cards their three overridable steps.
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "map/view/MapMovementBase.h"
#include "military/troop/SoilderItemUI.h"


class BattleUI : public engine::Behaviour {};
class BattleHeroCard : public engine::Behaviour {
 public:
  float cameraOffsetX = 3;
  float cameraOffsetY = 3;
};
class BattleSkillCard : public engine::Behaviour {};
class BattleSelectRoundBtn : public engine::Behaviour {};
class BattleChoicePanel : public engine::Behaviour {};

// ---- Soldiers

class SoilderItemBase : public engine::Behaviour {};
// Adds no fields, so its type alone tells it apart from the other soldiers.
class Soilder_Dead : public SoilderItemBase {};
class Soilder_Def : public SoilderItemBase {
 public:
  engine::GameObject* defUI = nullptr;
  bool isDefState = false;
  int originDef = 0;
};
class Soilder_Far : public SoilderItemBase {
 public:
  bool defaultGetFar = true;
  // Declared per class, not in SoilderItemBase: 1.5 here and in Soilder_Hard and Soilder_Magic, 2
  // in Soilder_Fire. Code holding a base pointer must cast before it can read it.
  float moveTime = 1.5f;
};
class Soilder_Hard : public SoilderItemBase {
 public:
  bool defaultGetFar = true;
  float moveTime = 1.5f;
};
class Soilder_Fire : public SoilderItemBase {
 public:
  bool defaultGetFar = true;
  float moveTime = 2;
  int originDef = 0;
};
class Soilder_Horse : public SoilderItemBase {
 public:
  bool isLine = false;
  float lineDmgReduce = 0;
  engine::Vec3 lineEndPos;
};
class Soilder_Magic : public SoilderItemBase {
 public:
  float moveTime = 1.5f;
  bool defaultGetFar = true;
};

// The derived movers inherit these defaults, so a change to speed or distance here reaches them
// too.
class SoilderMove : public MapMovementBase {
 public:
  float speed = 0.02f;
  float distance = 1;
  engine::Vec3 originPos;
};
class SoilderMove_Dead : public SoilderMove {
 public:
  float moveTime = 1.5f;
  float timer = 0;
};
class SoilderHorseMove : public SoilderMove {};

class SoilderAttack : public engine::Behaviour {
 public:
  float attackTime = 0;
};
class SoilderAttack_Dead : public SoilderAttack {};
class SoilderAttack_Def : public SoilderAttack {};
class SoilderAttack_Far : public SoilderAttack {
 public:
  engine::GameObject* bulletSpwaner = nullptr;
};
class SoilderAttack_Fire : public SoilderAttack {
 public:
  engine::GameObject* bulletSpwaner = nullptr;
  engine::GameObject* bulletSpwanerFlip = nullptr;
};
class SoilderAttack_Hard : public SoilderAttack {
 public:
  engine::GameObject* seedSpwanPos = nullptr;
};
class SoilderAttack_Horse : public SoilderAttack {};
class SoilderAttack_Magic : public SoilderAttack {
 public:
  engine::GameObject* seedSpwanPos = nullptr;
  engine::Behaviour* fbx = nullptr;  // the lightning effect
  engine::GameObject* magicBoom = nullptr;
};

class Soilder_DeadUI : public SoilderItemUI {};
class Soilder_hasTargetUI : public SoilderItemUI {
 public:
  float rangeLimit = 0;
};

// ---- Battle cards

class CardSkillBase : public engine::Behaviour {
 public:
  bool misssionOver = false;

  // Clears the flag so that a card object can be used again. An override must call this version or
  // reset misssionOver itself.
  virtual void Init() { misssionOver = false; }
  // Empty rather than pure, so cards such as AddHpRange that override nothing can still be
  // created.
  virtual void DoMission() {}
  virtual void Dead() {}
};
class AddHpRange : public CardSkillBase {};
class AddHpSingle : public CardSkillBase {
 public:
  SoilderItemBase* target = nullptr;
  float animTime = 0;
};
class AllDmg : public CardSkillBase {
 public:
  SoilderItemBase* target = nullptr;
  float speed = 1;
};
class ArrowRain : public CardSkillBase {};
class DizzyOne : public CardSkillBase {};
class DizzyRange : public CardSkillBase {};
// Derives from Behaviour directly, so it has no misssionOver and cannot be handled through a
// CardSkillBase pointer.
class DropBuffCard : public engine::Behaviour {
 public:
  void Start() override {}
  void Update() override {}
};
class DropDebuffCard : public engine::Behaviour {
 public:
  void Start() override {}
  void Update() override {}
};

// A flying battle-card object aimed at a soldier.
class TinySoilder : public engine::Behaviour {
 public:
  // Typed as the soldiers' base, so any soldier kind can be the target; null until one is set.
  SoilderItemBase* target = nullptr;
  float speed = 3;
};
