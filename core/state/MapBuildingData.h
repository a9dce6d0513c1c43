#pragma once
#include <memory>
#include <string>
#include <utility>

#include <vector>

#include "core/goods/SingleReward.h"
#include "core/relations/PeopleLockData.h"
#include "core/state/HealthData.h"
#include "core/state/IHealth.h"
#include "core/state/MapItemData.h"
#include "engine/serial/Saved.h"

namespace KivaConfigReader {
class BuildingInfoConfig;
}

// The building state machine's states, stored as int (Broken is 21, not 9).
enum class BuildingState : int {
  Idle = 0,
  Building = 1,
  FilishBuilding = 2,
  Uping = 3,
  FilishUping = 4,
  Working = 5,
  FilishSth = 6,
  Crashing = 7,
  FinishCrash = 8,
  Broken = 21,
};
KIVA_SAVED_ENUM(BuildingState)

// The base record of every building: level, hero, people at work, hit points, state and timers.
// Its timers count rounds; 9999 means the building waits for the player. Each building kind
// derives from it and overrides the steps where it differs.
class MapBuildingData : public MapItemData, public IHealth {
 public:
  KIVA_SAVED(MapBuildingData);
  engine::serial::String heroOnlyId;
  bool wasDamage = false;
  int notInDamageRound = 0;
  BuildingState State{};
  int FinishTime = 0;
  int TargetTime = 0;
  int Lv = 0;
  bool IsFlip = false;
  engine::serial::List<PeopleLockData> peopleLock;
  std::shared_ptr<HealthData> _health;

  MapBuildingData() = default;
  MapBuildingData(std::string prefabId, int mid) : MapItemData(std::move(prefabId), mid), Lv(1) {}
  MapBuildingData(std::string prefabId, int mid, Dot tile, int level) : MapItemData(std::move(prefabId), mid), Lv(level) { TilePosition = tile; }
  // A side tile of a building's footprint.
  MapBuildingData(std::string prefabId, Dot tile, int mid, bool isSide, int mainMid) : MapItemData(std::move(prefabId), mid), Lv(1) {
    TilePosition = tile;
    IsSide = isSide;
    MainMid = mainMid;
  }

  // The view (both as a map item and as a hit target).
  MapItem* Item() override;
  // A totem keeps its own stored owner. Any other building belongs to the tribe of the totem
  // whose area holds its tile, read at every call and stored; outside every area it reports
  // "Wild" and leaves the stored owner as it was.
  std::string PartyId() override;
  // The weekly step: the damage pause, the countdown, healing, the finish check.
  void PassOneRound() override;

  int CurrentHp() override;
  bool IsDead() override;
  DamagePackage Damage(IAttack* attacker, engine::serial::List<SkillData> attackerSkills) override;
  void OnCured(int value) override;

  // Finish handlers, run by JudgeIsFilished when the timer has run out.
  virtual void FilishBuilding();
  virtual void FilishIdle();
  virtual void FilishCrash();
  virtual void FilishWorking();
  virtual void FilishUping();
  // State starters: both timers, the state, then the view.
  virtual void StartBuilding();
  virtual void StartIdle(int time);
  virtual void StartUping(int time);
  virtual void StartCrash(int time);
  virtual void StartWorking(int time);
  // What the owner's tap on a finished building accepts.
  virtual void ExecuteFilishBuilding();
  virtual void ExecuteFilishUping();
  // The base has nothing to collect: an empty list and false.
  virtual bool ExecuteGetWorkBack(std::vector<SingleReward>& rewards);
  virtual void ExecuteFinishCrash();
  // Destroyed in a fight: leaves the map, and its view goes back to the pool.
  virtual void Dead(IAttack* attacker);
  virtual void HirePeople(const std::vector<PeopleLockData>& locks);
  // Frees the hero and gives the locked people back to the houses that still exist.
  virtual void Release();

  // Runs the finish handler of the state when the timer has run out; otherwise a running
  // timer re-binds the view to show the time left.
  void JudgeIsFilished();
  // The same; for the screens that cut a timer to 0.
  void Refresh() { JudgeIsFilished(); }
  void PutHeroIn(const std::string& heroOnlyId);
  void SetState(BuildingState s) { State = s; }

  // BuildingInfoConfig rows of the template: any level, level 1, the next level. None (logged) when missing.
  std::shared_ptr<const KivaConfigReader::BuildingInfoConfig> GetConfig(int lv) const;
  std::shared_ptr<const KivaConfigReader::BuildingInfoConfig> BuildConfig() const { return GetConfig(1); }
  std::shared_ptr<const KivaConfigReader::BuildingInfoConfig> BuildingInfo() const { return GetConfig(1); }
  std::shared_ptr<const KivaConfigReader::BuildingInfoConfig> UpConfig() const { return GetConfig(Lv + 1); }
  // Values of those rows; 0 (false) when the row is missing.
  int BuildingTime() const;
  int UpTime() const;
  int BuildingPeople() const;
  int TypeBelong() const;
  bool FirstFree() const;
  int MaxLv() const;
  bool CanUping() const { return MaxLv() >= Lv + 1; }
  bool ContainHero() const { return !heroOnlyId.empty() && heroOnlyId != "nullHero"; }

  // The hit points. A record without them (or with a maximum of 0) gets them from its
  // HealthConfig row of the current level; none (logged) when that row is missing.
  std::shared_ptr<HealthData> Health();
  engine::serial::List<PeopleLockData>& PeopleLock() { return peopleLock.EnsureCreated(); }

  // The highest level a finished upgrade reaches.
  static constexpr int kTopLevel = 10;

  template <class V>
  void Members(V& v) {
    v("heroOnlyId", heroOnlyId);
    v("wasDamage", wasDamage);
    v("notInDamageRound", notInDamageRound);
    v("State", State);
    v("FinishTime", FinishTime);
    v("TargetTime", TargetTime);
    v("Lv", Lv);
    v("IsFlip", IsFlip);
    v("peopleLock", peopleLock);
    v("_health", _health);
    v.template Base<MapItemData>(*this);
  }
};
