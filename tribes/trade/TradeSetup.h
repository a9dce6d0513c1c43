#pragma once
// The unreached diplomacy dialogs' components, and their entries in the developer switch's
// dialog list (`dev-panel NAME [TRIBE]` under --dev).
namespace tradepanels {

void RegisterComponents();
void RegisterDeveloperPanels();

}  // namespace tradepanels
