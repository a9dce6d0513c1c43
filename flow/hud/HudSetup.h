#pragma once
#include <functional>

namespace hud {

// Registers the HUD's and the round-end panel's components ("MainPage" and its parts,
// "DailyEventPanel") and installs the hooks through which the map and the game state reach the
// HUD. Once at start-up; again does no harm.
void RegisterHudComponents();

// Registers the "map" scene: the map's own objects, then the HUD over them, then what
// `alsoBuild` makes (the developer tools of a developer run).
void RegisterMapScene(std::function<void()> alsoBuild = {});

}  // namespace hud
