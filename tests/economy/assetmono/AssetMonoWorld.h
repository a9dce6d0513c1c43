#pragma once
// The house world with trees and stones in the player's area: a totem (level 1) over 0..9 by
// 0..9, a warehouse with 50 each of food, wood and coin (room for 100 of each category), a hut of
// 9 free people, and four kinds of resource:
//   tree_oak     reborn,     holds wood*30$mat*5,   costs people*2$active*3
//   tree_shrub   not reborn, holds wood*10,         costs active*1
//   stone_rock   not reborn, holds stone*12,        costs active*2
//   stone_boulder reborn,    holds stone*20$wood*4, costs people*1$active*2
#include <memory>
#include <string>
#include <vector>

#include "economy/assetmono/AssetMonoData.h"
#include "tests/economy/house/HouseWorld.h"

namespace assetmonotest {

inline const char* kAssetMonoConfig =
    "id\tprefab\tmax\tneed\tper\treborn\tcomfort\n"
    "Id\tPrefabId\tMaxAsset\tGraspNeed\tAccumulatePerRound\tIsReborn\tComfortableValue\n"
    "1\ttree_oak\twood*30$mat*5\tpeople*2$active*3\twood*7\ttrue\t2\n"
    "2\ttree_shrub\twood*10\tactive*1\t0\tfalse\t0\n"
    "3\tstone_rock\tstone*12\tactive*2\t0\tfalse\t0\n"
    "4\tstone_boulder\tstone*20$wood*4\tpeople*1$active*2\t0\ttrue\t0\n";

inline const char* kMoreGoods = "8\tstone\t石料\t-\t1\t1\t3\t0\t1\t0\n";

inline const char* kMoreItems =
    "20\tAssetMono\ttree_oak\t橡树\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "21\tAssetMono\ttree_shrub\t灌木\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "22\tAssetMono\tstone_rock\t碎石\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "23\tAssetMono\tstone_boulder\t巨石\t-\t0\t0\t0\t0\t0\t0\t0\t0\n";

class AssetMonoWorld : public housetest::HouseWorld {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> store;
  std::shared_ptr<HouseData> hut;

  void SetUp() override {
    HouseWorld::SetUp();
    WriteTable("GoodsConfig", std::string(housetest::kGoodsConfig) + kMoreGoods);
    WriteTable("MapItemConfig", std::string(housetest::kMapItemConfig) + kMoreItems);
    WriteTable("AssetMonoConfig", kAssetMonoConfig);
    KivaConfigReader::ConfigReader::Reset();
    totem = AddTotem(1, "Player", 0, 9, 0, 9);
    totem->Lv = 1;
    store = AddWarehouse(200000001, Dot(1, 1), {{"food", 50, 0}, {"wood", 50, 0}, {"coin", 50, 0}});
    hut = AddHouse(100000001, Dot(2, 2), 9);
  }

  static std::shared_ptr<AssetMonoData> AddItem(const std::string& prefab, int mid, Dot tile) {
    return AddBuilding<AssetMonoData>(prefab, mid, tile);
  }

  static int ActionPoints() { return Party("Player")->ActiveValue; }

  // Both fields name one list object.
  static bool OneList(AssetMonoData& d) {
    return !d._assetNow.IsNull() && !d._accumulationAssets.IsNull() && &d._assetNow.Items() == &d._accumulationAssets.Items();
  }

  // Gathers (light or deep) and runs the round that finishes it.
  static void GatherToTheEnd(AssetMonoData& d, bool deep) {
    if (deep) {
      d.DeepGet();
    } else {
      d.Get();
    }
    Round();
  }
};

}  // namespace assetmonotest
