#pragma once
// The map scene's HUD: the date, the season (colours and the progress ring), the player's
// action points and tribe name, the location line of the focused totem with the buttons that
// open the game's panels, the resource box of that totem, the switchable list of the player's
// totems or troops, the tutorial mission item, the cancel button of the map's selection modes
// and the message log. It owns no game state: every refresh reads the running game.
//
// Template "PanelPrefabs/MainPage" ({"type": "MainPage", ...}): names of the parts, each
// defaulting to the field's name (see the fields below), and the season pictures "spring",
// "summer", "autumn", "winter" (resource paths; empty keeps a plain quad).
//
// Texts a script or test can look for, by object name (paths in the shipped template):
//   timeTxt "1年3月1周" (uiContainer/head/timeBg/timeTxt), activeTxt the action points
//   (uiContainer/head/activeTrack/activeTxt), unameTxt the tribe's name, localTotemTxt
//   "繁荣度:..." or "非领地" (uiContainer/head/...);
//   the resource box under uiContainer/info/anim/: localTotemTxt "位置:<totem>", hero "将领:n",
//   people "work/live/room" (peopleTrack/people), soilder "士兵:n", and the stock texts
//   CoinBar/txt, FoodBar/txt, MaterialBar/txt, each "now/max" ("--/--" outside every area).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

class FastClickBoxController;
class InfoBox;
class MsgBox;
namespace KivaConfigReader {
class MissionConfig;
}
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class MainPage : public engine::Behaviour {
 public:
  // Set by Init; none while no HUD has started.
  static MainPage* Instance;

  // Sub-parts.
  InfoBox* info = nullptr;
  engine::GameObject* interBox = nullptr;
  engine::GameObject* missionItem = nullptr;
  FastClickBoxController* fastClicker = nullptr;
  MsgBox* msgBox = nullptr;
  engine::GameObject* mipMapGo = nullptr;
  engine::GameObject* uiContainer = nullptr;
  engine::Button* CancelBtn = nullptr;
  // Buttons.
  engine::Button* buildingBtn = nullptr;
  engine::Button* heroBtn = nullptr;
  engine::Button* friendBtn = nullptr;
  engine::Button* searchBtn = nullptr;
  engine::Button* bagBtn = nullptr;
  engine::Button* headBtn = nullptr;
  engine::Button* settingBtn = nullptr;
  engine::Button* helpBtn = nullptr;
  engine::Button* shopBtn = nullptr;
  engine::Button* goWarBtn = nullptr;
  engine::Button* nextRoundBtn = nullptr;
  // Texts.
  engine::Text* timeTxt = nullptr;
  engine::Text* activeTxt = nullptr;
  engine::Text* localTotemTxt = nullptr;
  engine::Text* unameTxt = nullptr;
  // Images: the action-point bar (it also takes the season picture), the season ring and the
  // season-coloured backgrounds.
  engine::Image* seasonBar = nullptr;
  engine::Image* seasonBg = nullptr;
  engine::Image* headOutline1 = nullptr;
  engine::Image* headOutline2 = nullptr;
  engine::Image* boxBg = nullptr;
  engine::Image* timeBg = nullptr;
  engine::Image* headBg = nullptr;
  std::string spring, summer, autumn, winter;
  // Red-dot markers.
  engine::GameObject* buildingRedDot = nullptr;
  engine::GameObject* inventoryRedDot = nullptr;
  engine::GameObject* friendRedDot = nullptr;
  engine::GameObject* heroRedDot = nullptr;
  engine::GameObject* placeRedDot = nullptr;
  engine::GameObject* shopRedDot = nullptr;

  // The map scene has started: the buttons are wired, both input gates open, the HUD is
  // filled, the list box opens on the totems and the log follows the user's setting.
  void Init();
  void RefreshUI();
  // The location line, the panel buttons, the resource box and the list box.
  void RefreshLocation();
  void RefreshHead();
  void RefreshMissonItem();
  void SetBattleLog();
  // The first mission row with that id, or none; maxCount gets the number of rows.
  static std::shared_ptr<const KivaConfigReader::MissionConfig> GetMission(int index, int& maxCount);
  // A cancellable map mode: the cancel button shows (the HUD body hides) and runs `Call`,
  // hides the action menu and the selection tiles, then goes.
  void RigisteCancelAction(std::function<void()> Call);
  void CloseCancelAction();
  void WriteMsgLog(const std::string& str);
  // The HUD body shown or hidden (the build menu and placement mode hide it meanwhile).
  void ShowBody(bool shown);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  // The X key: the tutorial's attack order, in any scenario.
  void Update() override;
  void OnDestroy() override;

  // The HUD of the map scene as a screen canvas under the dialogs (its template); null when
  // the template is missing.
  static engine::GameObject* Create();
  // The HUD object of the running scene, started or not.
  static MainPage* FindInScene();
  // Installs the hooks through which the map and the game state reach the HUD.
  static void InstallHooks();

 private:
  void Bind();
  void InitBtnListener();
  void BindOwnButtons(bool own);
  std::string PartName(const char* field) const;
  std::vector<std::pair<std::string, std::string>> names_;  // field -> part name, where the template renames
  bool bound_ = false;
};
