/*
 * Builds the developer scenes "area" and "layers". Both share one path: make the camera, store the
 * area number in MapEditor's static field, then instantiate the scene's template. The layers scene
 * also passes the number on to its road tools. AreaLayerSwitch pairs a list of toggles with a list
 * of tools by position and keeps at most one tool shown.
 */
#include "editor/area/AreaScenes.h"

#include <nlohmann/json.hpp>

#include "core/grid/Dot.h"
#include "core/services/DevTools.h"
#include "core/ui/UiBind.h"
#include "editor/area/BuildingModePanelEdit.h"
#include "editor/area/EditorCamera.h"
#include "editor/area/EditorPanel.h"
#include "editor/area/LayerTools.h"
#include "editor/area/MapEdit.h"
#include "editor/area/MapEditor.h"
#include "engine/Camera.h"
#include "engine/Template.h"
#include "engine/ui/Toggle.h"

namespace areascene {

namespace {

// The camera opens over tile (20, 20), where the shipped scenarios keep their first camps.
void MakeCamera() {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->orthographicSize = 10;
  cam->background = engine::Color{0.42f, 0.55f, 0.33f, 1};
  camera->AddComponent<EditorCamera>();
  const engine::Vec3 centre = Dot(20, 20).WorldPosition();
  camera->SetPosition({centre.x, centre.y, -100});
}

engine::GameObject* Build(const char* templ, int area) {
  MakeCamera();
  // Set before the template is instantiated, so the number is already there when the template's
  // objects come to life.
  MapEditor::requestedArea = area;
  return engine::Templates::Instantiate(std::string("ForEditor/") + templ);
}

}  // namespace

void RegisterAreaComponents() {
  using engine::ComponentRegistry;
  // Templates find the types by these strings, so a changed spelling here needs the same change in
  // the templates.
  ComponentRegistry::Register<MapEditor>("MapEditor");
  ComponentRegistry::Register<EditorPanel>("EditorPanel");
  ComponentRegistry::Register<EditorPanelItem>("EditorPanelItem");
  ComponentRegistry::Register<EditorCamera>("EditorCamera");
  ComponentRegistry::Register<BuildingModePanelEdit>("BuildingModePanelEdit");
  ComponentRegistry::Register<MapEdit>("MapEdit");
  ComponentRegistry::Register<EitorBuildingTxt>("EitorBuildingTxt");
  ComponentRegistry::Register<Editor_CanHoldDot>("Editor_CanHoldDot");
  ComponentRegistry::Register<Editor_Ground>("Editor_Ground");
  ComponentRegistry::Register<EditTree>("EditTree");
  ComponentRegistry::Register<EditorRiver>("EditorRiver");
  ComponentRegistry::Register<EditorLake>("EditorLake");
  ComponentRegistry::Register<EditorBuildingRoad>("EditorBuildingRoad");
  ComponentRegistry::Register<AreaLayerSwitch>("AreaLayerSwitch");
}

engine::GameObject* BuildAreaScene(int area) {
  // The tile overlay the preview is dragged over, under the buildings, hidden until a choice.
  if (engine::GameObject* overlay = engine::Templates::Instantiate("ForEditor/areaDotMesh")) {
    const engine::Vec3 centre = Dot(20, 20).WorldPosition();
    // Only x and y follow the tile. The camera stands at z -100, so 50 puts the overlay farther
    // away than anything at z 0.
    overlay->SetPosition({centre.x, centre.y, 50});
    overlay->SetActive(false);
  }
  return Build("AreaEditor", area);
}

// The area comes straight from the argument. Area 3 gives each road tool the placeId "3"; a
// negative area leaves the placeId that the template set.
engine::GameObject* BuildLayersScene(int area) {
  engine::GameObject* root = Build("AreaLayers", area);
  // The area road tool works on the place of the same number.
  if (root)
    for (auto* road : root->GetComponentsInChildren<EditorBuildingRoad>(true))
      if (area >= 0) road->placeId = std::to_string(area);
  return root;
}

void RegisterAreaScenes() {
  // The arguments are read inside the builder, when the scene opens, and not at registration.
  devtools::RegisterScene("area", "the first map editor: an area's buildings, catalogue and placement (--area N)",
                          [] { BuildAreaScene(devtools::Args().area); });
  devtools::RegisterScene("layers", "the first map editor's six layer tools on one area (--area N)",
                          [] { BuildLayersScene(devtools::Args().area); });
}

}  // namespace areascene

void AreaLayerSwitch::Configure(const nlohmann::json& s) {
  // Only names are kept here; Awake turns them into objects. The two lists must run in the same
  // order, since toggle i shows tool i.
  uibind::Read(s, "toggles", toggleNames_);
  uibind::Read(s, "tools", toolNames_);
}

void AreaLayerSwitch::Awake() {
  engine::GameObject* root = gameObject();
  // Each name adds an entry even when nothing is found for it; leaving one out would shift the
  // later toggles onto the wrong tools.
  for (const std::string& n : toggleNames_) toggles.push_back(uibind::Component<engine::Toggle>(root, n));
  for (const std::string& n : toolNames_) tools.push_back(uibind::Object(root, n));
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    if (!toggles[i]) continue;
    // Turning a toggle off is ignored, because Show hides the other tools itself. The index is
    // captured by value, so each listener keeps its own.
    toggles[i]->onValueChanged.AddListener([this, i](bool on) {
      if (on) Show(i);
    });
  }
  // A toggle that is already on sends no event to a listener added now, so the first tool is shown
  // by hand. With no toggle on it is tool 0; with several on, the last one wins.
  std::size_t first = 0;
  for (std::size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i] && toggles[i]->isOn()) first = i;
  Show(first);
}

// Every tool is set on each call: with three tools, index 1 gives off, on, off. An index past the
// end of the list hides them all.
void AreaLayerSwitch::Show(std::size_t index) {
  for (std::size_t i = 0; i < tools.size(); ++i)
    if (tools[i]) tools[i]->SetActive(i == index);
}
