#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/grid/Dot.h"
#include "core/grid/SoilderDelegateType.h"
#include "core/state/MapItemData.h"
#include "core/state/RuleEnumNames.h"
#include "core/state/SkillData.h"
#include "military/troop/AttackerData.h"
#include "military/troop/MovementData.h"
#include "military/troop/SoilderHealthData.h"
#include "engine/serial/Saved.h"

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

// A troop on the map; its health is its soldier count, led by one hero.
class SoilderItemData : public MapItemData {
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
  SoilderItemData(std::string prefabId, int mid) : MapItemData(std::move(prefabId), mid), TempMid(-1) {}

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
};
