#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/goods/SingleReward.h"
#include "core/grid/Dot.h"
#include "core/grid/TransporterDelegateType.h"
#include "core/state/IHealth.h"
#include "core/state/MapItemData.h"
#include "military/transport/TransproterHealthData.h"
#include "military/troop/MovementData.h"
#include "engine/serial/Saved.h"

// A wagon's state; only Idle and Finished are written.
enum class TransporterState : int {
  Idle = 0,
  Moving = 1,
  Uncontrol = 2,
  Finished = 3,
};
KIVA_SAVED_ENUM(TransporterState)

class WareHouseData;

// A transport wagon with its load of goods. Its member order differs from the troop's. It moves
// like a troop but never fights (IHealth only: it can be hit), eats for 20 rounds and delivers
// its load when it enters a warehouse of its own tribe.
class TransporterData : public MapItemData, public IHealth {
 public:
  KIVA_SAVED(TransporterData);
  std::shared_ptr<MovementData> Movement;
  std::shared_ptr<TransproterHealthData> Health;
  TransporterState State{};
  engine::serial::String HeroOnlyId;
  int BelongSoilderHouseMid = 0;
  TransporterDelegateType DelegateType{};
  Dot _DelegateDot;
  int DelegateMid = 0;
  int IdleRound = 0;
  engine::serial::List<SingleReward> ContainGoods;
  bool _activeDone = false;

  TransporterData() = default;
  // A wagon on tile pos with hit points hp, 20 rounds of supplies, range 5; goods is the load list itself.
  TransporterData(std::string prefabId, int mid, Dot pos, int hp, std::string heroOnlyId, std::string partyId, int belongHouseId, engine::serial::List<SingleReward> goods);

  // ---- Reads.
  MapItem* Item() override;
  int CurrentHp() override;
  bool IsDead() override;
  // Acted this round: Finished while true, Idle while false; the bar shows which.
  bool ActionDone() const { return _activeDone; }
  void ActionDone(bool value);
  Dot DelegateDot() const { return _DelegateDot; }
  void DelegateDot(Dot d) { _DelegateDot = d; }
  std::string HeroName();

  // ---- The round: food, then the standing order when the wagon has not acted yet.
  void PassOneRound() override;

  // ---- Being hit (a wagon takes no loss from any attacker's formula) and healed.
  DamagePackage Damage(IAttack* attacker, engine::serial::List<SkillData> attackerSkills) override;
  void OnCured(int value) override;

  // ---- Orders.
  // Moves to `d` at once (the record first, then the walk), and has acted. The order stays.
  void GoTo(Dot d, bool PlayMoveAnimation);
  // Unloads into the warehouse on `pos` from where the wagon stands (the menu's "放入" and
  // "部分放入"). What fits is stored; with nothing left the wagon leaves the game and its view
  // drives in; otherwise it stays with the rest and its driver.
  void GoWarehouse(Dot pos);
  void DelegateTo(Dot d, bool executeImmidactely);
  // Orders the wagon into the building `mid` to unload there.
  void DelegateGoTotem(int mid, bool executeImmidactely);
  void CancelDelegate();
  // The warehouse start's order to another totem: into the totem's warehouse nearest to the
  // wagon (a map id that is no totem is taken as the building itself).
  static void DelegateToTotemWarehouse(MapItemData& wagon, int totemMid, bool executeImmidactely);
  // Carries out the standing order: up to MoveRange tiles along the path, over the own tribe's
  // units and buildings, stopping on an empty tile or unloading at the target warehouse.
  void ExecuteDelegate();
  void SetState(TransporterState s) { State = s; }
  // Nothing calls it; it does nothing.
  void FinishMission() {}

  template <class V>
  void Members(V& v) {
    v("Movement", Movement);
    v("Health", Health);
    v("State", State);
    v("HeroOnlyId", HeroOnlyId);
    v("BelongSoilderHouseMid", BelongSoilderHouseMid);
    v("DelegateType", DelegateType);
    v("_DelegateDot", _DelegateDot);
    v("DelegateMid", DelegateMid);
    v("IdleRound", IdleRound);
    v("ContainGoods", ContainGoods);
    v("_activeDone", _activeDone);
    v.template Base<MapItemData>(*this);
  }

 private:
  // This wagon's record as the game state holds it; none when it is not registered.
  std::shared_ptr<MapItemData> Registered();
  // The unload into `w`; a wagon keeping a rest stops on `stopAt`.
  void Unload(WareHouseData& w, Dot pos, Dot stopAt);
  // The wagon is gone (dead, dissolved or unloaded): its hero is free and it leaves its
  // tribe's list and the game state at once, whether or not it has a view.
  void LeaveState();
};
