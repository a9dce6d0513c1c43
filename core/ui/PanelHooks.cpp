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

std::function<bool(int, const std::vector<SingleReward>&, std::vector<SingleReward>&)>
    PanelHooks::EnoughGoodsListInTotem = enoughInTotem;
std::function<int(int, const std::string&)> PanelHooks::GetTotemGoodsCount = totemGoodsCount;
std::function<engine::Behaviour*(int)> PanelHooks::GetBuildingItem;

void PanelHooks::Reset() {
  EnoughGoodsListInTotem = enoughInTotem;
  GetTotemGoodsCount = totemGoodsCount;
  GetBuildingItem = nullptr;
}
