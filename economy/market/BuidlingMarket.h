#pragma once
// The market's map view: a tap on the idle market collects its coin (floating up from the
// market), or shows the action menu when there is none to collect.
#include <memory>

#include "economy/building/BuildingItem.h"

class MarketData;

class BuidlingMarket : public BuildingItem {
 public:
  // The bound record as a market; null (logged) for a record of another kind.
  std::shared_ptr<MarketData> MarketItemData() const;

  void OnSpwan(std::shared_ptr<MapItemData> d) override { BuildingItem::OnSpwan(std::move(d)); }
  void ClickOnIdle() override;
  void ClickToFilishBuilding() override { BuildingItem::ClickToFilishBuilding(); }
  void ClickToFilishUping() override { BuildingItem::ClickToFilishUping(); }
};
