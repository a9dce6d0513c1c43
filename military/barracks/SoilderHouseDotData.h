#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/goods/GameTribeAssetManager.h"
#include "core/grid/Dot.h"
#include "core/state/RuleEnumNames.h"
#include "engine/serial/Saved.h"

namespace KivaConfigReader {
class SoilderHouseDotConfig;
}
class HeroData;
class SoilderHouseData;
enum class SoilderMissionType : int;

// A barracks slot's construction state.
enum class SoilderHosueDotState : int {
  Idle = 0,
  Building = 1,
  Uping = 2,
};
KIVA_SAVED_ENUM(SoilderHosueDotState)

// One recruiting slot of a barracks: a troop type and a level (its capacity). While a hero
// recruits in it, it gains soldiers every round and pays for them from its totem; every round
// its soldiers eat from the totem's warehouses, and hunger kills some of them.
class SoilderHouseDotData {
 public:
  KIVA_SAVED(SoilderHouseDotData);
  int Index = 0;
  HeroType Type{};
  SoilderHosueDotState State{};
  int Lv = 0;
  bool IsBuilt = false;
  int SoilderHouseMid = 0;
  bool IsOnHiring = false;
  int CurrentSoilderCount = 0;
  engine::serial::String HeroOnlyId;
  int LastTime = 0;
  int TargetTime = 0;
  int OutSidleSoilderMid = 0;

  SoilderHouseDotData() = default;
  // A new slot: no troop type, level 1, not built, no recruiting hero.
  SoilderHouseDotData(int index, int houseMid) : Index(index), Type(HeroType::Null), Lv(1), SoilderHouseMid(houseMid), HeroOnlyId("") {}

  // ---- Reads.
  // The owning barracks; none when it is gone.
  std::shared_ptr<SoilderHouseData> BelongHouseData() const;
  // The capacity row of the level; none (logged) when missing, and then the capacity is 0.
  std::shared_ptr<const KivaConfigReader::SoilderHouseDotConfig> Config() const;
  int MaxSoilder() const;
  bool CanGoWar() const { return IsBuilt && CurrentSoilderCount > 0; }
  int DotMilitartPower() const;
  // The soldiers one recruiting round adds: two draws of 0 to 2 and a fiftieth of the totem's
  // building value, cut to the free room. Draws random numbers.
  int SoilderAdd();
  bool ContainHero() const { return !HeroOnlyId.empty(); }
  // The recruiting hero; none when no hero recruits.
  std::shared_ptr<HeroData> Hero() const;
  int BuildTime() const { return 1; }
  int UpTime() const { return 1; }
  // The soldiers that hunger kills: (r / 100) times a soldier for every 10 food missing.
  static int HungerLoss(float r, int missingFood);

  // What the pass reads of the owning barracks, read once for its three slots.
  struct Owner {
    std::shared_ptr<SoilderHouseData> house;
    int totemMid;
    bool isPlayer;
    int totemBuildingValue = -1;  // read when first needed
    TotemAssets assets;           // the totem's warehouses and houses that feed and pay
    explicit Owner(std::shared_ptr<SoilderHouseData> h);
    int BuildingValue();
  };

  // ---- The weekly pass: feeding, recruiting while on, then the timer.
  void PassOneRound();
  void PassOneRound(Owner& owner);
  void ExecuteUseFood();
  void ExecuteHire();
  // The timer step alone: the running construction or upgrade ends when its rounds are over.
  void JudgeState();

  // ---- Construction and recruiting.
  void StartBuilding(HeroType tp);
  void FinishBuilding(HeroType tp);
  void StartUp();
  void FinishUp();
  void Crash();
  void ClearSoilder() { CurrentSoilderCount = 0; }
  // Recruiting on; the hero is busy in the barracks.
  void OpenHire(const std::string& honlyid);
  // Recruiting off; the recruiting hero, if any, is free again.
  void StopHire();

  // ---- Sending the whole slot out as one troop led by `heroOnlyId`, placed on `originPos`.
  // Only one unit stands on a tile: while one stands on `originPos` nothing is sent, and the
  // result is false.
  bool AttackCommand(Dot originPos, const std::string& partyId, const std::string& heroOnlyId, int soilderHouseMid,
                     int targetTotemMid);
  bool DefenceCommand(Dot originPos, const std::string& partyId, const std::string& heroOnlyId, int soilderHouseMid,
                      int totemMid);
  bool PlunderCommand(Dot originPos, const std::string& partyId, const std::string& heroOnlyId, int soilderHouseMid,
                      int targetTotemMid);

  template <class V>
  void Members(V& v) {
    v("Index", Index);
    v("Type", Type);
    v("State", State);
    v("Lv", Lv);
    v("IsBuilt", IsBuilt);
    v("SoilderHouseMid", SoilderHouseMid);
    v("IsOnHiring", IsOnHiring);
    v("CurrentSoilderCount", CurrentSoilderCount);
    v("HeroOnlyId", HeroOnlyId);
    v("LastTime", LastTime);
    v("TargetTime", TargetTime);
    v("OutSidleSoilderMid", OutSidleSoilderMid);
  }

 private:
  void UseFood(Owner& owner);
  void Hire(Owner& owner);
  int SoilderAdd(Owner& owner);
  bool SendOut(SoilderMissionType mission, Dot originPos, const std::string& partyId, const std::string& heroOnlyId,
               int soilderHouseMid, int targetTotemMid);
};
