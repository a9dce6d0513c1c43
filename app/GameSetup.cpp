#include "app/GameSetup.h"

#include <iostream>
#include <optional>
#include <string>

#include "app/HeadlessDriver.h"

#include "core/services/DevTools.h"
#include "core/ui/CoreUiComponents.h"
#include "economy/EconomyKinds.h"
#include "core/services/DevTools.h"
#include "editor/DeveloperTools.h"
#include "editor/EditorScene.h"
#include "editor/dev/CheatLister.h"
#include "editor/GameMapEditor.h"
#include "economy/EconomySetup.h"
#include "economy/RecordClasses.h"
#include "economy/house/HouseHooks.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "flow/FlowSetup.h"
#include "flow/hud/HudSetup.h"
#include "flow/report/GameEventManager.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"
#include "map/MapScene.h"
#include "map/dev/DevNewGame.h"
#include "military/MilitarySetup.h"
#include "tribes/RecordClasses.h"
#include "tribes/SavedClasses.h"
#include "tribes/TribesSetup.h"

namespace kiva {
namespace {

// The script driver's tap-tile: where a tile of the map lies on the screen while the map is shown.
void InstallTileToScreen() {
  HeadlessDriver::SetTileToScreen([](int x, int y) -> std::optional<engine::Vec2> {
    engine::Camera* cam = engine::Camera::main();
    // The map scene's map, the scenario editor's, or a developer scene's tiles.
    const bool devScene = engine::World::ActiveScene().rfind(devtools::EngineSceneName(""), 0) == 0;
    if ((!MapManager::Instance && !GameMapEditor::Instance && !devScene) || !cam) return std::nullopt;
    const engine::Vec3 s = cam->WorldToScreenPoint(Dot(x, y).WorldPosition());
    return engine::Vec2{s.x, s.y};
  });
}

// KIVA_DEV_DRAMA=<scenario id>: straight into the map scene on a new game of that scenario,
// once the first scene is up (a developer's way in; the player never meets it).
void ScheduleDevStart() {
  auto request = devstart::FromEnvironment();
  if (!request) return;
  engine::World::After(0, [r = *request] {
    std::string why;
    if (!devstart::NewGame(r, &why)) {
      std::cerr << "kiva: KIVA_DEV_DRAMA=" << r.dramaId << ": " << why << "\n";
      return;
    }
    engine::World::LoadScene("map");
  });
}

}  // namespace

void SetUpGame() {
  // The start flow registers the start scene at every call: a world reset forgets scenes.
  flow::SetUpFlow();
  // A developer run's map scene also carries the cheat key (Tab).
  hud::RegisterMapScene([] {
    if (devtools::Enabled()) cheats::AddCheatCode();
  });
  // The script driver's tile lookup, also after a test has taken it away.
  InstallTileToScreen();
  // The houses' people figures go to the weekly report.
  HouseHooks::peopleUseFoodInfo = &GameEventManager::PeopleUseFoodInfo;
  HouseHooks::addPeopleInfo = &GameEventManager::AddPeopleInfo;
  HouseHooks::addHungryPeopleInfo = &GameEventManager::AddHungryPeopleInfo;
  HouseHooks::deadPeopleInfo = &GameEventManager::DeadPeopleInfo;
  // Relations react to hits and a tribe dies with its last totem, also after a test reset them.
  tribes::InstallRelationHooks();
  static bool done = false;
  if (done) return;
  done = true;
  // Every saved class of every layer, so that scenario and slot files keep each record's class.
  tribes::RegisterSavedClasses();
  // The record classes of the upper layers that the game state files by kind.
  economy::RegisterRecordKinds();
  economy::RegisterHouseAndProductionKinds();
  military::RegisterBuildingKinds();
  tribes::UseRecordClasses();
  RegisterCoreUiComponents();
  mapscene::RegisterMapComponents();
  hud::RegisterHudComponents();
  economy::RegisterEconomyComponents();
  military::RegisterMilitaryComponents();
  tribes::InstallMapRecordClasses();
  tribes::InstallRoundSteps();
  tribes::InstallAiHooks();
  tribes::RegisterTribesComponents();
  tribes::InstallInteractBox();
  editorscene::RegisterEditorComponents();
  developertools::RegisterScenes();
  ScheduleDevStart();
}

}  // namespace kiva
