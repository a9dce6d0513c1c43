#include "core/state/GameManager.h"

#include "core/relations/PartyData.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"

std::shared_ptr<PlayerData> GameManager::pdata;
bool GameManager::alllowCameraMove = true;
bool GameManager::_alllowBuildingClick = true;
int GameManager::_currentCameraFocusTotemMid = -1;
std::function<void()> GameManager::focusTotemChangedHook;
std::function<void()> GameManager::bridgeCallback;
std::shared_ptr<HeroData> GameManager::bridgeHeroData;
std::shared_ptr<PartyData> GameManager::bridgeEnemyData;

void GameManager::CurrentCameraFocusTotemMid(int mid) {
  _currentCameraFocusTotemMid = mid;
  if (focusTotemChangedHook) focusTotemChangedHook();
}

void GameManager::Reset() {
  pdata.reset();
  alllowCameraMove = true;
  _alllowBuildingClick = true;
  _currentCameraFocusTotemMid = -1;
  bridgeCallback = nullptr;
  bridgeHeroData.reset();
  bridgeEnemyData.reset();
}
