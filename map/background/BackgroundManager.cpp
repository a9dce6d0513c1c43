/*
 * Draws the ground's roads and scenery from the game state and keeps the pictures in step with
 * road changes and the season. LoadRoad and LoadBg create one view per road tile and per prop,
 * copying the first object where it is simple enough. ChangeRoad then shows or hides single roads
 * and lets their neighbours set themselves up again. Hidden roads stay in the pool and are
 * remembered by index, so the pool's order must not change. The state's lists decide what is a
 * road; the objects here only show it.
 */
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

// Without player data this answers false before the weather is asked for.
bool WinterPictures() { return GameManager::pdata && GameManager::CurrentWeather() == Weather::winter; }

template <class T>
T* Part(const engine::ObjectRef& r) {
  // Gives null for an empty reference, a destroyed object or a missing component, so loops over
  // old references can skip dead entries.
  engine::GameObject* go = r.get();
  return go && !go->destroyed() ? go->GetComponent<T>() : nullptr;
}

// Thousands of roads and props are made at map start. The first of each comes from its
// template; when that is the plain one the game ships (a picture and the view, no children),
// the others copy its settings, which is far cheaper than reading the template each time.
bool IsPlain(const engine::GameObject& go) {
  // Exactly two components means the picture and the view. A child or a third component would be
  // lost by CopyOfPlain, so such an object has to come from its template each time.
  return go.children().empty() && go.components().size() == 2 && go.GetComponent<engine::SpriteRenderer>();
}

engine::GameObject* CopyOfPlain(const engine::GameObject& proto, engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create(proto.name, parent);
  go->layer = proto.layer;
  go->localScale = proto.localScale;
  // Not checked for null: callers must have had IsPlain confirm the prototype. The view component
  // is not copied either, and the caller adds its own.
  const auto* from = proto.GetComponent<engine::SpriteRenderer>();
  auto* to = go->AddComponent<engine::SpriteRenderer>();
  to->sortingOrder = from->sortingOrder;
  to->color = from->color;
  to->size = from->size;
  to->pivot = from->pivot;
  to->flipX = from->flipX;
  to->quad = from->quad;
  to->placeholder = from->placeholder;
  to->placeholderColor = from->placeholderColor;
  to->footprint = from->footprint;
  return go;
}

}  // namespace

std::string BackgroundManager::EnviromentPrefabPath() { return std::string(Const::building2DFolderPath) + "EnviromentItem"; }

void BackgroundManager::Awake() {
  Instance = this;
  RoadContainer = engine::GameObject::Create("RoadContainers", gameObject());
  RoadContainer->SetPosition({0, 0, 0});
}

void BackgroundManager::OnDestroy() {
  // Clears the pointer only if it still refers to this object, so a manager that has taken over
  // meanwhile stays registered.
  if (Instance == this) Instance = nullptr;
}

Road* BackgroundManager::RoadObject() {
  while (!hiddenRoads_.empty()) {
    const std::size_t at = *hiddenRoads_.begin();
    // Erased before the object is examined, so a destroyed entry is dropped instead of being met
    // again, and the loop is sure to end.
    hiddenRoads_.erase(hiddenRoads_.begin());
    engine::GameObject* go = at < _roadPool.size() ? _roadPool[at].get() : nullptr;
    if (!go || go->destroyed()) continue;
    go->SetActive(true);
    if (Road* road = go->GetComponent<Road>()) return road;
  }
  // The first road ever made serves as the prototype for the others.
  engine::GameObject* proto = _roadPool.empty() ? nullptr : _roadPool.front().get();
  engine::GameObject* go = nullptr;
  if (proto && !proto->destroyed() && plainRoad_) {
    go = CopyOfPlain(*proto, RoadContainer);
    // The summer and winter pieces belong to the Road view rather than to the picture, so
    // CopyOfPlain does not bring them along.
    go->AddComponent<Road>()->pieces = proto->GetComponent<Road>()->pieces;
    go->GetComponent<Road>()->winterPieces = proto->GetComponent<Road>()->winterPieces;
  } else {
    go = engine::Templates::Instantiate(roadItem, RoadContainer);
  }
  if (!go) {
    // Without its template a road is a bare piece picture.
    go = engine::GameObject::Create("road", RoadContainer);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->size = {4, 2};
  }
  Road* road = go->GetComponent<Road>();
  if (!road) road = go->AddComponent<Road>();
  go->SetActive(true);
  // Decided once, for the first road, and only after the Road component is sure to be there;
  // before that the count of two components could not be right.
  if (_roadPool.empty()) plainRoad_ = IsPlain(*go);
  // New roads go to the end, which keeps the indices stored in hiddenRoads_ valid.
  _roadPool.push_back(go);
  return road;
}

