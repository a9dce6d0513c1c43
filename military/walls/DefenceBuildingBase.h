#pragma once
// The map views of the defence buildings: the palisade's plain view, the towers' views and the
// overlay they carry. They behave as every building view does; the tower view only names its
// record.
//
// Templates "building2d/buildings/palisade" ({"type": "DefenceBuildingBase", ...}) and
// "building2d/buildings/bartizan" ({"type": "Bartizan", ...}) take the building view's settings
// (BuildingItem.h); their overlays may be a DefenceBuildingUI.
#include <memory>

#include "economy/building/Building2dUi.h"
#include "economy/building/BuildingItem.h"

class BartizanData;

class DefenceBuildingBase : public BuildingItem {};

class AttackerBuildingBase : public DefenceBuildingBase {};

class Bartizan : public AttackerBuildingBase {
 public:
  // The bound record when it is a BartizanData, else none.
  std::shared_ptr<BartizanData> BartizanItemData() const;
};

// The status overlay of a defence building: the common one.
class DefenceBuildingUI : public Building2dUi {};
