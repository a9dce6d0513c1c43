#include "flow/hud/HudSetup.h"

#include "engine/Template.h"
#include "engine/World.h"
#include "flow/hud/MainPage.h"
#include "flow/hud/MsgBox.h"
#include "flow/report/DailyEventPanel.h"
#include "map/MapScene.h"

namespace hud {

void RegisterHudComponents() {
  engine::ComponentRegistry::Register<MainPage>("MainPage");
  engine::ComponentRegistry::Register<MsgBox>("MsgBox");
  engine::ComponentRegistry::Register<DailyEventPanel>("DailyEventPanel");
  MainPage::InstallHooks();
}

void RegisterMapScene() {
  engine::World::RegisterScene("map", [] {
    mapscene::BuildMapScene();
    MainPage::Create();
  });
}

}  // namespace hud
