#pragma once
// Calls from a wagon's record to its map view: the bar, the re-binding that shows a new food
// count, the walk, the drive into a warehouse and the removal of a dead wagon. The wagon view
// installs them; until then no view is called and every rule of the record holds. The record
// calls a slot only when the wagon has a live view, which is handed over with the call.
#include <functional>

#include "core/grid/Dot.h"
#include "engine/Hook.h"

class MapItem;

struct TransporterViewHooks {
  // The bar's colour: acted this round or not (Transporter.RefreshHealthBar).
  static inline engine::Hook<void(MapItem& view, bool actived)> refreshHealthBar{
      "TransporterViewHooks.refreshHealthBar"};
  // The view binds to its record again (new food count, new load).
  static inline engine::Hook<void(MapItem& view)> respawn{"TransporterViewHooks.respawn"};
  // The walk from `origin` to `pos`, then `onReach` when given.
  static inline engine::Hook<void(MapItem& view, Dot origin, Dot pos, std::function<void()> onReach)> showGoTo{
      "TransporterViewHooks.showGoTo"};
  // The drive into the warehouse on `pos`; the view leaves the map on arrival.
  static inline engine::Hook<void(MapItem& view, Dot pos)> showGoWarehouse{"TransporterViewHooks.showGoWarehouse"};
  // After a hit or hunger: a living wagon re-binds, a dead one leaves the map.
  static inline engine::Hook<void(MapItem& view)> refreshOnDamage{"TransporterViewHooks.refreshOnDamage"};

  static void Reset() {
    refreshHealthBar = nullptr;
    respawn = nullptr;
    showGoTo = nullptr;
    showGoWarehouse = nullptr;
    refreshOnDamage = nullptr;
  }
};
