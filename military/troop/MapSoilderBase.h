#pragma once
// The map view of a troop: bound to its record, it shows the troop's bar, answers the player's
// taps with the tiles the troop can reach and a one-tile order menu, and plays what the record
// has already done: walks, walks into a barracks and attacks. Every order is carried out by the
// record at once; the view animates the result afterwards.
//
// One class per troop type, each with its movement and attack component:
//   infantry Infantry, mauler Mauler, cavalryman Cavalryman, assassin Assassin (jumps),
//   bowman BowMan, crossbowman CrossBowman, artillery Artillery, master SoilderMaster.
// Template settings: {"type": "Infantry"} (or another class) on the view's root, beside its
// SoilderItemHealth, movement and HeroAnimator; components a template lacks are added.
#include <functional>
#include <memory>
#include <vector>

#include "core/grid/Dot.h"
#include "core/rules/HeroType.h"
#include "core/state/IHealth.h"
#include "core/state/SkillData.h"
#include "engine/serial/Saved.h"
#include "map/view/MapItem.h"

class HeroAnimator;
class SoilderAttacker;
class SoilderItemData;
class SoilderItemHealth;
class SoilderMovement;

class MapSoilderBase : public MapItem {
 public:
  // The bound record as a troop record (refreshed each time it is read through SoilderItemData()).
  std::shared_ptr<::SoilderItemData> tempData;
  SoilderItemHealth* Health = nullptr;
  SoilderMovement* Movement = nullptr;
  SoilderAttacker* Attacker = nullptr;
  HeroAnimator* ItemAnimator = nullptr;

  // The bound record as a troop record; none (developer log) for another record class.
  ::SoilderItemData* SoilderItemData();

  // Binds and shows the view; a walk still under way ends at once, its arrival run from the
  // record's tile.
  void OnSpwan(std::shared_ptr<MapItemData> d) override;
  // The player's tap: the reach and the order menu, or a tip.
  void OnClick() override;
  // A walk still under way ends first (its arrival runs), then the view leaves the map.
  void Clear() override;
  // Takes the components of the type from the object, adding those that are missing.
  virtual void NewAppendScripts() = 0;
  // After a hit: a living troop re-binds; a dead one (its record already gone) leaves the map.
  virtual void RefreshOnDamage();
  // The orders the menu offers on t, by label, in the order added.
  virtual MapOperations GetOperations(Dot pos);

  // The bar's colour: another tribe's, acted this round, or may still act.
  void RefreshHealthBar(bool actived);
  void ShowGoTo(Dot originPos, Dot pos, std::function<void()> onReach, bool OnReachChangeIdle);
  void ShowGoHome(Dot pos);
  void ShowDoAttack(Dot commanderPos, Dot attackPos, const DamagePackage& p);
  void ShowFbx(const engine::serial::List<SkillData>& sd);

  // The orders, each with the tile the player chose.
  void ManualGoTo(Dot pos);
  void ManualGoHome(Dot pos);
  void ManualDelegateTo(Dot targetDot);
  void ManualDelegateToAttack(int mid);
  void ManualDelegateToHome(int mid);
  // Moves to commanderPos (no walk yet), settles the fight with h, then walks there and plays
  // the attack on attackDot.
  void ManualDoAttack(Dot commanderPos, Dot attackDot, IHealth* h);

  // The tiles the troop can reach from where its record stands.
  std::vector<Dot> Reach();

 protected:
  // The type's "攻击" after the base order: t in reach, empty or this troop's own tile, and a
  // target around it.
  void AddAttackOperation(MapOperations& ops, Dot t, const std::vector<Dot>& reach);
  // The components of NewAppendScripts, movement of class M and the attack of the type.
  template <class M>
  void AppendScripts(HeroType type);
  void AppendHealth();

 private:
  // The choice step: the order menu on the tile the player tapped.
  void OnChooseTile(Dot t);
  void OnFinishedClick();
};

class Infantry : public MapSoilderBase {
 public:
  void NewAppendScripts() override;
  MapOperations GetOperations(Dot pos) override;
};
class Mauler : public MapSoilderBase {
 public:
  void NewAppendScripts() override;
  MapOperations GetOperations(Dot pos) override;
};
class Cavalryman : public MapSoilderBase {
 public:
  void NewAppendScripts() override;
  MapOperations GetOperations(Dot pos) override;
};
class Assassin : public MapSoilderBase {
 public:
  void NewAppendScripts() override;
  MapOperations GetOperations(Dot pos) override;
};
class BowMan : public MapSoilderBase {
 public:
  void NewAppendScripts() override;
  MapOperations GetOperations(Dot pos) override;
};
class CrossBowman : public MapSoilderBase {
 public:
  void NewAppendScripts() override;
  MapOperations GetOperations(Dot pos) override;
};
class Artillery : public MapSoilderBase {
 public:
  void NewAppendScripts() override;
  MapOperations GetOperations(Dot pos) override;
};
class SoilderMaster : public MapSoilderBase {
 public:
  void NewAppendScripts() override;
  MapOperations GetOperations(Dot pos) override;
};
