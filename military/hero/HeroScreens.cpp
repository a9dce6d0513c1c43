/*
 * Makes the hero components known to the template registry by name and points the bag's treasure
 * hook at SkillInfoPanel. The two halves follow different rules: the hook is set on each call, the
 * registrations run on the first call only.
 */
#include "military/hero/HeroScreens.h"

#include "economy/shop/ShopHooks.h"
#include "engine/Template.h"
#include "military/hero/HeroDetailBox.h"
#include "military/hero/HeroDetailPanel.h"
#include "military/hero/HeroPanel.h"
#include "military/hero/HeroPanelBookBox.h"
#include "military/hero/HeroPanelNote.h"
#include "military/hero/SkillInfoPanel.h"
#include "military/hero/SkillSelectPanel.h"

namespace military {

void RegisterHeroScreens() {
  // Has to stay above the early return, or a second call would not put back a hook that was reset
  // in between.
  ShopHooks::openTreasure = &SkillInfoPanel::OpenForBag;
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  // The string is the "type" value that templates use, so changing it means changing the templates
  // that name it.
  ComponentRegistry::Register<HeroPanel>("HeroPanel");
  ComponentRegistry::Register<HeroPanelItem>("HeroPanelItem");
  ComponentRegistry::Register<HeroDetailBox>("HeroDetailBox");
  ComponentRegistry::Register<HeroPanelSkillIcon>("HeroPanelSkillIcon");
  ComponentRegistry::Register<HeroPanelBookBox>("HeroPanelBookBox");
  ComponentRegistry::Register<HeroPanelBookItem>("HeroPanelBookItem");
  ComponentRegistry::Register<HeroPanelNote>("HeroPanelNote");
  ComponentRegistry::Register<HeroPanelNoteItem>("HeroPanelNoteItem");
  ComponentRegistry::Register<HeroDetailPanel>("HeroDetailPanel");
  ComponentRegistry::Register<HeroPropertyBar>("HeroPropertyBar");
  ComponentRegistry::Register<HeroShortPanel>("HeroShortPanel");
  ComponentRegistry::Register<BookDetailPanel>("BookDetailPanel");
  ComponentRegistry::Register<SkillInfoPanel>("SkillInfoPanel");
  ComponentRegistry::Register<SkillSelectPanel>("SkillSelectPanel");
  ComponentRegistry::Register<SkillSelectPanelItem>("SkillSelectPanelItem");
}

}  // namespace military
