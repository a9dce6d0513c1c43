/*
 * Turns taps on a gatherable map item into the right action for its state. OnSpwan binds the typed
 * record that the work taps rely on; a resting item goes through the totem level check, while a
 * worked item is either collected or opens its dialog.
 */
#include "economy/assetmono/AssetMono.h"

#include <string>
#include <vector>

#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/StateHooks.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "economy/assetmono/AssetMonoData.h"
#include "map/fbx/FbxManager.h"
#include "map/MapManager.h"

namespace {

// The level of the totem whose area holds the item; the placeholder totem's outside every area.
int TotemLevel(MapItemData& item) {
  const int mid = item.BelongTotemMid();
  auto totem = mid < 0 ? GameManager::GetTotemRecord(mid) : GameManager::FindTotemRecord(mid);
  // No totem record counts as level 0, which ClickOnIdle treats as too low.
  return totem ? totem->Lv : 0;
}

}  // namespace

void AssetMono::OnSpwan(std::shared_ptr<MapItemData> d) {
  // The cast has to come before the next line, which moves d away.
  AssetMonoItemData = std::dynamic_pointer_cast<AssetMonoData>(d);
  BuildingItem::OnSpwan(std::move(d));
}

void AssetMono::ClickOnIdle() {
  if (!data) return;
  if (TotemLevel(*data) > 0) {
    BuildingItem::ClickOnIdle();
    return;
  }
  if (!MapManager::Instance) return;
  MapManager::Instance->OnBuildingClickShowUI(data, [](Dot) {
    UIManager::ShowPop(Util::GetReporterPopData("图腾等级1以下不可对此进行操作", true, "提示"));
    if (MapManager::Instance) MapManager::Instance->HideBuildingClickUi();
  });
}

void AssetMono::ClickOnWork() {
  if (AssetMonoItemData && AssetMonoItemData->ContainAccumulation()) {
    ClickToGetWorkBack();
    return;
  }
  ShowKindPanel();
}

void AssetMono::ClickToGetWorkBack() {
  // The local shared pointer keeps the record alive even if collecting makes this view drop its
  // own reference.
  auto record = AssetMonoItemData;
  if (!record) return;
  // A collection that removes the item returns this view to the pool: keep where it stood.
  const engine::Vec3 pos = gameObject()->position();
  std::vector<SingleReward> list;
  if (record->ExecuteGetWorkBack(list)) {
    StateHooks::refreshHud();
    FbxManager::GetAssets(list, pos);
    return;
  }
  // Reached when the goods did not fit; the record still holds them, so the player can tap again
  // after making room.
  TipPop("仓库已经容纳不了那么多作物类资源了，请升级仓库或建设新的仓库,或者丢弃一些仓库里的这类物资。", "提示");
}
