#pragma once
#include <functional>
#include <memory>

class PlayerData;
class HeroData;
class PartyData;

// The one global game state. The running game's record lives in pdata; it is replaced as a
// whole by a new game or a load and written as a whole on save.
class GameManager {
 public:
  static std::shared_ptr<PlayerData> pdata;

  // Input gates: camera pan and zoom, and taps on map items. Every dialog's Init closes both
  // and its Close opens both, without counting.
  static bool alllowCameraMove;
  static bool _alllowBuildingClick;
  static bool AlllowBuildingClick() { return _alllowBuildingClick; }
  static void AlllowBuildingClick(bool allow) { _alllowBuildingClick = allow; }

  // The focused totem's map id, -1 outside every area. Setting it refreshes the HUD's
  // location panel when the HUD exists.
  static int _currentCameraFocusTotemMid;
  static int CurrentCameraFocusTotemMid() { return _currentCameraFocusTotemMid; }
  static void CurrentCameraFocusTotemMid(int mid);
  // Refreshes the HUD's location panel; installed by the HUD.
  static std::function<void()> focusTotemChangedHook;

  // Hand-over slots between dialogs. Every dialog's Close clears bridgeCallback.
  static std::function<void()> bridgeCallback;
  static std::shared_ptr<HeroData> bridgeHeroData;
  static std::shared_ptr<PartyData> bridgeEnemyData;

  // Drops the game state, the caches, the gates' and slots' values (scene teardown and tests).
  static void Reset();
};
