/*
 * Sets up the developer scene of the brush editor. RegisterBigMapScene registers the component
 * classes by name, then gives the dev tools a callback that builds the scene when it is run. The
 * builder passes a valid scenario id to BigMapEditor, places the camera and instantiates the
 * editor template last, so the id is set before the template's objects exist.
 */
#include "editor/bigmap/BigMapScene.h"

#include "core/grid/Dot.h"
#include "core/services/DevTools.h"
#include "editor/EditorPointer.h"
#include "editor/EditorScene.h"
#include "editor/GameMapEditorSave.h"
#include "editor/bigmap/BigMapEditor.h"
#include "editor/bigmap/EditorBuilding.h"
#include "editor/bigmap/EditorCanhold.h"
#include "editor/bigmap/EditorEnviroment.h"
#include "editor/bigmap/EditorRoad.h"
#include "engine/Camera.h"
#include "engine/Template.h"

namespace bigmapscene {

void RegisterBigMapComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<BigMapEditor>("BigMapEditor");
  ComponentRegistry::Register<EditorBuilding>("EditorBuilding");
  ComponentRegistry::Register<EditorCanhold>("EditorCanhold");
  ComponentRegistry::Register<EditorRoad>("EditorRoad");
  ComponentRegistry::Register<EditorEnviroment>("EditorEnviroment");
}

void BuildBigMapScene() {
  const std::string& id = devtools::Args().dramaId;
  if (GameMapEditorSave::ValidId(id)) {
    BigMapEditor::SetCurrentDramaId(id);
  } else if (!id.empty()) {
    // The id names files: one that could reach outside their folders is refused.
    editorinput::ConsoleError("bigmap: --drama needs a scenario id of letters, digits, _ and -; no layer is edited");
  }
  // Reached with an empty or refused id too: the scene is still built, only SetCurrentDramaId has
  // not been called.
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->orthographicSize = 14;
  cam->background = engine::Color{0.42f, 0.55f, 0.33f, 1};
  camera->AddComponent<ScenarioEditorCamera>();
  // The camera takes x and y from tile (10, 10); only its depth is a fixed number.
  const engine::Vec3 centre = Dot(10, 10).WorldPosition();
  camera->SetPosition({centre.x, centre.y, -110});
  engine::Templates::Instantiate("ForEditor/BigMapEditor");
}

void RegisterBigMapScene() {
  RegisterBigMapComponents();
  devtools::RegisterScene("bigmap", "the brush editor of buildings, can-hold tiles and roads (--drama ID names its files)",
                          [] { BuildBigMapScene(); });
}

}  // namespace bigmapscene
