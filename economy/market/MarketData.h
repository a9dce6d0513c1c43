#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/state/MapBuildingData.h"
#include "engine/serial/Saved.h"

// A market: open or closed, and the coin earned and not yet collected.
class MarketData : public MapBuildingData {
 public:
  KIVA_SAVED(MarketData);
  bool wasSet = false;
  int AccumulatedCoin = 0;
  int outCoinTime = 0;
  bool IsOn = false;

  MarketData() = default;
  MarketData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  template <class V>
  void Members(V& v) {
    v("wasSet", wasSet);
    v("AccumulatedCoin", AccumulatedCoin);
    v("outCoinTime", outCoinTime);
    v("IsOn", IsOn);
    v.template Base<MapBuildingData>(*this);
  }
};
