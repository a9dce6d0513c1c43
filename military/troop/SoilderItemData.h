#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/grid/Dot.h"
#include "core/grid/PathPackage.h"
#include "core/grid/SoilderDelegateType.h"
#include "core/state/IHealth.h"
#include "core/state/MapItemData.h"
#include "core/state/RuleEnumNames.h"
#include "core/state/SkillData.h"
#include "military/troop/AttackerData.h"
#include "military/troop/MovementData.h"
#include "military/troop/SoilderHealthData.h"
#include "engine/serial/Saved.h"

class MapBuildingData;

// A troop's state; the record writes only Idle and Finished (the views use the names as animation triggers).
enum class SoilderState : int {
  Idle = 0,
  Moving = 1,
  Uncontrol = 2,
  Finished = 3,
  Attack = 4,
};
KIVA_SAVED_ENUM(SoilderState)

// The purpose a troop was sent out for.
enum class SoilderMissionType : int {
  Defence = 0,
  Attack = 1,
  Plunder = 2,
};
KIVA_SAVED_ENUM(SoilderMissionType)

// A troop on the map; its health is its soldier count, led by one hero. It stands on one tile,
// acts once per round, hits (IAttack) and is hit (IHealth).
class SoilderItemData : public MapItemData, public IHealth, public IAttack {
 public:
  KIVA_SAVED(SoilderItemData);
  std::shared_ptr<SoilderHealthData> Health;
  std::shared_ptr<MovementData> Movement;
  std::shared_ptr<SoilderAttackData> Attacker;
  engine::serial::String HeroOnlyId;
  HeroType SoilderType{};
  SoilderState State{};
  SoilderMissionType MissionType{};
  SoilderDelegateType DelegateType{};
  Dot DelegateDot;
  int OriginTotemMid = 0;
  int BelongSoilderHouseMid = 0;
  int DelegateMid = 0;
  int TempMid = 0;
  bool _activeDone = false;
  engine::serial::List<SkillData> _readySkills;

  SoilderItemData() = default;
  // A bare record of that template and map id (the scenario tools fill in the rest).
  SoilderItemData(std::string prefabId, int mid) : MapItemData(std::move(prefabId), mid), TempMid(-1) {}
  // A new troop of `hp` soldiers of type `tp` led by `heroOnlyId`, with 15 rounds of food and
  // its type's move range, standing on `pos`. Neither registered nor shown: the creator does that.
  SoilderItemData(std::string prefabId, int mid, Dot pos, int hp, std::string heroOnlyId, HeroType tp,
                  const std::string& partyId, int belongHouseId, SoilderMissionType mission);

  // ---- Reads.
  MapItem* Item() override;
  // The troop's party is not the player's.
  bool IsAI();
  int CurrentHp() override;
  int MaxHp() const;
  bool IsDead() override;
  // The AttackerConfig row of the troop type; none (logged) when missing, and then every
  // combat value below is 0.
  std::shared_ptr<const KivaConfigReader::AttackerConfig> Config() override;
  int AttackValue() override;
  int Range() override;
  int FilterRange() override;
  int DefenceSoilderTypeValue();
  int CrashSoilderTypeValue();
  // The damage modifiers waiting for the next attack or hit; created empty on first read.
  engine::serial::List<SkillData>& ReadySkills() { return _readySkills.EnsureCreated(); }

  // Acted this round: Finished while true, Idle while false; the health bar shows which.
  bool ActionDone() const { return _activeDone; }
  void ActionDone(bool value);
  void SetState(SoilderState s) { State = s; }

