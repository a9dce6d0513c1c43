/*
 * Enters the record classes of troops, wagons, defences and barracks in the serial registry,
 * together with the economy's, so that one call covers both layers.
 */
#include "military/SavedClasses.h"

#include "economy/SavedClasses.h"
#include "engine/serial/Nrbf.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/transport/TransporterData.h"
#include "military/troop/InfantryData.h"
#include "military/walls/BartizanData.h"
#include "military/walls/WallData.h"

namespace military {

// Views and dialogs have no place here: only records belong in this list. A new military record
// that is to be saved needs its own line.
void RegisterSavedClasses() {
  using engine::serial::Registry;
  economy::RegisterSavedClasses();
  Registry::Register<SoilderItemData>();
  Registry::Register<InfantryData>();
  Registry::Register<CavalrymanData>();
  Registry::Register<TransporterData>();
  Registry::Register<SoilderHealthData>();
  Registry::Register<TransproterHealthData>();
  Registry::Register<AttackerData>();
  Registry::Register<SoilderAttackData>();
  Registry::Register<DefenceBuildingData>();
  Registry::Register<WallData>();
  Registry::Register<AttackerBuildingData>();
  Registry::Register<BartizanData>();
  Registry::Register<SoilderHouseData>();
}

}  // namespace military
