#pragma once

namespace military {
// Registers the military's template components (views, dialogs) and installs the hooks through
// which the lower layers reach them. Safe to call more than once.
void RegisterMilitaryComponents();
// The combat formula for the buildings' hits.
void InstallCombatHooks();
// The troop record's calls to its map view.
void InstallTroopViewHooks();
}  // namespace military

namespace military {
// Names the record classes of barracks, palisades, watch towers and walls to the game state:
// the record each of these building kinds is made as. Safe to call more than once.
void RegisterBuildingKinds();
}  // namespace military
