#include "map/background/BackgroundManager.h"

#include "core/rules/Const.h"
#include "core/state/EnvironmentPropData.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"

BackgroundManager* BackgroundManager::Instance = nullptr;

namespace {

bool WinterPictures() { return GameManager::pdata && GameManager::CurrentWeather() == Weather::winter; }

const engine::Color kRoad{0.74f, 0.62f, 0.42f, 1};
const engine::Color kRoadWinter{0.88f, 0.88f, 0.90f, 1};
const engine::Color kProp{0.36f, 0.56f, 0.30f, 1};
const engine::Color kPropWinter{0.80f, 0.86f, 0.90f, 1};

// A prop's picture is a one-tile canvas (4 x 4 world units) whose ground diamond fills its
// bottom half, so the diamond's centre, a quarter up, stands on the tile. A missing picture is
// a small disc on the tile.
void FitProp(engine::SpriteRenderer& sprite) {
  if (sprite.missingArt()) {
    sprite.size = {1.2f, 1.2f};
    sprite.pivot = {0.5f, 0.5f};
  } else {
    sprite.size = {4, 4};
    sprite.pivot = {0.5f, 0.25f};
  }
}

}  // namespace

void BackgroundManager::Awake() {
  Instance = this;
  RoadContainer = engine::GameObject::Create("RoadContainers", gameObject());
  RoadContainer->SetPosition({0, 0, 0});
}

void BackgroundManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

engine::GameObject* BackgroundManager::RoadObject() {
  for (const engine::ObjectRef& r : _roadPool) {
    engine::GameObject* go = r.get();
    if (go && !go->activeSelf()) {
      go->SetActive(true);
      return go;
    }
  }
  engine::GameObject* go = engine::GameObject::Create("road", RoadContainer);
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  sprite->quad = true;
  sprite->size = {3.0f, 1.5f};
  _roadPool.push_back(go);
  return go;
}

void BackgroundManager::DrawRoad(engine::GameObject* road, Dot tile) {
  engine::Vec3 w = tile.WorldPosition();
  road->SetPosition({w.x, w.y, static_cast<float>(Const::roadZPosition)});
  road->name = "road" + tile.ToString();
  if (auto* sprite = road->GetComponent<engine::SpriteRenderer>()) sprite->color = WinterPictures() ? kRoadWinter : kRoad;
}

void BackgroundManager::LoadRoad() {
  if (!GameManager::pdata) return;
  winterShown = WinterPictures();
  for (const Dot& tile : GameManager::Roads()) DrawRoad(RoadObject(), tile);
}

void BackgroundManager::ChangeRoad(Dot d, bool isNew) {
  if (isNew) {
    DrawRoad(RoadObject(), d);
    return;
  }
  const std::string name = "road" + d.ToString();
  for (const engine::ObjectRef& r : _roadPool) {
    engine::GameObject* go = r.get();
    if (go && go->activeSelf() && go->name == name) {
      go->SetActive(false);
      return;
    }
  }
}

void BackgroundManager::LoadBg() {
  if (!GameManager::pdata) return;
  winterShown = WinterPictures();
  for (const auto& prop : GameManager::pdata->Enviroments.View()) {
    if (!prop) continue;
    engine::GameObject* go = engine::GameObject::Create(std::string(prop->id) + prop->pos.ToString(), gameObject());
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->placeholder = engine::Placeholder::Disc;
    sprite->label = prop->id;
    go->SetPosition(Dot::GetWorldPosByDot(prop->pos, true));
    _enviros.push_back(go);
  }
  RefreshBg({});
}

void BackgroundManager::RefreshRoad(const std::any&) {
  winterShown = WinterPictures();
  for (const engine::ObjectRef& r : _roadPool)
    if (engine::GameObject* go = r.get(); go && go->activeSelf())
      if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) sprite->color = winterShown ? kRoadWinter : kRoad;
}

void BackgroundManager::RefreshBg(const std::any&) {
  winterShown = WinterPictures();
  const std::string suffix = winterShown ? "_w" : "";
  for (const engine::ObjectRef& r : _enviros) {
    engine::GameObject* go = r.get();
    auto* sprite = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) continue;
    sprite->sprite = std::string(Const::EnviromentsPic) + sprite->label + suffix;
    sprite->placeholderColor = winterShown ? kPropWinter : kProp;
    FitProp(*sprite);
  }
}

int BackgroundManager::ShownRoads() const {
  int n = 0;
  for (const engine::ObjectRef& r : _roadPool)
    if (engine::GameObject* go = r.get(); go && go->activeSelf()) ++n;
  return n;
}
