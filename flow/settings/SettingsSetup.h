#pragma once
// The settings dialog, its code box and the help dialog, named to the template loader.
namespace settings {

void RegisterSettingsComponents();

}  // namespace settings
