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

// A tree or stone: the goods it holds and those gathered for the owner. The owner pays a
// gathering cost, one round later the whole stock waits on the item, and the owner's tap moves
// it into the totem's warehouses, all or nothing. Stocks never grow back. From the end of a
// gathering both lists are one list object, in memory and in the save file, until a collection
// empties it. Made by the record factory for the AssetMono kind.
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

  // Starts a gathering of one round and pays its cost from the item's totem: the light way
  // (Get) or the deep way (DeepGet), which always removes the item once collected.
  void Get();
  void DeepGet();
  // The round end of a gathering: everything held waits for the owner.
  void FilishWorking() override;
  // Stores all gathered goods into the totem's warehouses, or nothing when they do not all fit
  // (false). `getRes` is what was stored. An item left with nothing is removed, unless its kind
  // grows back and it was gathered the light way: then it rests, empty for good.
  bool ExecuteGetWorkBack(std::vector<SingleReward>& getRes) override;

  template <class V>
  void Members(V& v) {
    v("_assetNow", _assetNow);
    v("_accumulationAssets", _accumulationAssets);
    v("tempDeep", tempDeep);
    v.template Base<MapBuildingData>(*this);
  }

 private:
  void Gather(bool deep);
};
