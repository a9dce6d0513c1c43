/*
 * Turns the chosen goods into id-and-count amounts and hands them, with both tribe ids and the
 * hero, to EnemyManager as a gift mission line.
 */
#include "tribes/trade/GivePanel1.h"

#include "core/goods/GoodsData.h"
#include "core/relations/EnemyManager.h"

std::vector<SingleReward> GivePanel1::GetSelectData() const {
  std::vector<SingleReward> out;
  for (const auto& g : selectGoodsData)
    if (g) out.push_back(SingleReward(g->GoodsId, g->Count));
  return out;
}

void GivePanel1::RecordLine(const std::string& hostId, const std::string& clientId, const std::string& heroId) {
  EnemyManager::GoToGiving(hostId, clientId, heroId, engine::serial::List<SingleReward>::CopyOf(GetSelectData()));
}
