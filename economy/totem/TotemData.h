#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/grid/Dot.h"
#include "core/state/MapBuildingData.h"
#include "economy/market/MarketShopGoodsData.h"
#include "engine/serial/Saved.h"

// A totem and its area of tiles: the unit to which a tribe's buildings, warehouses, people and shop offers belong.
class TotemData : public MapBuildingData {
 public:
  KIVA_SAVED(TotemData);
  int TotemIndex = 0;
  int _currentExp = 0;
  bool wasSacrificed = false;
  bool wasPrayed = false;
  engine::serial::List<Dot> _affectArea;
  int _comfortableValue = 0;
  engine::serial::String TotemName;
  engine::serial::List<std::shared_ptr<MarketShopGoodsData>> _shopGoods;

  TotemData() = default;
  TotemData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  template <class V>
  void Members(V& v) {
    v("TotemIndex", TotemIndex);
    v("_currentExp", _currentExp);
    v("wasSacrificed", wasSacrificed);
    v("wasPrayed", wasPrayed);
    v("_affectArea", _affectArea);
    v("_comfortableValue", _comfortableValue);
    v("TotemName", TotemName);
    v("_shopGoods", _shopGoods);
    v.template Base<MapBuildingData>(*this);
  }
};
