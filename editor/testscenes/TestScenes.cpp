/*
 * Keeps one table of test scenes and turns each row into a developer scene. RegisterTestScenes
 * registers the components first, then gives devtools a builder for each row. When a builder runs,
 * BuildTestScene looks the row up by name, sets up a camera from it and instantiates the template
 * of the same name. The table is the single source for the scene list, so a new scene needs a row,
 * a registered component and a template.
 */
#include "editor/testscenes/TestScenes.h"

#include "core/grid/Dot.h"
#include "core/services/DevTools.h"
#include "editor/EditorScene.h"
#include "editor/testscenes/DamagerCaculater.h"
#include "editor/testscenes/DramaEdit.h"
#include "editor/testscenes/TestArrow.h"
#include "editor/testscenes/TestAssetAdd.h"
#include "editor/testscenes/TestAstar.h"
#include "editor/testscenes/TestCameMoveTo.h"
#include "editor/testscenes/TestDotTranslate.h"
#include "editor/testscenes/TestEnemyAsset.h"
#include "editor/testscenes/TestFriendDo.h"
#include "editor/testscenes/TestMAP.h"
#include "editor/testscenes/TestMove.h"
#include "editor/testscenes/TestSprites.h"
#include "engine/Camera.h"
#include "engine/Template.h"
#include "map/camera/CameraMove.h"

namespace testscenes {
namespace {

struct SceneInfo {
  // Serves as the scene's name, as the lookup key and as the last part of the template path, so a
  // row and its template have to be renamed together.
  const char* name;
  const char* what;
  // Half the visible height in world units. TestAstar has size 14 over a centre at y = 19, so its
  // view runs from y = 5 to y = 33.
  float cameraSize;
  engine::Vec2 centre;  // world point the camera opens over
  bool mapCamera;       // the map's camera mover instead of the editors' arrows
};

// Built at the first call and not changed afterwards, so BuildTestScene can hold a pointer to a
// row while it works.
const std::vector<SceneInfo>& Infos() {
  static const std::vector<SceneInfo> infos = {
      {"testMove", "the road walker (its own road list is empty, so it stands; a click logs clickAccelarate)", 6, {0, 0}, false},
      {"TestAstar", "the 20 x 20 grid of search nodes a path replay colours", 14, {0, 19}, false},
      {"TestArrow", "an arrow's flight between two points", 10, {0, 2}, false},
      {"TestAssetAdd", "the economy sandbox: building rows and goods over days", 10, {0, 0}, false},
      {"TestCameMoveTo", "moves the map camera to the tile typed in", 10, {0, 0}, true},
      {"TestDotTranslate", "tiles and world positions from (-20,-20) to (20,20); a click marks its tile", 8, {0, 0}, false},
      {"TestEnemyAsset", "a tribe's assets grown day by day", 10, {0, 0}, false},
      {"TestFriendDo", "the relation odds of three sliders", 10, {0, 0}, false},
      {"TestMAP", "the tile under the mouse; markers that drop a copy when clicked", 10, {8, 6}, false},
      {"TestRandomTree", "a sprite drawn at random from a list (P draws again)", 6, {0, 0}, false},
      {"TestUseLight", "a lightning bolt to a target for 3 s (Q)", 8, {0, 0}, false},
      {"DamagerCaculater", "the troop damage formula with plain numbers", 10, {0, 0}, false},
      {"DramaEdit", "the unfinished scenario-edit page and its picker rows", 10, {0, 0}, false},
  };
  return infos;
}

}  // namespace

// Registers more names than the table has rows: components such as PointItem and TestSeedPanel get
// no scene of their own.
void RegisterTestComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<testMove>("testMove");
  ComponentRegistry::Register<TestAstar>("TestAstar");
  ComponentRegistry::Register<PointItem>("PointItem");
  ComponentRegistry::Register<TestArrow>("TestArrow");
  ComponentRegistry::Register<TestAssetAdd>("TestAssetAdd");
  ComponentRegistry::Register<TestAssetAddBuildingItem>("TestAssetAddBuildingItem");
  ComponentRegistry::Register<TestSeedPanel>("TestSeedPanel");
  ComponentRegistry::Register<TestUiItem>("TestUiItem");
  ComponentRegistry::Register<TestCameMoveTo>("TestCameMoveTo");
  ComponentRegistry::Register<TestDotTranslate>("TestDotTranslate");
  ComponentRegistry::Register<TestDotUi>("TestDotUi");
  ComponentRegistry::Register<TestEnemyAsset>("TestEnemyAsset");
  ComponentRegistry::Register<TestFriendDo>("TestFriendDo");
  ComponentRegistry::Register<TestMAP>("TestMAP");
  ComponentRegistry::Register<TestMapDot>("TestMapDot");
  ComponentRegistry::Register<TestRandomTree>("TestRandomTree");
  ComponentRegistry::Register<TestUseLight>("TestUseLight");
  ComponentRegistry::Register<DamagerCaculater>("DamagerCaculater");
  ComponentRegistry::Register<DramaEdit>("DramaEdit");
  ComponentRegistry::Register<DramaEditBg>("DramaEditBg");
  ComponentRegistry::Register<DramaEditBuildingPanel>("DramaEditBuildingPanel");
  ComponentRegistry::Register<DramaEditBuildingRoad>("DramaEditBuildingRoad");
  ComponentRegistry::Register<DramaEditPage>("DramaEditPage");
  ComponentRegistry::Register<DramaEditPageInfo>("DramaEditPageInfo");
  ComponentRegistry::Register<DramaEditSelectBookAndSkill>("DramaEditSelectBookAndSkill");
  ComponentRegistry::Register<DramaEditSelectEnemy>("DramaEditSelectEnemy");
  ComponentRegistry::Register<DramaEditSelectGoods>("DramaEditSelectGoods");
  ComponentRegistry::Register<DramaEditSelectHero>("DramaEditSelectHero");
  ComponentRegistry::Register<DramaEditSelectHeroItem>("DramaEditSelectHeroItem");
  ComponentRegistry::Register<DramaEditSelectBookAndSkillItem>("DramaEditSelectBookAndSkillItem");
  ComponentRegistry::Register<DramaEditSelectEnemyItem>("DramaEditSelectEnemyItem");
  ComponentRegistry::Register<DramaEditSelectGoodsItem>("DramaEditSelectGoodsItem");
}

