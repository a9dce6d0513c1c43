#include "military/MilitarySetup.h"

#include "engine/Template.h"
#include "flow/hud/HudHooks.h"
#include "military/barracks/BuildingSoilderHouse.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/hero/HeroSelectPanelBuilding.h"
#include "military/troop/SoilderItemData.h"
#include "military/walls/BuildingWallBase.h"

namespace military {

void RegisterMilitaryComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  HudHooks::UseMilitaryClasses<SoilderItemData, SoilderHouseData>();
  HeroSelectPanelBuilding::Register();
  engine::ComponentRegistry::Register<BuildingSoilderHouse>("BuildingSoilderHouse");
  engine::ComponentRegistry::Register<BuildingWallBase>("BuildingWallBase");
}

}  // namespace military
