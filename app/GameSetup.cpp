#include "app/GameSetup.h"

#include "app/StartScene.h"
#include "core/state/RecordKinds.h"
#include "core/ui/CoreUiComponents.h"
#include "economy/RecordClasses.h"
#include "economy/house/HouseData.h"
#include "military/transport/TransporterData.h"
#include "military/troop/SoilderItemData.h"
#include "military/walls/WallData.h"

namespace kiva {

void SetUpGame() {
  static bool done = false;
  if (done) return;
  done = true;
  // The record classes of the upper layers that the game state files by kind.
  economy::RegisterRecordKinds();
  RecordKinds::UseHouseClass<HouseData>();
  RecordKinds::UseUnitClasses<SoilderItemData, TransporterData>();
  RecordKinds::UseWallClass<WallData>();
  RegisterCoreUiComponents();
  RegisterPlaceholderStartScene();
}

}  // namespace kiva
