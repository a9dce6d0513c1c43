#pragma once
// The settings dialog, opened from the HUD: the player tribe's reporter picture, five switches
// of the user file (music, sound effects, totem area lines always lit, the message log, the
// round-end panel's extra answer buttons), each applied and saved at once; the button back to
// the start scene, which saves the game first; and the redemption-code box.
//
// Template "PanelPrefabs/SettingPanel" ({"type": "SettingPanel", ...}): parts found by the
// fields' names: "codeBox" (the object carrying the CodeBox), "menuBtn", "codeBtn", "head",
// "img", and the toggles "efm", "bgm", "totemLineTgl", "battleLogTgl", "dailyHelpTgl".
#include <any>

#include "core/ui/PanelBase.h"

class CodeBox;
namespace engine {
class Button;
class Image;
class Toggle;
}  // namespace engine

class SettingPanel : public PanelBase {
 public:
  CodeBox* codeBox = nullptr;
  engine::Button* menuBtn = nullptr;
  engine::Button* codeBtn = nullptr;
  engine::GameObject* head = nullptr;
  engine::Image* img = nullptr;
  engine::Toggle* efm = nullptr;
  engine::Toggle* bgm = nullptr;
  engine::Toggle* totemLineTgl = nullptr;
  engine::Toggle* battleLogTgl = nullptr;
  engine::Toggle* dailyHelpTgl = nullptr;

  void Init(const std::any& data) override;
  // Hides the code box, binds the buttons and the toggles (old listeners removed first), then
  // shows the user file's state. A toggle that differs from the file runs its setter once.
  void Refresh(const std::any& data) override;
  void ShowState();

  // Each writes its user-file member, applies it and saves the user file.
  static void SetBgm(bool b);
  static void SetEfm(bool b);
  static void SetTotemLine(bool b);
  static void SetBattleLog(bool b);
  static void SetDailyHelpBtn(bool b);

  void OpenCodeBox();
  // Saves the slot, forgets the focused totem and goes back to the start scene. When the save
  // fails the game stays on the map and the failure is shown.
  void BackToMenu();

  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
