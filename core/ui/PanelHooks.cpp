#include "core/ui/PanelHooks.h"

std::function<bool(int, const std::vector<SingleReward>&, std::vector<SingleReward>&)> PanelHooks::EnoughGoodsListInTotem;
std::function<int(int, const std::string&)> PanelHooks::GetTotemGoodsCount;
std::function<engine::Behaviour*(int)> PanelHooks::GetBuildingItem;

void PanelHooks::Reset() {
  EnoughGoodsListInTotem = nullptr;
  GetTotemGoodsCount = nullptr;
  GetBuildingItem = nullptr;
}
