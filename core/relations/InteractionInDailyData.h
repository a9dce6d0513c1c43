#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/goods/SingleReward.h"
#include "core/relations/InteractType.h"
#include "engine/serial/Saved.h"

// A computer tribe's act shown to the player in a weekly report entry.
class InteractionInDailyData {
 public:
  KIVA_SAVED(InteractionInDailyData);
  InteractType interType{};
  engine::serial::String hostPartyId;
  engine::serial::String clientPartyId;
  engine::serial::List<SingleReward> goods;

  template <class V>
  void Members(V& v) {
    v("interType", interType);
    v("hostPartyId", hostPartyId);
    v("clientPartyId", clientPartyId);
    v("goods", goods);
  }
};
