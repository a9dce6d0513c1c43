#pragma once
// The house's map view: resting starts the long idle wait, an upgrade past the highest level is
// refused with a tip, and accepting an upgrade also refreshes the HUD.
#include <memory>

#include "economy/building/BuildingItem.h"

class HouseData;

class BuildingHouse : public BuildingItem {
 public:
  // The bound record as a house; null for any other record.
  std::shared_ptr<HouseData> HouseItemData() const;

  void OnSpwan(std::shared_ptr<MapItemData> d) override { BuildingItem::OnSpwan(std::move(d)); }
  // The record rests for 9999 rounds whatever `time` says; the picture is drawn untinted.
  void StartIdle(int time) override;
  void StartUping(int time) override;
  void StartWorking(int time) override;
  void ClickToFilishUping() override;
  // Fills the house (the rewarded video).
  void FastMoveIn();
};
