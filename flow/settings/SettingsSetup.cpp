/*
 * Ties the type names used in templates to component classes, so it must run before a template
 * naming one of them is loaded.
 */
#include "flow/settings/SettingsSetup.h"

#include "engine/Template.h"
#include "flow/settings/CodeBox.h"
#include "flow/settings/HelpPanel.h"
#include "flow/settings/SettingPanel.h"

namespace settings {

void RegisterSettingsComponents() {
  engine::ComponentRegistry::Register<SettingPanel>("SettingPanel");
  engine::ComponentRegistry::Register<CodeBox>("CodeBox");
  engine::ComponentRegistry::Register<HelpPanel>("HelpPanel");
}

}  // namespace settings
