/*
 * Wires the map into the engine and the game state, then builds the scene's objects. Registration
 * comes first: it ties component names to types, so that templates can be made with them, and
 * fills the hooks through which lower layers reach views without knowing the map. Building then
 * creates the camera, pool, background, input, effects and controller, in an order that matters
 * because the controller relies on what was made before it. Optional pieces come from templates
 * and are simply left out when their template gives no object.
 */
#include "map/MapScene.h"

#include "core/services/ObjectPool.h"
#include "core/state/GameManager.h"
#include "core/state/MapItemData.h"
#include "core/state/StateHooks.h"
#include "core/ui/PanelHooks.h"
#include "engine/Camera.h"
#include "engine/Template.h"
#include "map/InputHandler.h"
#include "map/MapBuildingClickUI.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"
#include "map/MapPathRules.h"
#include "map/background/BackgroundManager.h"
#include "map/background/MapGround.h"
#include "map/background/ColoredItem.h"
#include "map/background/EditorCells.h"
#include "map/background/EnvironmentMono.h"
#include "map/background/MapProp.h"
#include "map/background/Road.h"
#include "map/background/WeaherController.h"
#include "map/minimap/MipMapCamera.h"
#include "map/minimap/MipMapUtil.h"
#include "map/camera/CameraBuilding.h"
#include "map/camera/CameraMove.h"
#include "map/camera/UIMove.h"
#include "map/camera/UI_allowCameraMove.h"
#include "map/fbx/FbxEffects.h"
#include "map/fbx/FbxManager.h"
#include "map/fbx/HpFbx.h"
#include "map/view/Bullet.h"
#include "map/view/MapVirtualTile.h"
#include "map/view/HeroAnimator.h"
#include "map/view/MapItemHealth.h"
#include "map/view/MapItemMovement.h"
#include "map/view/PlaceholderView.h"

namespace mapscene {

void RegisterMapComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<MapManager>("MapManager");
  ComponentRegistry::Register<InputHandler>("InputHandler");
  ComponentRegistry::Register<CameraMove>("CameraMove");
  ComponentRegistry::Register<CameraBuilding>("CameraBuilding");
  ComponentRegistry::Register<UI_allowCameraMove>("UI_allowCameraMove");
  ComponentRegistry::Register<UIMove>("UIMove");
  ComponentRegistry::Register<BackgroundManager>("BackgroundManager");
  ComponentRegistry::Register<Road>("Road");
  ComponentRegistry::Register<EnvironmentMono>("EnvironmentMono");
  ComponentRegistry::Register<WeaherController>("WeaherController");
  ComponentRegistry::Register<GroundController>("GroundController");
  ComponentRegistry::Register<ColoredItemPerformance>("ColoredItemPerformance");
  ComponentRegistry::Register<SpriteWeather>("SpriteWeather");
  ComponentRegistry::Register<ItemIdleWinterPicturePair>("ItemIdleWinterPicturePair");
  ComponentRegistry::Register<MapProp>("MapProp");
  ComponentRegistry::Register<PropMove>("PropMove");
  ComponentRegistry::Register<StaticMono>("StaticMono");
  ComponentRegistry::Register<Ground>("Ground");
  ComponentRegistry::Register<MipMapCamera>("MipMapCamera");
  ComponentRegistry::Register<MipMapUtil>("MipMapUtil");
  ComponentRegistry::Register<MapBuildingClickUI>("MapBuildingClickUI");
  ComponentRegistry::Register<MapVirtualTile>("MapVirtualTile");
  ComponentRegistry::Register<MapPlaceholderBuilding>("MapPlaceholderBuilding");
  ComponentRegistry::Register<MapPlaceholderUnit>("MapPlaceholderUnit");
  ComponentRegistry::Register<MapItemHealth>("MapItemHealth");
  ComponentRegistry::Register<HealthBar>("HealthBar");
  ComponentRegistry::Register<MapItemMovement>("MapItemMovement");
  ComponentRegistry::Register<HeroAnimator>("HeroAnimator");
  ComponentRegistry::Register<FbxManager>("FbxManager");
  ComponentRegistry::Register<Bullet>("Bullet");
  ComponentRegistry::Register<Building2dFbxUi>("Building2dFbxUi");
  ComponentRegistry::Register<SkillFbx>("SkillFbx");
  ComponentRegistry::Register<SkillFbxItem>("SkillFbxItem");
  ComponentRegistry::Register<HpFbx>("HpFbx");
  ComponentRegistry::Register<BoomFbx>("BoomFbx");

