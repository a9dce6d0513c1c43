/*
 * Keeps the live map views in step with the game's records and the camera. Start prepares the
 * pool, the caches and the calendar; Active then files standing records by area and spawns the
 * moving units at once. After that each frame compares the camera's area with the last one and, on
 * a change, returns the views of areas left behind before spawning those of areas that came into
 * range. ItemByMid links record ids to views for every lookup, while goPool remembers which
 * objects an area has to give back.
 */
#include "map/MapManager.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "core/services/DevelopHelper.h"
#include "core/services/EventCenter.h"
#include "core/services/ObjectPool.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/state/StateHooks.h"
#include "core/state/TimeManager.h"
#include "engine/Camera.h"
#include "map/MapHooks.h"
#include "map/MapManagerTotemLine.h"
#include "map/background/BackgroundManager.h"
#include "map/minimap/MipMapCamera.h"
#include "map/minimap/MipMapUtil.h"
#include "engine/Template.h"
#include "map/camera/CameraMove.h"
#include "map/view/MapItem.h"
#include "map/view/MapNameLabel.h"
#include "map/view/MapStatic.h"
#include "map/view/PlaceholderView.h"

MapManager* MapManager::Instance = nullptr;
std::unordered_map<int, MapItem*> MapManager::ItemByMid;
std::vector<engine::ObjectRef> MapManager::virtualTiles;
bool MapManager::WinterChangeThisDay = false;

namespace {

constexpr const char* kNoTemplate = "不应该出现的错误，找不到预制体ID:";

MapItem* ViewOf(engine::GameObject* go) { return go ? go->GetComponent<MapItem>() : nullptr; }

// The first inactive object of the template in a bulk fetch (a view activates itself when it
// is bound, so the next record of the template gets the next object).
engine::GameObject* FirstInactive(std::map<std::string, std::vector<engine::GameObject*>>& fetched,
                                  const std::string& prefab) {
  auto it = fetched.find(prefab);
  if (it == fetched.end()) return nullptr;
  for (engine::GameObject* go : it->second)
    if (go && !go->activeSelf()) return go;
  return nullptr;
}

}  // namespace

void MapManager::Configure(const nlohmann::json& s) {
  // A missing or non-boolean value leaves the flag as it was.
  if (auto it = s.find("allowEnemyAi"); it != s.end() && it->is_boolean()) allowEnemyAi = it->get<bool>();
}

void MapManager::Awake() { Instance = this; }

void MapManager::OnDestroy() {
  // Another controller may have taken the slot in its Awake by now; clearing it unconditionally
  // would cut that one off.
  if (Instance == this) Instance = nullptr;
}

void MapManager::Start() {
  if (started_) return;
  // Set before the check for a game, so a start that failed is not tried again.
  started_ = true;
  if (!GameManager::pdata) {
    DevelopHelper::LogError("the map scene started without a game: nothing to show");
    return;
  }
  // 1. The pool forgets its templates and takes the building kinds' views; template names
  // without a view of their own get a stand-in.
  if (ObjectPool::Instance) {
    ObjectPool::Instance->Init();
    MapHooks::provideViewTemplates(*ObjectPool::Instance);
    PlaceholderViews::Provide(*ObjectPool::Instance);
  }
  // 2, 3. The caches, then the calendar.
  GameManager::Init();
  TimeManager::Init();
  // 4.
  Active();
  // 5. The HUD, then the other tribes' start-up.
  MapHooks::initHud();
  MapHooks::loadAiSideFile();
  MapHooks::activeEnemyAi();
  // 8.
  MoveCameraToTotem();
  // 9.
  if (GameManager::IsFreshDrama()) {
    StateHooks::addPlayerEvent("open", 2, "0");
  } else {
    MapHooks::initMinimap();
  }
  // 10.
  MapHooks::setUserLogin();
}

MipMapUtil* MapManager::MipUtil() {
  // The reference outlives a single controller, so the object is checked on each call and made
  // anew once it is gone.
  static engine::ObjectRef made;
  if (engine::GameObject* go = made.get(); go && !go->destroyed())
    if (auto* util = go->GetComponent<MipMapUtil>()) return util;
  engine::GameObject* go = engine::Templates::Instantiate(MipMapUtil::kResource, nullptr);
  if (!go) {
    DevelopHelper::LogError(std::string("no colour table at ") + MipMapUtil::kResource + ": every tribe is white");
    // A bare object stands in for the missing resource. It is remembered like a loaded one, so the
    // error is not logged on every call.
    go = engine::GameObject::Create("mipmapUtil");
  }
  auto* util = go->GetComponent<MipMapUtil>();
  if (!util) util = go->AddComponent<MipMapUtil>();
  made = go;
  return util;
}

