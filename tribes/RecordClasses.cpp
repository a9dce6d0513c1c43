#include "tribes/RecordClasses.h"

#include "core/state/RecordKinds.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "map/MapHooks.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/transport/TransporterData.h"
#include "military/troop/SoilderItemData.h"
#include "military/walls/WallData.h"

namespace tribes {

void UseRecordClasses() {
  RecordKinds::UseTotemClass<TotemData>();
  RecordKinds::UseHouseClass<HouseData>();
  RecordKinds::UseUnitClasses<SoilderItemData, TransporterData>();
  RecordKinds::UseWallClass<WallData>();
}

void InstallMapRecordClasses() {
  MapHooks::isBarracks = [](const MapItemData& d) { return dynamic_cast<const SoilderHouseData*>(&d) != nullptr; };
  MapHooks::isAssetMono = [](const MapItemData& d) { return dynamic_cast<const AssetMonoData*>(&d) != nullptr; };
  MapHooks::troopBarracksMid = [](const MapItemData& d) {
    auto* troop = dynamic_cast<const SoilderItemData*>(&d);
    return troop ? troop->BelongSoilderHouseMid : 0;
  };
}

}  // namespace tribes
