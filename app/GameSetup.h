#pragma once

namespace kiva {

// Registers everything the game adds to the engine: saved record classes, components used by
// templates, scenes and the hooks through which lower layers call up. Once, after Host::Init.
void SetUpGame();

}  // namespace kiva