void MapManager::InitMinimap() {
  if (mipCamera) mipCamera->Init(GameManager::GetAllTotemRecords());
}

void MapManager::Active() {
  // The reset has to come before the registrations below. Likewise the registries are emptied
  // before RigisteData, which already enters the moving units' views in ItemByMid.
  EventCenter::Reset();
  EventCenter::RigisteEvent(TopEventType::ToWinter, WinterChangeCall);
  EventCenter::RigisteEvent(TopEventType::WinterEnd, WinterChangeCall);
  ItemByMid = {};
  currentAreas = {};
  goPool = {};
  virtualTiles = {};
  RigisteData(GameManager::pdata->MapItemDatas.View());
  RefreshWeather();
  BackgroundManager* bg = BackgroundManager::Instance;
  if (bg) {
    bg->LoadRoad();
    bg->LoadBg();
    EventCenter::RigisteEvent(TopEventType::ToWinter, [bg](const std::any& o) { bg->RefreshRoad(o); });
    EventCenter::RigisteEvent(TopEventType::ToWinter, [bg](const std::any& o) { bg->RefreshBg(o); });
    EventCenter::RigisteEvent(TopEventType::WinterEnd, [bg](const std::any& o) { bg->RefreshRoad(o); });
    EventCenter::RigisteEvent(TopEventType::WinterEnd, [bg](const std::any& o) { bg->RefreshBg(o); });
  }
}

// Rebuilds the area index from nothing. Standing records are only filed here and get views when
// their area comes into range; moving units are left out of the index and get views straight away.
// Side tiles and garbage records go to neither.
void MapManager::RigisteData(const std::vector<ItemPtr>& d) {
  GameManager::MapTileAreasData = {};
  std::vector<ItemPtr> movement;
  for (const ItemPtr& record : d) {
    if (!record || record->IsSide || record->IsGarbage) continue;
    if (RecordKinds::IsMovingUnit(*record)) {
      movement.push_back(record);
      continue;
    }
    GameManager::MapTileAreasData[MapArea::GetAreaByDot(record->TilePosition)].push_back(record);
  }
  LoadMovement(movement);
}

void MapManager::LoadMovement(const std::vector<ItemPtr>& d) {
  if (d.empty()) return;
  if (!ObjectPool::Instance) {
    DevelopHelper::LogError("the map scene has no object pool: troops and wagons get no views");
    return;
  }
  std::map<std::string, int> require;
  // Counts the objects needed per template so that the pool is asked once: two records of one
  // template and one of another give the counts 2 and 1.
  for (const ItemPtr& record : d) ++require[record->PrefabId];
  auto fetched = ObjectPool::Instance->GetObjs(require);
  for (const ItemPtr& record : d) {
    if (record->IsGarbage) continue;
    MapItem* view = ViewOf(FirstInactive(fetched, record->PrefabId));
    if (!view) {
      // A missing template costs only this record its view; the others still get theirs.
      DevelopHelper::LogError(kNoTemplate + std::string(record->PrefabId));
      continue;
    }
    view->OnSpwan(record);
    // Moving units are entered in the registry but not in goPool, so hiding an area leaves them on
    // the map.
    ItemByMid[record->Mid] = view;
  }
}

void MapManager::Update() { RefreshArea(); }

MapArea MapManager::GetNowCameraPos() const {
  engine::Camera* cam = engine::Camera::main();
  // Without a camera the last area is returned, which RefreshArea reads as no change.
  if (!cam) return currentArea;
  engine::Vec3 p = cam->gameObject()->position();
  return MapArea::GetAreaByWorldPos(p.x, p.y);
}

