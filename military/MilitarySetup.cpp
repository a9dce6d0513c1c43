#include "military/MilitarySetup.h"

#include "flow/hud/HudHooks.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/hero/HeroSelectPanelBuilding.h"
#include "military/troop/SoilderItemData.h"

namespace military {

void RegisterMilitaryComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  HudHooks::UseMilitaryClasses<SoilderItemData, SoilderHouseData>();
  HeroSelectPanelBuilding::Register();
}

}  // namespace military
