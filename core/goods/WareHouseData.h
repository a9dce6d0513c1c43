#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/goods/GoodsData.h"
#include "core/goods/SingleReward.h"
#include "core/state/MapBuildingData.h"
#include "engine/serial/Saved.h"

// A warehouse: its goods stacks and what did not fit at the last refused wagon unload.
class WareHouseData : public MapBuildingData {
 public:
  KIVA_SAVED(WareHouseData);
  engine::serial::List<SingleReward> moreGoods;
  engine::serial::List<std::shared_ptr<GoodsData>> goods;
  int upAddValue = 0;
  int ExCoinSave = 0;
  int ExFoodSave = 0;
  int ExMaterialSave = 0;
  int UsingCar = 0;

  WareHouseData() = default;
  WareHouseData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  template <class V>
  void Members(V& v) {
    v("moreGoods", moreGoods);
    v("goods", goods);
    v("upAddValue", upAddValue);
    v("ExCoinSave", ExCoinSave);
    v("ExFoodSave", ExFoodSave);
    v("ExMaterialSave", ExMaterialSave);
    v("UsingCar", UsingCar);
    v.template Base<MapBuildingData>(*this);
  }
};
