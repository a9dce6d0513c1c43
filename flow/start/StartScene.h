#pragma once

namespace flow {

// Registers the "start" scene: the sound player (the first one lives on across scenes) and the
// title with its second screen, made from "PanelPrefabs/StartPage". Registering again is
// harmless (a world reset forgets scenes).
void RegisterStartScene();

}  // namespace flow
