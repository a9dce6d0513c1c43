#pragma once

namespace economy {
// Registers the economy's template components (building views, overlays, dialogs) and
// installs the hooks through which the lower layers reach them. Safe to call more than once.
void RegisterEconomyComponents();
}  // namespace economy
