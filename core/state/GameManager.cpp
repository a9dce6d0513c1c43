#include "core/state/GameManager.h"

#include "core/state/PlayerData.h"

std::shared_ptr<PlayerData> GameManager::pdata;

void GameManager::Reset() { pdata.reset(); }
