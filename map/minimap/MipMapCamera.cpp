#include "map/minimap/MipMapCamera.h"

#include <algorithm>

#include "core/rules/Const.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "engine/Camera.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "map/MapManager.h"
#include "map/minimap/MipMapUtil.h"

MipMapCamera* MipMapCamera::Instance = nullptr;

namespace {

// World units left around the outermost totems in the minimap's view.
constexpr float kMargin = 6;
// An icon's height as a share of the minimap's height, whatever the map's size.
constexpr float kIconShare = 0.15f;

void SetLayer(engine::GameObject* go, int layer) {
  go->layer = layer;
  for (engine::GameObject* ch : go->children()) SetLayer(ch, layer);
}

}  // namespace

engine::GameObject* MipMapCamera::Container() {
  // Apart from the camera's own object, which moves to frame the totems.
  if (engine::GameObject* go = container_.get(); go && !go->destroyed()) return go;
  engine::GameObject* go = engine::GameObject::Create("MipMapIcons");
  container_ = go;
  return go;
}

void MipMapCamera::Awake() {
  if (auto* cam = gameObject()->GetComponent<engine::Camera>()) cam->SetEnabled(false);
}

void MipMapCamera::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MipMapCamera::Init(const std::vector<std::shared_ptr<MapBuildingData>>& totems) {
  Instance = this;
  if (auto* cam = gameObject()->GetComponent<engine::Camera>()) cam->SetEnabled(true);
  Build(totems);
}

void MipMapCamera::Refresh() {
  // Every icon of the last build goes, the wild ones too, so that none pile up under a
  // captured totem's new icon.
  for (auto it = Pools.rbegin(); it != Pools.rend(); ++it)
    if (engine::GameObject* go = it->get()) engine::World::Destroy(go);
  for (auto it = wild_.rbegin(); it != wild_.rend(); ++it)
    if (engine::GameObject* go = it->get()) engine::World::Destroy(go);
  Pools.clear();
  wild_.clear();
  Build(GameManager::GetAllTotemRecords());
}

void MipMapCamera::Build(const std::vector<std::shared_ptr<MapBuildingData>>& totems) {
  MipMapUtil* colours = MapManager::MipUtil();
  for (const auto& totem : totems) {
    if (!totem) continue;
    engine::GameObject* icon = engine::Templates::Instantiate(mipGo, Container());
    if (!icon) {
      icon = engine::GameObject::Create("mipIcon", Container());
      auto* sprite = icon->AddComponent<engine::SpriteRenderer>();
      sprite->placeholder = engine::Placeholder::Disc;
      sprite->size = {1, 1};
    }
    icon->SetActive(true);
    SetLayer(icon, kLayer);
    const engine::Vec3 w = totem->TilePosition.WorldPosition();
    icon->SetPosition({w.x, w.y, 0});
    const std::string party = totem->PartyId();
    icon->name = "mip_" + party + totem->TilePosition.ToString();
    if (party == Const::WildTotemParyt) {
      wild_.push_back(icon);
      continue;
    }
    if (auto* sprite = icon->GetComponentInChildren<engine::SpriteRenderer>(true)) {
      const engine::Color c = colours ? colours->GetColor(party) : engine::Color::White();
      sprite->color = c;
      sprite->placeholderColor = c;
    }
    Pools.push_back(icon);
  }
  Frame(totems);
}

void MipMapCamera::Frame(const std::vector<std::shared_ptr<MapBuildingData>>& totems) {
  // The minimap's camera shows every totem: centred on them, as tall as their spread needs.
  auto* cam = gameObject()->GetComponent<engine::Camera>();
  if (!cam || totems.empty()) return;
  float lx = 1e9f, hx = -1e9f, ly = 1e9f, hy = -1e9f;
  for (const auto& t : totems) {
    if (!t) continue;
    const engine::Vec3 w = t->TilePosition.WorldPosition();
    lx = std::min(lx, w.x);
    hx = std::max(hx, w.x);
    ly = std::min(ly, w.y);
    hy = std::max(hy, w.y);
  }
  if (lx > hx) return;
  const float aspect = std::max(cam->aspect(), 0.1f);
  // A quarter more than the spread, so that the outermost icons show whole.
  const float halfH = std::max((hy - ly) / 2, (hx - lx) / 2 / aspect) * 1.25f + kMargin;
  cam->orthographicSize = halfH;
  const engine::Vec3 at = gameObject()->position();
  gameObject()->SetPosition({(lx + hx) / 2, (ly + hy) / 2, at.z});
  // Icons keep their size on the screen: a wide map has them as large as a small one.
  const float side = 2 * halfH * kIconShare;
  for (engine::GameObject* icon : Icons()) icon->localScale = {side, side, 1};
}

bool MipMapCamera::Covers(engine::Vec2 screen) {
  if (!Instance) return false;
  auto* cam = Instance->gameObject()->GetComponent<engine::Camera>();
  return cam && cam->isActiveAndEnabled() && cam->ContainsScreenPoint(screen);
}

std::vector<engine::GameObject*> MipMapCamera::Icons() const {
  std::vector<engine::GameObject*> out;
  for (const auto* list : {&Pools, &wild_})
    for (const engine::ObjectRef& r : *list)
      if (engine::GameObject* go = r.get(); go && !go->destroyed()) out.push_back(go);
  return out;
}