// The names come out in table order, which is also the order of registration in
// RegisterTestScenes.
std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const SceneInfo& i : Infos()) names.emplace_back(i.name);
  return names;
}

void BuildTestScene(const std::string& name) {
  const SceneInfo* info = nullptr;
  for (const SceneInfo& i : Infos())
    if (name == i.name) info = &i;
  // An unknown name leaves the world untouched, because this return comes before the camera object
  // is created.
  if (!info) return;
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->orthographicSize = info->cameraSize;
  cam->background = engine::Color{0.42f, 0.55f, 0.33f, 1};
  // The camera looks along +z, so at z = -110 it has everything around z = 0 in front of it.
  camera->SetPosition({info->centre.x, info->centre.y, -110});
  // The camera gets one mover or the other, not both, so two components do not steer the same
  // object.
  if (info->mapCamera) {
    camera->AddComponent<CameraMove>();
  } else {
    camera->AddComponent<ScenarioEditorCamera>();
  }
  // Comes after the camera, so that template code looking for one finds it in place. For
  // "testMove" the path is "ForEditor/Tests/testMove".
  engine::Templates::Instantiate("ForEditor/Tests/" + name);
}

void RegisterTestScenes() {
  RegisterTestComponents();
  for (const SceneInfo& i : Infos()) {
    // The builder runs later than this loop, so it captures its own copy of the name instead of a
    // reference to something that ends with the iteration.
    const std::string name = i.name;
    devtools::RegisterScene(name, i.what, [name] { BuildTestScene(name); });
  }
}

}  // namespace testscenes
