#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/state/RuleEnumNames.h"
#include "engine/serial/Saved.h"

// A barracks slot's construction state.
enum class SoilderHosueDotState : int {
  Idle = 0,
  Building = 1,
  Uping = 2,
};
KIVA_SAVED_ENUM(SoilderHosueDotState)

// One recruiting slot of a barracks.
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
};
