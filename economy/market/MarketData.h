#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/state/MapBuildingData.h"
#include "engine/serial/Saved.h"

namespace KivaConfigReader {
class MarketConfig;
}

// A market: open or closed, and the coin earned and not yet collected. Made by the record
// factory for the Market kind; it is placed, built, upgraded and demolished like any building,
// but it never works: between those it rests idle. While open it earns its coin output every
// round (times its hero's bonus) up to its cap; the owner collects by tapping it. Opening and
// stopping are each allowed once a round.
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
  // The coin of one open round: the row's output, times the hero's bonus when a hero works
  // here (truncated toward zero; never below 0).
  int OutCoin() const;
  // AccumulatedCoin as a share of the cap, 0..1 (0 without a cap).
  float CoinFill() const;

  // The weekly step: a new change is allowed, an open market earns up to its cap, then the
  // building's own step.
  void PassOneRound() override;
  // A market never works: logged, and it rests idle instead.
  void StartWorking(int time) override;
  // Accepting an upgrade; counts "marketup" with the new level for the player's.
  void ExecuteFilishUping() override;
  // Collects the coin into the warehouses of the market's totem: all of it when it fits, else
  // what fits (the rest stays); false when nothing fits or there is nothing to collect.
  bool ExecuteGetWorkBack(std::vector<SingleReward>& getRes) override;
  // Stores goods at the warehouse nearest the market; counts "get" for the player's.
  virtual SingleReward GetRape(SingleReward d);

  // Opens the market with that hero ("nullHero" for none), or stops it; either uses up this
  // round's change. Stopping keeps the coin earned so far.
  void OpenMarkert(const std::string& hoid);
  void StopMarket();
  // The rewarded video: a full cap of coin at once (not capped until the next round step);
  // counts "fasttax".
  void FastTax();

  template <class V>
  void Members(V& v) {
    v("wasSet", wasSet);
    v("AccumulatedCoin", AccumulatedCoin);
    v("outCoinTime", outCoinTime);
    v("IsOn", IsOn);
    v.template Base<MapBuildingData>(*this);
  }
};
