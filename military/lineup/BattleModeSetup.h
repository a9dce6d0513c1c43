#pragma once

namespace military {

// Registers the line-up dialog and the battle-mode components that templates can name.
void RegisterBattleModeComponents();

}  // namespace military
