/*
 * Makes the "editor" scene from a camera, which this code pans and zooms, and the hub's template.
 * RegisterEditorScene only stores the requested scenario id and a builder; the objects appear when
 * the scene opens and the builder runs. The components are registered by a separate call, which
 * has to come before the template is instantiated.
 */
#include "editor/EditorScene.h"

#include <algorithm>

#include "core/grid/Dot.h"
#include "editor/GameMapEditor.h"
#include "editor/brush/GameEditorBuildingRoad.h"
#include "editor/brush/GameEditorEnviro.h"
#include "editor/brush/GameEditorTotemArea.h"
#include "editor/brush/GameMapEditorBuildingSet.h"
#include "editor/panels/EditorCatalogues.h"
#include "editor/panels/GameEditorBuildingMsgPage.h"
#include "editor/panels/GameEditorPartyPanels.h"
#include "editor/panels/GameEditorWarehousePanel.h"
#include "editor/panels/GameEditorWidgets.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"

void ScenarioEditorCamera::Update() {
  auto* cam = gameObject()->GetComponent<engine::Camera>();
  if (!cam) return;
  // Scaled by the view size, so a pan crosses the same share of the screen at any zoom. At size 40
  // and panSpeed 30 the camera moves 60 units a second, or 1.2 in a frame of 0.02 s.
  const float step = panSpeed * engine::Time::deltaTime * cam->orthographicSize / 20.0f;
  engine::Vec3 p = gameObject()->localPosition;
  // Each key is tested on its own, so two keys pan diagonally and opposite keys cancel out.
  if (engine::Input::GetKey("left")) p.x -= step;
  if (engine::Input::GetKey("right")) p.x += step;
  if (engine::Input::GetKey("up")) p.y += step;
  if (engine::Input::GetKey("down")) p.y -= step;
  gameObject()->localPosition = p;
  // A positive wheel value shrinks the view and so zooms in, by 2 per unit. The clamp holds the
  // ends: from size 5 a value of 1 would give 3, which becomes minSize, 4.
  if (const float wheel = engine::Input::mouseScrollDelta(); wheel != 0)
    cam->orthographicSize = std::clamp(cam->orthographicSize - wheel * 2.0f, minSize, maxSize);
}

namespace editorscene {

void RegisterEditorComponents() {
  using engine::ComponentRegistry;
  // The strings are the names by which templates ask for these types, so the spellings, odd ones
  // included, have to match the templates.
  ComponentRegistry::Register<GameMapEditor>("GameMapEditor");
  ComponentRegistry::Register<GameMapEditorBuildingSet>("GameMapEditorBuildingSet");
  ComponentRegistry::Register<GameEditorTotemPartyIcon>("GameEditorTotemPartyIcon");
  ComponentRegistry::Register<GameEditorBuildingRoad>("GameEditorBuildingRoad");
  ComponentRegistry::Register<GameEditorBan>("GameEditorBan");
  ComponentRegistry::Register<GameEditorEnviro>("GameEditorEnviro");
  ComponentRegistry::Register<GameEditorTotemArea>("GameEditorTotemArea");
  ComponentRegistry::Register<GameEditorContainer>("GameEditorContainer");
  ComponentRegistry::Register<GameEditorContainerItem>("GameEditorContainerItem");
  ComponentRegistry::Register<GameEditorButton>("GameEditorButton");
  ComponentRegistry::Register<GameEditorInput>("GameEditorInput");
  ComponentRegistry::Register<GameEditoBuildingPanel>("GameEditoBuildingPanel");
  ComponentRegistry::Register<GameEditorBuildingItem>("GameEditorBuildingItem");
  ComponentRegistry::Register<GameEditorEnviromentPanel>("GameEditorEnviromentPanel");
  ComponentRegistry::Register<GameEditorEnviromentPanelItem>("GameEditorEnviromentPanelItem");
  ComponentRegistry::Register<GameEditorBuildingMsgPage>("GameEditorBuildingMsgPage");
  ComponentRegistry::Register<GameEditorSoilderDot>("GameEditorSoilderDot");
  ComponentRegistry::Register<GameEditorWarehousePanel>("GameEditorWarehousePanel");
  ComponentRegistry::Register<GameEditorPartyPanel>("GameEditorPartyPanel");
  ComponentRegistry::Register<GameEditorHeroPanel>("GameEditorHeroPanel");
  ComponentRegistry::Register<GameEditroPartySelectPanel>("GameEditroPartySelectPanel");
  ComponentRegistry::Register<GameEditorHeroTypeItem>("GameEditorHeroTypeItem");
  ComponentRegistry::Register<ScenarioEditorCamera>("ScenarioEditorCamera");
}

engine::GameObject* BuildEditorScene() {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->orthographicSize = 20;
  cam->background = engine::Color{0.42f, 0.55f, 0.33f, 1};
  camera->AddComponent<ScenarioEditorCamera>();
  // The camera opens over tile (20, 20), where the shipped scenarios keep their first camps.
  const engine::Vec3 centre = Dot(20, 20).WorldPosition();
  // Only x and y come from the tile; z is a fixed distance.
  camera->SetPosition({centre.x, centre.y, -110});
  return engine::Templates::Instantiate("ForEditor/GameMapEditor");
}

void RegisterEditorScene(const std::string& dramaId) {
  // The id travels through the hub's static string because the scene's builder takes no argument.
  // The hub reads it in Awake, so it must be set before the scene opens.
  GameMapEditor::RequestedMapId() = dramaId;
  engine::World::RegisterScene("editor", [] { BuildEditorScene(); });
}

}  // namespace editorscene
