/*
 * Makes the HUD's component types known to the template system and lays down how the "map" scene
 * is put together. The two functions meet in MainPage: the first registers it and installs its
 * hooks, the second creates it whenever the scene is built. Registration has to come before a map
 * is entered, because MainPage is made from a template.
 */
#include "flow/hud/HudSetup.h"

#include "engine/Template.h"
#include "engine/World.h"
#include "flow/hud/EventPanelItem.h"
#include "flow/hud/FastClickBox.h"
#include "flow/hud/InfoBox.h"
#include "flow/hud/MainPage.h"
#include "flow/hud/MissionPanel.h"
#include "flow/hud/MsgBox.h"
#include "flow/hud/WarehouseBar.h"
#include "flow/report/DailyEventPanel.h"
#include "flow/report/DailyEventPanelItem.h"
#include "flow/report/GameEventManager.h"
#include "map/MapScene.h"

namespace hud {

void RegisterHudComponents() {
  // The text is what a template's "type" names, so a change here needs the same change in the
  // templates.
  engine::ComponentRegistry::Register<MainPage>("MainPage");
  engine::ComponentRegistry::Register<MsgBox>("MsgBox");
  engine::ComponentRegistry::Register<InfoBox>("InfoBox");
  engine::ComponentRegistry::Register<WarehouseBar>("WarehouseBar");
  engine::ComponentRegistry::Register<FastClickBoxController>("FastClickBoxController");
  engine::ComponentRegistry::Register<MainpageTotemList>("MainpageTotemList");
  engine::ComponentRegistry::Register<MainpageSoilderList>("MainpageSoilderList");
  engine::ComponentRegistry::Register<MainPageTotemListItem>("MainPageTotemListItem");
  engine::ComponentRegistry::Register<MainPageSoilderListItem>("MainPageSoilderListItem");
  engine::ComponentRegistry::Register<DailyEventPanel>("DailyEventPanel");
  engine::ComponentRegistry::Register<DailyEventPanelItem>("DailyEventPanelItem");
  engine::ComponentRegistry::Register<EventPanelItem>("EventPanelItem");
  engine::ComponentRegistry::Register<MissionPanel>("MissionPanel");
  // The hooks look for the page when they are called, so they can be installed before one exists.
  MainPage::InstallHooks();
}

void RegisterMapScene(std::function<void()> alsoBuild) {
  engine::World::RegisterScene("map", [alsoBuild = std::move(alsoBuild)] {
    // The report's collectors belong to the game being played: a map entered anew starts empty.
    GameEventManager::Reset();
    mapscene::BuildMapScene();
    MainPage::Create();
    if (alsoBuild) alsoBuild();
  });
}

}  // namespace hud
