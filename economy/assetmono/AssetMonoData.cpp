#include "economy/assetmono/AssetMonoData.h"

#include "core/rules/AssetMonoConfig.h"

std::shared_ptr<const KivaConfigReader::AssetMonoConfig> AssetMonoData::Config() const {
  return KivaConfigReader::AssetMonoConfig::Find(PrefabId);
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
