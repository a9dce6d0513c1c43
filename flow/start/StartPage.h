#pragma once
// The title of the start scene: the logo, the start button and the privacy consent. Each time
// the start scene starts it loads the user file, starts the music, shows the title and brings
// up the store kits of the build's platform; once they have passed, the ad and analytics kits.
// The start button, given consent, saves the user file and opens the save slots.
//
// Template settings ({"type": "StartPage", ...}): names of the parts, each defaulting to the
// field's name: "qsPanel", "qsCloseBtn", "qsBtn", "secondPanel", "startBtn", "logo", "startAnim",
// "userPrivateTgl", "userPrivateBtn", "userPrivateGo". The object also carries a PlatformSetting.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "flow/platform/PlatformPackage.h"

namespace engine {
class Button;
class Toggle;
class TweenAnimation;
}  // namespace engine
class StartPageSecondPanel;

class StartPage : public engine::Behaviour {
 public:
  engine::ObjectRef qsPanel;
  StartPageSecondPanel* secondPanel = nullptr;
  engine::Button* startBtn = nullptr;
  engine::TweenAnimation* logo = nullptr;
  engine::TweenAnimation* startAnim = nullptr;
  engine::Toggle* userPrivateTgl = nullptr;
  engine::Button* userPrivateBtn = nullptr;
  engine::ObjectRef userPrivateGo;
  // The consent as shown; the start button tests it.
  bool IsAllowedStart = false;

  // Restarts the title animations, shows the consent block, binds the start button, the
  // privacy button and the toggle, and shows the consent from the user file.
  void Open();
  // After the anti-addiction step: the ad kit, then analytics.
  void OnSuccesedAddction();
  // The privacy text (a dialog; map taps stay off).
  void ShowUserPrivate();
  // The toggle changed: the consent in memory (written when the start button goes on).
  void OnUserPrivcteSelect(bool b);
  // The help panel.
  void OpenQuestion();
  // The start button.
  void OnStart();

  // What the continuation does, without the page (a kit may answer after the scene has gone).
  static void StartServices(PlatformPackage platform);
  // The version the analytics kit is told.
  static constexpr const char* kVersion = "v1.0";

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void Start() override;

 private:
  void Bind();
  void StartKits();
  bool bound_ = false;
  std::string names_[10] = {"qsPanel", "qsCloseBtn", "qsBtn", "secondPanel", "startBtn",
                            "logo", "startAnim", "userPrivateTgl", "userPrivateBtn", "userPrivateGo"};
  engine::Button* qsCloseBtn_ = nullptr;
  engine::Button* qsBtn_ = nullptr;
};