void BackgroundManager::PlaceRoad(Road& road, Dot tile) {
  const engine::Vec3 w = tile.WorldPosition();
  // All roads share one depth from Const; only x and y come from the tile.
  road.gameObject()->SetPosition({w.x, w.y, static_cast<float>(Const::roadZPosition)});
  road.gameObject()->name = "road" + tile.ToString();
  road.Init(RoadData(tile, 1));
}

void BackgroundManager::LoadRoad() {
  if (!GameManager::pdata) return;
  // Records which season the pictures were made for.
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
  // The state's list decides. The result can be true with item still null when the tile has no
  // object, so callers check both.
  if (!MapManager::IsRoad(d)) return false;
  item = GetRoad(d);
  return true;
}

// Changes the views only; the road list of the state is not touched here.
void BackgroundManager::ChangeRoad(Dot d, bool isNew) {
  if (isNew) {
    PlaceRoad(*RoadObject(), d);
  } else {
    // The shown object of the tile: a hidden one may still carry the tile from earlier.
    for (std::size_t i = 0; i < _roadPool.size(); ++i) {
      Road* road = Part<Road>(_roadPool[i]);
      if (road && road->gameObject()->activeSelf() && road->data.DotEqual(d)) {
        road->gameObject()->SetActive(false);
        // The object is switched off rather than destroyed, and its index lets RoadObject use it
        // for the next new road.
        hiddenRoads_.insert(i);
        break;
      }
    }
  }
  // The four direct neighbours: for (5, 5) these are (5, 4), (4, 5), (6, 5) and (5, 6). Each one
  // that is a road is initialised again with its own data, because a road next to it came or went;
  // diagonal tiles are left alone.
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
  // A missing template is only logged; the props are then made as bare objects further down.
  if (!prefab) DevelopHelper::Log("没找到预制体：" + path);
  engine::GameObject* proto = nullptr;
  bool plain = false;
  for (const auto& prop : GameManager::pdata->Enviroments.View()) {
    if (!prop) continue;
    engine::GameObject* go = nullptr;
    // Holds from the second prop on, once the first has proved plain. The copy lacks a view, so it
    // is added right away.
    if (proto && plain) {
      go = CopyOfPlain(*proto, gameObject());
      go->AddComponent<EnvironmentMono>();
    } else if (prefab) {
      go = engine::Templates::Instantiate(prefab, gameObject());
    } else {
      go = engine::GameObject::Create("EnviromentItem", gameObject());
    }
    go->SetActive(true);
    auto* view = go->GetComponent<EnvironmentMono>();
    if (!view) view = go->AddComponent<EnvironmentMono>();
    view->Init(prop);
    _enviros.push_back(go);
    if (!proto) {
      proto = go;
      // Judged after the view was added, as IsPlain counts it among the two components.
      plain = IsPlain(*go);
    }
  }
}

// Hidden roads are refreshed as well, since they are still in the pool. The argument is ignored.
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
  // Hidden roads remain in the pool, so its size would count too many; only active objects are
  // counted.
  for (const engine::ObjectRef& r : _roadPool)
    if (engine::GameObject* go = r.get(); go && !go->destroyed() && go->activeSelf()) ++n;
  return n;
}

// Builds a new list on each call and leaves out destroyed props. The pointers are not owning and
// last only as long as the objects do.
std::vector<EnvironmentMono*> BackgroundManager::Props() const {
  std::vector<EnvironmentMono*> out;
  for (const engine::ObjectRef& r : _enviros)
    if (auto* view = Part<EnvironmentMono>(r)) out.push_back(view);
  return out;
}
