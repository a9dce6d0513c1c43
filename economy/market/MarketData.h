#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/state/MapBuildingData.h"
#include "engine/serial/Saved.h"

namespace KivaConfigReader {
class MarketConfig;
}

// A market: open or closed, and the coin earned and not yet collected. Made by the record
// factory for the Market kind; it is placed, built, upgraded and demolished like any building.
class MarketData : public MapBuildingData {
 public:
  KIVA_SAVED(MarketData);
  bool wasSet = false;
  int AccumulatedCoin = 0;
  int outCoinTime = 0;
  bool IsOn = false;

  MarketData() = default;
  MarketData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  // The MarketConfig row of the template and level; none (logged) when the table lacks it.
  std::shared_ptr<const KivaConfigReader::MarketConfig> Config() const;
  // The most coin the market holds at its level (0 without a row).
  int MaxAccumulatedCoin() const;
  bool ContainAccumulatedCoin() const { return AccumulatedCoin > 0; }

  template <class V>
  void Members(V& v) {
    v("wasSet", wasSet);
    v("AccumulatedCoin", AccumulatedCoin);
    v("outCoinTime", outCoinTime);
    v("IsOn", IsOn);
    v.template Base<MapBuildingData>(*this);
  }
};
