#pragma once
// What the panel frame and the cost lists ask of services that are not built yet. Each hook
// must be installed by the layer that owns the service; until then the callers report the
// missing hook to the developer log and give the answer stated beside it.
#include <functional>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"

namespace engine {
class Behaviour;
}

struct PanelHooks {
  // GameTribeAssetManager.EnoughGoodsListInTotem(totemMid, d, out more). Not installed:
  // PanelBase::IsEnoughTribeResources answers false.
  static std::function<bool(int totemMid, const std::vector<SingleReward>& d, std::vector<SingleReward>& more)>
      EnoughGoodsListInTotem;
  // GameManager.GetTotemGoodsCount(totemMid, id): the totem's stock of one cost item. Not
  // installed: cost lists show every amount in its normal colour.
  static std::function<int(int totemMid, const std::string& id)> GetTotemGoodsCount;
  // MapManager.GetBuildingItem(mid): the live map view of a building, or null. Not installed:
  // PanelBase::Item answers null.
  static std::function<engine::Behaviour*(int mid)> GetBuildingItem;

  static void Reset();
};