// Does nothing while the camera stays within one area. Going from area (4, 4) to (5, 4), the areas
// with x = 3 are hidden, those with x = 6 are loaded, and those with x = 4 and 5 keep their views.
// Hiding comes first so that the returned objects are back in the pool when the new areas ask for
// theirs.
void MapManager::RefreshArea() {
  if (!started_ || !GameManager::pdata) return;
  MapArea now = GetNowCameraPos();
  if (now == currentArea) return;
  currentArea = now;
  std::vector<MapArea> block = GetLoadArea(now);
  HideMapTileArea(block);
  LoadMapGo(block);
}

std::vector<MapArea> MapManager::GetLoadArea(MapArea c) const {
  const MapArea around[9] = {{c.x, c.y},         {c.x + 1, c.y},     {c.x + 1, c.y + 1},
                             {c.x + 1, c.y - 1}, {c.x, c.y + 1},     {c.x, c.y - 1},
                             {c.x - 1, c.y + 1}, {c.x - 1, c.y},     {c.x - 1, c.y - 1}};
  std::vector<MapArea> out;
  // Areas without an index entry drop out here, so no check against the map's edge is needed and
  // empty areas are not tracked as live.
  for (const MapArea& a : around)
    if (GameManager::MapTileAreasData.count(a)) out.push_back(a);
  return out;
}

void MapManager::HideMapTileArea(const std::vector<MapArea>& loadArea) {
  // The areas are collected first because erasing from currentAreas inside the loop over it would
  // invalidate the iterator.
  std::vector<MapArea> leaving;
  for (const MapArea& a : currentAreas)
    if (std::find(loadArea.begin(), loadArea.end(), a) == loadArea.end()) leaving.push_back(a);
  std::vector<engine::GameObject*> back;
  for (const MapArea& a : leaving) {
    auto it = goPool.find(a);
    if (it != goPool.end()) {
      for (const engine::ObjectRef& r : it->second)
        if (engine::GameObject* go = r.get()) back.push_back(go);
      it->second.clear();
    }
    currentAreas.erase(a);
  }
  if (ObjectPool::Instance) {
    ObjectPool::Instance->UnSpawnGo(back);
  } else {
    // With no pool to take the objects back, each view is cleared directly.
    for (engine::GameObject* go : back)
      if (MapItem* view = ViewOf(go)) view->Clear();
  }
}

void MapManager::LoadMapGo(const std::vector<MapArea>& areas) {
  std::vector<MapArea> fresh;
  std::map<std::string, int> require;
  for (const MapArea& a : areas) {
    if (currentAreas.count(a)) continue;
    fresh.push_back(a);
    auto it = GameManager::MapTileAreasData.find(a);
    if (it == GameManager::MapTileAreasData.end()) continue;
    // This count can exceed the need, as records that already have a view are passed over only in
    // the second loop.
    for (const ItemPtr& record : it->second) ++require[record->PrefabId];
  }
  if (fresh.empty()) return;
  std::map<std::string, std::vector<engine::GameObject*>> fetched;
  if (ObjectPool::Instance) {
    fetched = ObjectPool::Instance->GetObjs(require);
  } else {
    DevelopHelper::LogError("the map scene has no object pool: standing items get no views");
  }
  for (const MapArea& a : fresh) {
    auto it = GameManager::MapTileAreasData.find(a);
    if (it != GameManager::MapTileAreasData.end()) {
      for (const ItemPtr& record : it->second) {
        if (record->IsSide || record->IsGarbage) continue;
        // Keeps a record from getting a second view, for instance one already made by
        // LoadOneMapItem. It also means that a returned view must have emptied its registry entry,
        // or the record would stay without a view when its area comes back.
        if (GetItem(record->Mid)) continue;
        engine::GameObject* go = FirstInactive(fetched, record->PrefabId);
        MapItem* view = ViewOf(go);
        if (!view) {
          DevelopHelper::LogError(kNoTemplate + std::string(record->PrefabId));
          continue;
        }
        view->OnSpwan(record);
        goPool[a].push_back(go);
        ItemByMid[record->Mid] = view;
      }
    }
    // The area counts as live even if some of its views could not be made, so those are tried
    // again only after the area has been hidden and comes back into range.
    currentAreas.insert(a);
  }
}

