#pragma once
// What a production building's collection hands up to the other tribes' layer. Installed at
// start-up by that layer; until then the call is noted in the developer log and nothing more
// happens.
#include <functional>

#include "core/goods/SingleReward.h"
#include "engine/Hook.h"

struct ProductionHooks {
  // A product was stored for the totem (AiDataCenter.UnlockNeed): the computer tribes drop
  // their newest need lock of that good for the totem. `product` is the good as produced,
  // before any conversion to food.
  static inline engine::Hook<void(const SingleReward& product, int totemMid)> unlockNeed{"ProductionHooks.unlockNeed"};

  // Back to the defaults (tests and scene teardown).
  static void Reset() { unlockNeed = nullptr; }
};
