/*
 * Turns a tap on the resting market into a coin collection. The record moves the coin and fills
 * the list of what was stored; this view then redraws itself and the HUD and starts the coin
 * effect from that list.
 */
#include "economy/market/BuidlingMarket.h"

#include <string>
#include <typeinfo>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/services/DevelopHelper.h"
#include "core/state/StateHooks.h"
#include "economy/market/MarketData.h"
#include "map/fbx/FbxManager.h"

std::shared_ptr<MarketData> BuidlingMarket::MarketItemData() const {
  auto market = std::dynamic_pointer_cast<MarketData>(data);
  if (!market && data) DevelopHelper::Log(std::string("市场建筑数据错误:") + typeid(*data).name());
  return market;
}

void BuidlingMarket::ClickOnIdle() {
  auto market = MarketItemData();
  if (!market || !market->ContainAccumulatedCoin()) {
    BuildingItem::ClickOnIdle();
    return;
  }
  // Counted before the attempt, so a tap that finds no warehouse room counts as well.
  if (market->IsPlayerItem()) StateHooks::addPlayerEvent("trygetworkback", 1, "coin");
  std::vector<SingleReward> list;
  if (market->ExecuteGetWorkBack(list)) {
    Refresh();
    StateHooks::refreshHud();
    FbxManager::GetAssets(list, gameObject()->position());
    return;
  }
  TipPop("仓库已经容纳不了那么多金币了，请升级仓库或建设新的仓库。", "提示");
}
