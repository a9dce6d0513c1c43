#pragma once
// The warehouse's map view: the common building view; it shows no area of effect.
#include "economy/building/BuildingItem.h"

class BuildingWarehouse : public BuildingItem {
 public:
  void OnSpwan(std::shared_ptr<MapItemData> d) override { BuildingItem::OnSpwan(std::move(d)); }
  void ShowBuildingFunctionRound() override {}
};
