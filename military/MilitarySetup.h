#pragma once

namespace military {
// Registers the military's template components (views, dialogs) and installs the hooks through
// which the lower layers reach them. Safe to call more than once.
void RegisterMilitaryComponents();
}  // namespace military
