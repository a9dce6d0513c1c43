#include "map/view/MapItem.h"

#include "core/rules/MapItemConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/state/MapItemData.h"
#include "core/ui/UiPops.h"
#include "map/MapManager.h"

namespace {

// The tile whose depth a view of this template takes: a multi-tile building sorts by its
// front tile ((x-2, y-2) with p9, else (x-1, y-1) with p4).
Dot DepthTile(const MapItemData& d) {
  Dot tile = d.TilePosition;
  auto info = KivaConfigReader::MapItemConfig::Find(d.PrefabId);
  if (!info) return tile;
  if (info->p9 != 0) return tile.P6();
  if (info->p4 != 0) return tile.PDown();
  return tile;
}

}  // namespace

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
  pos.z = DepthTile(*data).WorldPosition().z;
  isSet = true;
  go->SetActive(true);
  go->SetPosition(pos);
}

void MapItem::TryClick() {
  if (isSet) OnClick();
}

void MapItem::Clear() {
  if (data) {
    auto it = MapManager::ItemByMid.find(data->Mid);
    if (it != MapManager::ItemByMid.end() && it->second == this) MapManager::RemoveStaticItem(data->Mid);
    if (MapManager::Instance) MapManager::Instance->ForgetView(gameObject(), mapPosition);
  }
  ObjectPoolBase::Clear();
}

void MapItem::OnDestroy() {
  // A view destroyed with its scene must not stay in the registry that outlives it.
  if (!data) return;
  auto it = MapManager::ItemByMid.find(data->Mid);
  if (it != MapManager::ItemByMid.end() && it->second == this) it->second = nullptr;
}

void MapItem::TipPop(const std::string& str, const std::string& title) { UiPops::TipPop(str, title, "cm"); }

void MapItem::Error(const std::string& str) { DevelopHelper::LogError(str); }
