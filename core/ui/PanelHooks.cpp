/*
 * Gives the panel hooks their names and starting targets: the two stock hooks begin on small
 * forwarders to the game's services, while the building lookup begins with nothing behind it.
 */
#include "core/ui/PanelHooks.h"

#include "core/goods/GameTribeAssetManager.h"
#include "core/state/GameManager.h"

namespace {

bool enoughInTotem(int totemMid, const std::vector<SingleReward>& d, std::vector<SingleReward>& more) {
  return GameTribeAssetManager::EnoughGoodsListInTotem(totemMid, d, more);
}

int totemGoodsCount(int totemMid, const std::string& id) {
  return GameManager::GetTotemGoodsCount(totemMid, id);
}

}  // namespace

engine::Hook<bool(int, const std::vector<SingleReward>&, std::vector<SingleReward>&)> PanelHooks::EnoughGoodsListInTotem{
    "PanelHooks.EnoughGoodsListInTotem", enoughInTotem};
engine::Hook<int(int, const std::string&)> PanelHooks::GetTotemGoodsCount{"PanelHooks.GetTotemGoodsCount",
                                                                          totemGoodsCount};
engine::Hook<engine::Behaviour*(int)> PanelHooks::GetBuildingItem{"PanelHooks.GetBuildingItem"};

// Undoes every assignment, the map layer's lookup included, so after a Reset GetBuildingItem has
// to be installed again before it can answer with a view.
void PanelHooks::Reset() {
  EnoughGoodsListInTotem = enoughInTotem;
  GetTotemGoodsCount = totemGoodsCount;
  GetBuildingItem = nullptr;
}
