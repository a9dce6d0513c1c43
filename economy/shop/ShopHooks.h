#pragma once
// What the treasure list asks of the treasure dialog, which lives above the economy: the
// military installs it at start-up.
#include <memory>

#include "engine/Hook.h"

class WeaponData;

struct ShopHooks {
  // Opens the treasure dialog with one of the player's treasures. Default: nothing opens.
  static inline engine::Hook<void(const std::shared_ptr<WeaponData>&)> openTreasure{"ShopHooks.openTreasure"};

  static void Reset() {
    openTreasure = nullptr;
  }
};
