#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/state/MapBuildingData.h"
#include "engine/serial/Saved.h"

namespace KivaConfigReader {
class AssetMonoConfig;
}

// A tree or stone: the goods it holds and those gathered for the owner. After a gathering both
// lists may be one list object. Made by the record factory for the AssetMono kind.
class AssetMonoData : public MapBuildingData {
 public:
  KIVA_SAVED(AssetMonoData);
  engine::serial::List<SingleReward> _assetNow;
  engine::serial::List<SingleReward> _accumulationAssets;
  bool tempDeep = false;

  AssetMonoData() = default;
  AssetMonoData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  // The AssetMonoConfig row of the template (there is no level); none (logged) when missing.
  std::shared_ptr<const KivaConfigReader::AssetMonoConfig> Config() const;
  // A fresh copy of the row's stock; empty without a row.
  std::vector<SingleReward> MaxAsset() const;
  // The cost of one gathering; empty without a row.
  std::vector<SingleReward> GraspNeed() const;
  // The kind grows back (its row's IsReborn).
  bool IsRecycle() const;
  // The goods held: on first read a copy of the row's stock.
  engine::serial::List<SingleReward>& AssetNow();
  // The gathered goods waiting for the owner: on first read a new empty list.
  engine::serial::List<SingleReward>& AccumulationAssets();
  bool ContainAsset();
  bool ContainAccumulation();

  template <class V>
  void Members(V& v) {
    v("_assetNow", _assetNow);
    v("_accumulationAssets", _accumulationAssets);
    v("tempDeep", tempDeep);
    v.template Base<MapBuildingData>(*this);
  }
};
