#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/goods/SingleReward.h"
#include "core/state/MapBuildingData.h"
#include "engine/serial/Saved.h"

// A tree or stone: the goods it holds and those gathered for the owner. After a gathering both lists may be one list object.
class AssetMonoData : public MapBuildingData {
 public:
  KIVA_SAVED(AssetMonoData);
  engine::serial::List<SingleReward> _assetNow;
  engine::serial::List<SingleReward> _accumulationAssets;
  bool tempDeep = false;

  AssetMonoData() = default;
  AssetMonoData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  template <class V>
  void Members(V& v) {
    v("_assetNow", _assetNow);
    v("_accumulationAssets", _accumulationAssets);
    v("tempDeep", tempDeep);
    v.template Base<MapBuildingData>(*this);
  }
};
