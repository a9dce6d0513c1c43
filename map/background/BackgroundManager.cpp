#include "map/background/BackgroundManager.h"

#include "core/rules/Const.h"
#include "core/services/DevelopHelper.h"
#include "core/state/EnvironmentPropData.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "map/MapManager.h"
#include "map/background/EnvironmentMono.h"
#include "map/background/Road.h"

BackgroundManager* BackgroundManager::Instance = nullptr;

namespace {

bool WinterPictures() { return GameManager::pdata && GameManager::CurrentWeather() == Weather::winter; }

template <class T>
T* Part(const engine::ObjectRef& r) {
  engine::GameObject* go = r.get();
  return go && !go->destroyed() ? go->GetComponent<T>() : nullptr;
}

}  // namespace

std::string BackgroundManager::EnviromentPrefabPath() { return std::string(Const::building2DFolderPath) + "EnviromentItem"; }

void BackgroundManager::Awake() {
  Instance = this;
  RoadContainer = engine::GameObject::Create("RoadContainers", gameObject());
  RoadContainer->SetPosition({0, 0, 0});
}

void BackgroundManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

Road* BackgroundManager::RoadObject() {
  for (const engine::ObjectRef& r : _roadPool) {
    engine::GameObject* go = r.get();
    if (go && !go->destroyed() && !go->activeSelf()) {
      go->SetActive(true);
      if (Road* road = go->GetComponent<Road>()) return road;
    }
  }
  engine::GameObject* go = engine::Templates::Instantiate(roadItem, RoadContainer);
  if (!go) {
    // Without its template a road is a bare piece picture.
    go = engine::GameObject::Create("road", RoadContainer);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->size = {4, 2};
  }
  Road* road = go->GetComponent<Road>();
  if (!road) road = go->AddComponent<Road>();
  go->SetActive(true);
  _roadPool.push_back(go);
  return road;
}

void BackgroundManager::PlaceRoad(Road& road, Dot tile) {
  const engine::Vec3 w = tile.WorldPosition();
  road.gameObject()->SetPosition({w.x, w.y, static_cast<float>(Const::roadZPosition)});
  road.gameObject()->name = "road" + tile.ToString();
  road.Init(RoadData(tile, 1));
}

void BackgroundManager::LoadRoad() {
  if (!GameManager::pdata) return;
  winterShown = WinterPictures();
  for (const Dot& tile : GameManager::Roads()) PlaceRoad(*RoadObject(), tile);
}

Road* BackgroundManager::GetRoad(Dot d) const {
  for (const engine::ObjectRef& r : _roadPool)
    if (Road* road = Part<Road>(r); road && road->data.DotEqual(d)) return road;
  return nullptr;
}

bool BackgroundManager::IsRoad(Dot d, Road*& item) const {
  item = nullptr;
  if (!MapManager::IsRoad(d)) return false;
  item = GetRoad(d);
  return true;
}

void BackgroundManager::ChangeRoad(Dot d, bool isNew) {
  if (isNew) {
    PlaceRoad(*RoadObject(), d);
  } else {
    // The shown object of the tile: a hidden one may still carry the tile from earlier.
    for (const engine::ObjectRef& r : _roadPool) {
      Road* road = Part<Road>(r);
      if (road && road->gameObject()->activeSelf() && road->data.DotEqual(d)) {
        road->gameObject()->SetActive(false);
        break;
      }
    }
  }
  const Dot around[4] = {Dot(d.X, d.Y - 1), Dot(d.X - 1, d.Y), Dot(d.X + 1, d.Y), Dot(d.X, d.Y + 1)};
  for (const Dot& n : around) {
    Road* road = nullptr;
    if (IsRoad(n, road) && road) road->Init(road->data);
  }
}

void BackgroundManager::LoadBg() {
  if (!GameManager::pdata) return;
  winterShown = WinterPictures();
  const std::string path = EnviromentPrefabPath();
  auto prefab = engine::Templates::Load(path);
  if (!prefab) DevelopHelper::Log("没找到预制体：" + path);
  for (const auto& prop : GameManager::pdata->Enviroments.View()) {
    if (!prop) continue;
    engine::GameObject* go = prefab ? engine::Templates::Instantiate(prefab, gameObject())
                                    : engine::GameObject::Create("EnviromentItem", gameObject());
    go->SetActive(true);
    auto* view = go->GetComponent<EnvironmentMono>();
    if (!view) view = go->AddComponent<EnvironmentMono>();
    view->Init(prop);
    _enviros.push_back(go);
  }
}

void BackgroundManager::RefreshRoad(const std::any&) {
  winterShown = WinterPictures();
  for (const engine::ObjectRef& r : _roadPool)
    if (Road* road = Part<Road>(r)) road->Refresh();
}

void BackgroundManager::RefreshBg(const std::any&) {
  winterShown = WinterPictures();
  for (const engine::ObjectRef& r : _enviros)
    if (auto* view = Part<EnvironmentMono>(r)) view->Refresh();
}

int BackgroundManager::ShownRoads() const {
  int n = 0;
  for (const engine::ObjectRef& r : _roadPool)
    if (engine::GameObject* go = r.get(); go && !go->destroyed() && go->activeSelf()) ++n;
  return n;
}

std::vector<EnvironmentMono*> BackgroundManager::Props() const {
  std::vector<EnvironmentMono*> out;
  for (const engine::ObjectRef& r : _enviros)
    if (auto* view = Part<EnvironmentMono>(r)) out.push_back(view);
  return out;
}
