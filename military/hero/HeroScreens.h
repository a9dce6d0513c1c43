#pragma once
// The hero screen, the treasure dialogs and the older hero panels: their components, and the
// bag's treasure page opening the treasure dialog.

namespace military {

// Registers the components (once) and installs the bag's hook (on every call: tests reset it).
void RegisterHeroScreens();

}  // namespace military
