/*
 * Enters the line-up and battle-mode component classes in the engine's registry under the type
 * names templates use.
 */
#include "military/lineup/BattleModeSetup.h"

#include "engine/Template.h"
#include "military/lineup/BattlePanels.h"
#include "military/lineup/BattleUnits.h"
#include "military/lineup/LineupPanel.h"

namespace military {

void RegisterBattleModeComponents() {
  // Later calls return at once, so more than one caller may ask for the registration. The flag has
  // no lock, so calls must not overlap on different threads.
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  // The string is what templates refer to; renaming the class alone must not change it.
  ComponentRegistry::Register<LineupPanel>("LineupPanel");
  ComponentRegistry::Register<GoWarPanel>("GoWarPanel");
  ComponentRegistry::Register<GoWarPanelItem>("GoWarPanelItem");
  ComponentRegistry::Register<LineupPanelMilitaryBasePanel>("LineupPanelMilitaryBasePanel");
  ComponentRegistry::Register<LineupHeroIcon>("LineupHeroIcon");
  ComponentRegistry::Register<LineupCardIcon>("LineupCardIcon");
  ComponentRegistry::Register<LineupCardsPanel>("LineupCardsPanel");
  ComponentRegistry::Register<BattleOverPanel>("BattleOverPanel");
  ComponentRegistry::Register<BattleReadyPanel>("BattleReadyPanel");
  ComponentRegistry::Register<BattleTitleAnimation>("BattleTitleAnimation");
}

}  // namespace military
