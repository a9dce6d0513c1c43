#pragma once

namespace flow {

// Registers the start flow's components under their class names ("StartPage", "Gap",
// "SavesBoxItem", ...), installs the hooks through which lower layers reach it (the scene
// loader, the sound switches of the user file, the game end's unlock and way back to the
// start scene, the round's stamp on the slot summary, the analytics user at the map's start)
// and registers the start scene. Once at start-up; calling it again does no harm.
void SetUpFlow();

}  // namespace flow
