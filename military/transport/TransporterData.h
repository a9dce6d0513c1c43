#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/goods/SingleReward.h"
#include "core/grid/Dot.h"
#include "core/grid/TransporterDelegateType.h"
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

// A transport wagon with its load of goods. Its member order differs from the troop's.
class TransporterData : public MapItemData {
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
};
