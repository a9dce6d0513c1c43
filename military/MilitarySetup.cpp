#include "military/MilitarySetup.h"

#include "military/hero/HeroSelectPanelBuilding.h"

namespace military {

void RegisterMilitaryComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  HeroSelectPanelBuilding::Register();
}

}  // namespace military
