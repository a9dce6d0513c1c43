#pragma once
// The start of the map scene's HUD: the date, the player's action points and tribe name, the
// location line of the focused totem, the message log, the next-round button and the cancel
// button of the map's selection modes. The rest of the HUD (the panel buttons, the resource
// box, the totem and troop lists, the season colours) joins it later.
//
// Template "PanelPrefabs/MainPage" ({"type": "MainPage", ...}): names of the parts, each
// defaulting to the field's name: "uiContainer", "timeTxt", "activeTxt", "localTotemTxt",
// "unameTxt", "nextRoundBtn", "CancelBtn", "msgBox".
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

class MsgBox;
namespace engine {
class Button;
class Text;
}  // namespace engine

class MainPage : public engine::Behaviour {
 public:
  // Set by Init; none while no HUD has started.
  static MainPage* Instance;

  engine::GameObject* uiContainer = nullptr;
  engine::Text* timeTxt = nullptr;
  engine::Text* activeTxt = nullptr;
  engine::Text* localTotemTxt = nullptr;
  engine::Text* unameTxt = nullptr;
  engine::Button* nextRoundBtn = nullptr;
  engine::Button* CancelBtn = nullptr;
  MsgBox* msgBox = nullptr;

  // The map scene has started: the buttons are wired, both input gates open, the HUD is filled.
  void Init();
  void RefreshUI();
  void RefreshLocation();
  // A cancellable map mode: the cancel button shows (the HUD body hides) and runs `Call`,
  // hides the action menu and the selection tiles, then goes.
  void RigisteCancelAction(std::function<void()> Call);
  void CloseCancelAction();
  void WriteMsgLog(const std::string& str);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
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
  std::string names_[8] = {"uiContainer", "timeTxt", "activeTxt", "localTotemTxt", "unameTxt", "nextRoundBtn", "CancelBtn", "msgBox"};
  bool bound_ = false;
};
