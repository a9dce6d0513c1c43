/*
 * Buy and sell differ here in the EnemyManager call; both pass the tribe ids, the hero and an
 * offer newly built by GetTradeData.
 */
#include "tribes/trade/ImportPanel.h"

#include "core/relations/EnemyManager.h"
#include "core/relations/TradeData.h"

void ImportPanel::RecordLine(const std::string& hostId, const std::string& clientId, const std::string& heroId) {
  EnemyManager::GoToImport(hostId, clientId, heroId, GetTradeData());
}

void OutportPanel::RecordLine(const std::string& hostId, const std::string& clientId, const std::string& heroId) {
  EnemyManager::GoToOutport(hostId, clientId, heroId, GetTradeData());
}
