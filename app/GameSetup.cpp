#include "app/GameSetup.h"

#include "core/state/RecordKinds.h"
#include "core/ui/CoreUiComponents.h"
#include "economy/RecordClasses.h"
#include "economy/house/HouseData.h"
#include "flow/FlowSetup.h"
#include "military/transport/TransporterData.h"
#include "military/troop/SoilderItemData.h"
#include "military/walls/WallData.h"
#include "tribes/SavedClasses.h"

namespace kiva {

void SetUpGame() {
  // The start flow registers the start scene at every call: a world reset forgets scenes.
  flow::SetUpFlow();
  static bool done = false;
  if (done) return;
  done = true;
  // Every saved class of every layer, so that scenario and slot files keep each record's class.
  tribes::RegisterSavedClasses();
  // The record classes of the upper layers that the game state files by kind.
  economy::RegisterRecordKinds();
  RecordKinds::UseHouseClass<HouseData>();
  RecordKinds::UseUnitClasses<SoilderItemData, TransporterData>();
  RecordKinds::UseWallClass<WallData>();
  RegisterCoreUiComponents();
}

}  // namespace kiva
