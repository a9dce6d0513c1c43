/*
 * Ties a pooled view object to a game-state record, forwards taps to the derived class and takes
 * the view out of the registry when it is released or destroyed. OnSpwan has to run first: it sets
 * data, mapMid and mapPosition, and both teardown methods do nothing to the registry while data is
 * null.
 */
#include "map/view/MapItem.h"

#include "core/services/DevelopHelper.h"
#include "core/state/MapItemData.h"
#include "core/ui/UiPops.h"
#include "map/MapManager.h"
#include "map/view/MapFootprint.h"
#include "map/view/MapNameLabel.h"

// A null record is logged and leaves the earlier binding as it was. An override that calls this
// must test for null itself, because the return here does not stop the override.
void MapItem::OnSpwan(std::shared_ptr<MapItemData> d) {
  if (!d) {
    Error("OnSpwan的参数拒绝为空");
    return;
  }
  Operations.clear();
  data = std::move(d);
  mapPosition = data->TilePosition;
  mapMid = data->Mid;
  engine::GameObject* go = gameObject();
  go->name = std::string(data->PrefabId) + "--" + std::to_string(data->Mid);
  engine::Vec3 pos = mapPosition.WorldPosition();
  // A multi-tile building sorts by its footprint, so it never hides what stands in front of it.
  pos.z = MapFootprint::Depth(std::string(data->PrefabId), mapPosition);
  isSet = true;
  go->SetActive(true);
  go->SetPosition(pos);
  MapNameLabel::Refresh(*this);
}

void MapItem::ShowOperations(Dot t) {
  if (!MapManager::Instance) return;
  MapOperations shown;
  for (const auto& operation : Operations) {
    const auto& action = operation.second;
    // The action is captured by value, so the menu's copy still works after a new binding empties
    // Operations.
    shown.emplace_back(operation.first, [action](Dot at) {
      if (MapManager::Instance) MapManager::Instance->HideBuildingClickUi();
      action(at);
    });
  }
  MapManager::Instance->OnBuildingClickShowUI(t, shown, nullptr);
}

void MapItem::TryClick() {
  if (isSet) OnClick();
}

void MapItem::Clear() {
  if (data) {
    auto it = MapManager::ItemByMid.find(data->Mid);
    // The entry may by now belong to another view registered under the same mid; that one must
    // stay.
    if (it != MapManager::ItemByMid.end() && it->second == this) MapManager::RemoveStaticItem(data->Mid);
    if (MapManager::Instance) MapManager::Instance->ForgetView(gameObject(), mapPosition);
  }
  ObjectPoolBase::Clear();
}

void MapItem::OnDestroy() {
  // A view destroyed with its scene must not stay in the registry that outlives it.
  if (!data) return;
  auto it = MapManager::ItemByMid.find(data->Mid);
  // The key stays with a null view, so readers of ItemByMid must test the pointer as well as the
  // key.
  if (it != MapManager::ItemByMid.end() && it->second == this) it->second = nullptr;
}

void MapItem::TipPop(const std::string& str, const std::string& title) { UiPops::TipPop(str, title, "cm"); }

void MapItem::Error(const std::string& str) { DevelopHelper::LogError(str); }
