#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/relations/PeopleLockData.h"
#include "core/state/HealthData.h"
#include "core/state/MapItemData.h"
#include "engine/serial/Saved.h"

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
class MapBuildingData : public MapItemData {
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
