#pragma once
// Calls from a troop's record to its map view: the health bar, the walk, the walk into a
// barracks, the attack and the treasure pop-ups. The troop views install them; until then no
// view is called and every rule of the record holds. The record calls a slot only when the
// troop has a live view, which is handed over with the call.
#include <functional>

#include "core/grid/Dot.h"
#include "core/state/IHealth.h"
#include "core/state/SkillData.h"
#include "engine/Hook.h"
#include "engine/serial/Saved.h"

class MapItem;

struct TroopViewHooks {
  // The bar's colour: acted this round or not (MapSoilderBase.RefreshHealthBar).
  static inline engine::Hook<void(MapItem& view, bool actived)> refreshHealthBar{"TroopViewHooks.refreshHealthBar"};
  // The walk from `origin` to `pos`, then `onReach`; back to idle on arrival when asked.
  static inline engine::Hook<void(MapItem& view, Dot origin, Dot pos, std::function<void()> onReach,
                                  bool onReachChangeIdle)>
      showGoTo{"TroopViewHooks.showGoTo"};
  // The walk into the barracks on `pos`.
  static inline engine::Hook<void(MapItem& view, Dot pos)> showGoHome{"TroopViewHooks.showGoHome"};
  // The attack from `commanderPos` on `attackPos`, with the numbers of the hit.
  static inline engine::Hook<void(MapItem& view, Dot commanderPos, Dot attackPos, const DamagePackage& p)>
      showDoAttack{"TroopViewHooks.showDoAttack"};
  // The pop-ups of the treasures that fired.
  static inline engine::Hook<void(MapItem& view, const engine::serial::List<SkillData>& skills)> showFbx{
      "TroopViewHooks.showFbx"};

  // The view is bound to the record again, to show a new soldier or food count (OnSpwan).
  static inline engine::Hook<void(MapItem& view)> respawn{"TroopViewHooks.respawn"};
  // The troop is dead: its view leaves the map, back to the pool (RefreshOnDamage).
  static inline engine::Hook<void(MapItem& view)> removeDead{"TroopViewHooks.removeDead"};

  static void Reset() {
    refreshHealthBar = nullptr;
    showGoTo = nullptr;
    showGoHome = nullptr;
    showDoAttack = nullptr;
    showFbx = nullptr;
    respawn = nullptr;
    removeDead = nullptr;
  }
};