MapItem* MapManager::LoadOneMapItem(const ItemPtr& md, bool isMovement) {
  if (!md || !ObjectPool::Instance) return nullptr;
  engine::GameObject* go = ObjectPool::Instance->GetObj(md->PrefabId);
  MapItem* view = ViewOf(go);
  if (!view) {
    DevelopHelper::LogError(kNoTemplate + std::string(md->PrefabId));
    // An object without a MapItem component is of no use here; it is switched off so that it does
    // not show on the map.
    if (go) go->SetActive(false);
    return nullptr;
  }
  view->OnSpwan(md);
  ItemByMid[md->Mid] = view;
  // Filing the view under its area lets streaming return it later. A moving unit is left out
  // because it does not stay in the area where it was spawned.
  if (!isMovement) goPool[MapArea::GetAreaByDot(md->TilePosition)].push_back(go);
  return view;
}

// The tile must lie in the area the view was filed under, because only that area's list is
// searched. Entries are compared by id, so dead references in the list do no harm.
void MapManager::ForgetView(engine::GameObject* view, Dot tile) {
  if (!view) return;
  auto it = goPool.find(MapArea::GetAreaByDot(tile));
  if (it == goPool.end()) return;
  std::erase_if(it->second, [view](const engine::ObjectRef& r) { return r.id() == view->id(); });
}

void MapManager::MoveCameraToTotem() {
  const std::string me = GameManager::PlayerPartyId();
  for (const auto& totem : GameManager::GetAllTotems<MapBuildingData>()) {
    if (totem->PartyId() != me) continue;
    engine::Camera* cam = engine::Camera::main();
    CameraMove* mover = cam ? cam->GetComponent<CameraMove>() : nullptr;
    if (mover) mover->MoveTo(totem->TilePosition.WorldPosition());
    // Ends at the first totem of the player's party, even when there was no camera to move.
    return;
  }
}

// ---- Lookups

MapItem* MapManager::GetItem(int mid) {
  auto it = ItemByMid.find(mid);
  // A missing entry and an emptied one both give null, so callers need not tell them apart.
  return it == ItemByMid.end() ? nullptr : it->second;
}

MapItem* MapManager::GetBuildingItem(int mid) {
  MapItem* view = GetItem(mid);
  // Both the view and its record must be of the building kinds; a view of another kind is logged
  // and refused just like a missing one.
  if (view && dynamic_cast<MapStatic*>(view) && std::dynamic_pointer_cast<MapBuildingData>(view->data)) return view;
  DevelopHelper::LogError("无法找到item：" + std::to_string(mid));
  return nullptr;
}

// Goes from the tile to its record and from there to the view. It also returns false when the
// record exists but has no live view, as for a standing item outside the camera's areas; item is
// null on every failure.
bool MapManager::TryGetItem(Dot pos, MapItem*& item) {
  item = nullptr;
  ItemPtr record;
  if (!GameManager::TryGetItemData(pos, record)) return false;
  item = GetItem(record->Mid);
  return item != nullptr;
}

bool MapManager::TryGetItem(int mid, MapItem*& item) {
  item = GetItem(mid);
  return item != nullptr;
}

void MapManager::RemoveStaticItem(int mid) {
  auto it = ItemByMid.find(mid);
  // The key stays and only the pointer is cleared, so a loop over the registry keeps its iterators
  // when a view is removed meanwhile.
  if (it != ItemByMid.end()) it->second = nullptr;
}

namespace {

// The live totem view of each totem, in the totem cache's order.
template <class F>
void ForEachTotemLineView(F&& f) {
  for (const auto& totem : GameManager::GetAllTotemRecords()) {
    if (!totem) continue;
    // Uses find because indexing would add an empty entry for every totem without a view.
    auto it = MapManager::ItemByMid.find(totem->Mid);
    if (it == MapManager::ItemByMid.end() || !it->second) continue;
    if (auto* view = dynamic_cast<TotemLineView*>(it->second)) f(*view);
  }
}

}  // namespace

void MapManager::ShowAllTotemLine() {
  ForEachTotemLineView([](TotemLineView& v) { v.InternalOpenTotemLine(); });
}

void MapManager::HideAllTotemLine() {
  ForEachTotemLineView([](TotemLineView& v) { v.InternalHideTotemLine(); });
}

// The views themselves are not destroyed, only forgotten. Instance is not touched here; OnDestroy
// clears it.
void MapManager::ResetStatics() {
  ItemByMid = {};
  virtualTiles = {};
  WinterChangeThisDay = false;
  MapNameLabel::Reset();
}