  // The state knows records by Mid only; this hook turns a Mid into the view that shows it.
  StateHooks::findView = [](int mid) { return MapManager::GetItem(mid); };
  StateHooks::rebindView = [](MapItem& view, MapItemData& record) {
    // The view already holds this very record, so its own shared pointer can be used to set it up
    // again.
    if (view.data.get() == &record) {
      view.OnSpwan(view.data);
      return;
    }
    // The hook receives a plain reference, but a view needs shared ownership. The owner is looked
    // up by Mid and accepted only if it is the same object; a different record under the same Mid
    // leaves the view untouched.
    GameManager::ItemPtr shared;
    if (GameManager::TryGetItemData(record.Mid, shared) && shared.get() == &record) view.OnSpwan(shared);
  };
  StateHooks::clearView = [](MapItem& view) { view.Clear(); };
  // Reads the flag at the moment of the question. NextRound clears it when a round begins and
  // WinterChangeCall sets it, so a value copied here would go stale.
  StateHooks::seasonChangedThisRound = [] { return MapManager::WinterChangeThisDay; };
  PanelHooks::GetBuildingItem = [](int mid) -> engine::Behaviour* { return MapManager::GetBuildingItem(mid); };
  // From here on the path search asks MapManager's step tests through the rules object.
  MapPathRules::Install();
  // Instance is tested when the hook is called, not now, because registration runs before the
  // scene has a controller.
  MapHooks::initMinimap = [] {
    if (MapManager::Instance) MapManager::Instance->InitMinimap();
  };
}

engine::GameObject* BuildMapScene() {
  // The camera comes first, since the shade and the weather are attached to it as children.
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  auto* cam = camera->AddComponent<engine::Camera>();
  // Tiles are four world units wide: on a portrait screen the map opens showing between five
  // and six tiles across, and the player zooms between two and nine.
  cam->orthographicSize = 20;
  cam->background = engine::Color{0.42f, 0.55f, 0.33f, 1};
  camera->SetPosition({0, 0, -110});
  // The minimap's icons are drawn by the minimap's own camera only.
  cam->cullingMask &= ~(1u << MipMapCamera::kLayer);
  auto* mover = camera->AddComponent<CameraMove>();
  // These limits bound the zoom around the opening size of 20. On a 9:16 screen a size of 20 shows
  // 40 units in height and 22.5 in width, about 5.6 tiles of 4 units; 6 gives about 1.7 tiles and
  // 32 gives 9.
  mover->minDistance = 6;
  mover->maxDistance = 32;
  // The shade over the ground while a building is being placed: it follows the camera and
  // lies just behind the candidate-tile markers.
  if (engine::GameObject* shade = engine::Templates::Instantiate("building2d/dotMesh", camera)) {
    shade->name = "dotMesh";
    // Relative to the camera: with the camera at z -110 the shade lies at 99.5. Moving the camera
    // in z means adjusting this number too.
    shade->localPosition = {0, 0, 209.5f};
    // Hidden until a building is being placed.
    shade->SetActive(false);
  }

  engine::GameObject* poolObject = engine::GameObject::Create("ObjectPool");
  auto* pool = poolObject->AddComponent<ObjectPool>();
  // The template behind the markers that MapManager::ActiveVirtualTile fetches from the pool as
  // "virtualTile"; the two names must stay in step.
  pool->objects = {"building2d/virtualTile"};
  pool->cornerPosition = {0, 0, 1000};

  // BackgroundManager makes its road container when it awakes; the roads and props themselves are
  // loaded later through LoadRoad and LoadBg.
  engine::GameObject::Create("Background")->AddComponent<BackgroundManager>();
  engine::GameObject::Create("Ground")->AddComponent<MapGround>();
  engine::GameObject::Create("InputHandler")->AddComponent<InputHandler>();
  // The road walker key, when the layers above provide it.
  if (engine::Templates::Exists("building2d/actors/ActorSpwaner")) engine::Templates::Instantiate("building2d/actors/ActorSpwaner");
  // The season effects follow the main camera, in front of the map.
  if (engine::GameObject* weather = engine::Templates::Instantiate("Weather/weather", camera)) {
    weather->name = "Weather";
    // Also relative to the camera: -110 + 10 puts the effects at z -100, nearer to the camera than
    // the map.
    weather->localPosition = {0, 0, 10};
  }
  // Stays null when the template gives no object or carries no MipMapCamera, and the controller
  // then receives null.
  MipMapCamera* minimap = nullptr;
  if (engine::GameObject* mip = engine::Templates::Instantiate("Mipmap/mipmapCamera", nullptr)) {
    mip->name = "MipMapCamera";
    minimap = mip->GetComponent<MipMapCamera>();
  }
  engine::GameObject::Create("FbxManager")->AddComponent<FbxManager>();
  // The controller is made last, after the camera, pool, input and minimap it works with.
  engine::GameObject* controller = engine::GameObject::Create("MapManager");
  auto* manager = controller->AddComponent<MapManager>();
  // Set by hand because the minimap camera is an object of its own, not a part of the
  // controller's.
  manager->mipCamera = minimap;
  // The game's map lets the computer tribes make their diplomatic choices.
  manager->allowEnemyAi = true;
  return controller;
}

}  // namespace mapscene
