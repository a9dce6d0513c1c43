#pragma once
// The warehouse's reach into the wagons, which the military owns: the wagon record is made
// through a hook the military installs at start-up, and a wagon is sent to a totem through a
// second one that the wagon orders install.
#include <memory>
#include <string>

#include "core/goods/SingleReward.h"
#include "core/grid/Dot.h"
#include "engine/Hook.h"
#include "engine/serial/Saved.h"

class MapItemData;

struct WarehouseHooks {
  // A new wagon record with the template id "transporter": map id, tile, hit points, the hero
  // driving it, its tribe, its home warehouse and its load (the list itself, not a copy).
  static inline engine::Hook<std::shared_ptr<MapItemData>(int mid, Dot pos, int hp, const std::string& heroOnlyId,
                                                          const std::string& partyId, int homeMid,
                                                          engine::serial::List<SingleReward> goods)>
      makeWagon{"WarehouseHooks.makeWagon"};
  // Orders the wagon to the warehouse of the totem `totemMid` to unload there, at once when
  // `executeImmidactely`.
  static inline engine::Hook<void(MapItemData& wagon, int totemMid, bool executeImmidactely)> delegateGoTotem{
      "WarehouseHooks.delegateGoTotem"};

  static void Reset() {
    makeWagon = nullptr;
    delegateGoTotem = nullptr;
  }
};
