#pragma once
// What the shop and the treasure list ask of the heroes and treasures, which live above the
// economy: the military installs these at start-up.
#include <memory>
#include <string>

#include "engine/Hook.h"

class HeroData;
class WeaponData;

// A hero's values as the hero screens show them (level growth and worn treasures included).
struct HeroSheet {
  std::string name;
  int attack = 0;
  int defence = 0;
  int smart = 0;
  int economy = 0;
};

struct ShopHooks {
  // The hero's name and values. Default: an empty sheet.
  static inline engine::Hook<HeroSheet(const HeroData&)> heroSheet{"ShopHooks.heroSheet"};
  // A treasure's full description (its introduction, what it adds, what it does in battle).
  // Default: the introduction of its table row alone.
  static inline engine::Hook<std::string(const WeaponData&)> treasureIntroduction{"ShopHooks.treasureIntroduction"};
  // Opens the treasure dialog with one of the player's treasures. Default: nothing opens.
  static inline engine::Hook<void(const std::shared_ptr<WeaponData>&)> openTreasure{"ShopHooks.openTreasure"};

  static void Reset() {
    heroSheet = nullptr;
    treasureIntroduction = nullptr;
    openTreasure = nullptr;
  }
};
