#pragma once
// What the panel frame and the cost lists ask of the game's services. The stock checks go to
// the tribe assets by default (tests may swap in fakes); the map view lookup is installed by
// the map layer. A hook set to none is reported to the developer log and gives the answer
// stated beside it.
#include <functional>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"
#include "engine/Hook.h"

namespace engine {
class Behaviour;
}

struct PanelHooks {
  // GameTribeAssetManager.EnoughGoodsListInTotem(totemMid, d, out more). None:
  // PanelBase::IsEnoughTribeResources answers false.
  static engine::Hook<bool(int totemMid, const std::vector<SingleReward>& d, std::vector<SingleReward>& more)>
      EnoughGoodsListInTotem;
  // GameManager.GetTotemGoodsCount(totemMid, id): the totem's stock of one cost item. None:
  // cost lists show every amount in its normal colour.
  static engine::Hook<int(int totemMid, const std::string& id)> GetTotemGoodsCount;
  // MapManager.GetBuildingItem(mid): the live map view of a building, or null. Installed by
  // the map scene; none: PanelBase::Item answers null.
  static engine::Hook<engine::Behaviour*(int mid)> GetBuildingItem;

  static void Reset();
};