  // ---- Being hit and healed, hitting (the combat formula and the treasure effects).
  void OnCured(int value) override;
  DamagePackage Damage(IAttack* attacker, engine::serial::List<SkillData> attackerSkills) override;
  DamagePackage DoAttack(Dot commaderPos, IHealth* victim) override;
  // The hero's treasures that fire at moment t (1 round start, 2 attacking, 3 being hit), in
  // slot order; `log` gets the hero's name and every tried treasure's trigger text.
  engine::serial::List<SkillData> CaculateWeapons(int trigglerTime, std::string& log);
  // Round start: the round-start treasures fire (one still waiting is not fired again).
  void HandleReadySkill();
  // The troop is dead: its hero is free, it leaves its party's list and the game state at
  // once (its view only plays out). For every way of dying: a hit, hunger, its tribe's death.
  void LeaveStateOnDeath();

  // ---- Orders.
  // Moves to `d` at once (the record first, then the walk), and has acted. The order stays.
  void GoTo(Dot d, bool PlayMoveAnimation);
  // Enters the barracks on `pos`: the soldiers go back into its slots and the troop leaves the
  // game. Nothing happens when the tile holds no barracks.
  void GoHome(Dot pos, bool PlayMoveAnimation);
  void DelegateTo(Dot d, bool executeImmidactely);
  void DelegateAttack(int mid, bool executeImmidactely);
  void DelegateGoHouse(int mid, bool executeImmidactely);
  void DelegateDefence(int mid, bool executeImmidactely);
  void DelegatePlunder(int mid, bool executeImmidactely);
  void CancelDelegate();

  // ---- The weekly step (TroopStep.cpp).
  // Eats (and starves), fires the round-start treasures and walks the standing order.
  void PassOneRound() override;
  // Carries out the standing order now: the mission's target, then the walk.
  virtual void ExecuteDelegate();
  // Plans a path for the request and walks up to the move range, then attacks what stands in
  // front or enters the target barracks. `time` counts the re-plans; `exeLog` is a developer trace.
  void DelegateExecute_Go(KivaAstar::PathPackage package, std::string& exeLog, int time);
  // The weakest troop of another party on the defended totem's area; mid -1 when none.
  bool CheckDefenceTotemEnemy(int& mid);
  // The weakest troop of another party within 3 steps; mid -1 when none.
  bool CheckAroundEnemy(int& mid);
  // The nearest building record of the totem's area; none for an empty or unknown area.
  std::shared_ptr<MapBuildingData> GetTotemMinDistanceBuilding(int totemMid);

  template <class V>
  void Members(V& v) {
    v("Health", Health);
    v("Movement", Movement);
    v("Attacker", Attacker);
    v("HeroOnlyId", HeroOnlyId);
    v("SoilderType", SoilderType);
    v("State", State);
    v("MissionType", MissionType);
    v("DelegateType", DelegateType);
    v("DelegateDot", DelegateDot);
    v("OriginTotemMid", OriginTotemMid);
    v("BelongSoilderHouseMid", BelongSoilderHouseMid);
    v("DelegateMid", DelegateMid);
    v("TempMid", TempMid);
    v("_activeDone", _activeDone);
    v("_readySkills", _readySkills);
    v.template Base<MapItemData>(*this);
  }

 private:
  // The effects of one fired treasure on this troop and on the troop it fights (none for a
  // building or wagon), in their fixed order.
  void ApplyFired(const SkillData& s, SoilderItemData* enemy);
  // Takes the waiting entries with a damage bonus (attack) or a damage reduction (hit) out of
  // the ready list, from the last to the first.
  engine::serial::List<SkillData> TakeReady(bool attackBonus);
  // This troop's record as the game state holds it (needed to file it by tile); none when it
  // is not registered.
  std::shared_ptr<MapItemData> Registered();
  std::string HeroName();
  // Cancels the order and runs it again as the walk home to the troop's own barracks.
  void GoHouseNow();
  // Food runs out: a hunger hit, or the troop dissolves. The HUD log and the player's report hear of it.
  void Starve();
  // The troop is dead: its record leaves the game state and its view leaves the map.
  void RemoveDead();
  // The weakest troop of another party standing on one of the tiles; -1 when none.
  int WeakestEnemyOn(const std::vector<Dot>& tiles);
  // Whether the walk hits the item on the next tile.
  bool IsAttackable(MapItemData& item);
};
