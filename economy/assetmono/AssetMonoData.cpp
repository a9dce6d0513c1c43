/*
 * Holds the stock of a gatherable item and carries it from resting, through one gathering, to
 * collection. Get and DeepGet start the work and pay for it, FilishWorking hands the stock over as
 * waiting goods, and ExecuteGetWorkBack stores them and decides whether the item rests or goes.
 * The flag set at the start is read again at collection, so it is part of the saved members.
 */
#include "economy/assetmono/AssetMonoData.h"

#include "core/goods/GameTribeAssetManager.h"
#include "core/rules/AssetMonoConfig.h"
#include "core/rules/MapItemConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/StateHooks.h"

std::shared_ptr<const KivaConfigReader::AssetMonoConfig> AssetMonoData::Config() const {
  auto row = KivaConfigReader::AssetMonoConfig::Find(PrefabId);
  if (!row) DevelopHelper::LogError("goods配置文件出错" + std::string(PrefabId));
  return row;
}

std::vector<SingleReward> AssetMonoData::MaxAsset() const {
  auto row = Config();
  return row ? row->MaxAsset : std::vector<SingleReward>{};
}

std::vector<SingleReward> AssetMonoData::GraspNeed() const {
  auto row = Config();
  return row ? row->GraspNeed : std::vector<SingleReward>{};
}

bool AssetMonoData::IsRecycle() const {
  auto row = Config();
  return row && row->IsReborn;
}

engine::serial::List<SingleReward>& AssetMonoData::AssetNow() {
  // Only a null list is filled from the config row. A list that exists but is empty stays empty,
  // which is what tells an exhausted item from one not yet read.
  if (_assetNow.IsNull()) _assetNow = engine::serial::List<SingleReward>::CopyOf(MaxAsset());
  return _assetNow;
}

engine::serial::List<SingleReward>& AssetMonoData::AccumulationAssets() { return _accumulationAssets.EnsureCreated(); }

bool AssetMonoData::ContainAsset() {
  for (const SingleReward& r : AssetNow().Items())
    if (r.count > 0) return true;
  return false;
}

bool AssetMonoData::ContainAccumulation() { return AccumulationAssets().Count() > 0; }

namespace {

// A resting item waits for the player.
constexpr int kRest = 9999;

// The sub-id of the "fell" event: the name of the item's kind ("AssetMono").
std::string KindName(const MapItemData& item) {
  auto info = item.Information();
  return info ? BuildingTypeName(info->Type) : std::string();
}

}  // namespace

void AssetMonoData::Get() { Gather(false); }

void AssetMonoData::DeepGet() { Gather(true); }

void AssetMonoData::Gather(bool deep) {
  // Remembered until the goods are collected, where it decides whether a kind that grows back is
  // removed after all.
  tempDeep = deep;
  StartWorking(1);
  // The payment locks the workers into the item; the caches hold it as a shared record.
  std::shared_ptr<MapBuildingData> self = GameManager::GetItemData<MapBuildingData>(Mid);
  // When the lookup finds no record, this builds a shared pointer that points at this object but
  // owns nothing, so releasing it does not delete the record.
  if (!self) self = std::shared_ptr<MapBuildingData>(std::shared_ptr<MapBuildingData>(), this);
  GameTribeAssetManager::UseTribeAssets(BelongTotemMid(), self, GraspNeed());
  if (IsPlayerItem()) StateHooks::addPlayerEvent("fell", 1, KindName(*this));
}

void AssetMonoData::FilishWorking() {
  // From here on both fields name one list.
  _accumulationAssets = AssetNow();
  // The base step runs after the hand-over, so whatever it triggers already finds the goods
  // waiting.
  MapBuildingData::FilishWorking();
}

bool AssetMonoData::ExecuteGetWorkBack(std::vector<SingleReward>& getRes) {
  getRes.clear();
  // A copy, because the list is cleared further down while the goods are still needed for the
  // result and the events.
  const std::vector<SingleReward> gathered = AccumulationAssets().View();
  std::vector<SingleReward> more;
  // The check covers the whole load before anything changes. On false the record keeps its goods
  // and getRes is empty.
  if (!GameTribeAssetManager::CheckGoodCanSetIn(BelongTotemMid(), gathered, more)) return false;
  GameTribeAssetManager::SetGoodIn(TilePosition, gathered);
  getRes = gathered;
  // The held list is the same list: the item now holds nothing.
  AccumulationAssets().Clear();
  if (IsPlayerItem())
    for (const SingleReward& r : getRes) StateHooks::addPlayerEvent("getworkback", r.count, r.id);
  bool removed = false;
  // After a finished gathering the clear above emptied the stock too, so ContainAsset is false
  // here. A kind that does not grow back is then removed, as is one gathered deeply; a light
  // gathering of a kind that does returns it to rest.
  if (State == BuildingState::FilishSth && !ContainAsset()) {
    if (!IsRecycle() || tempDeep) {
      // The view is fetched before the record is taken down, so that it can still be cleared
      // afterwards.
      MapItem* view = Item();
      ExecuteFinishCrash();
      if (view) StateHooks::clearView(*view);
      removed = true;
    } else {
      StartIdle(kRest);
    }
  }
  StateHooks::refreshHud();
  // A removed item has had its view cleared already, so only a surviving one is bound again.
  if (!removed) RebindView();
  return true;
}
