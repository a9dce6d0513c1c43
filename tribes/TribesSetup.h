#pragma once

namespace tribes {
// Puts the tribes' share of the weekly round on the map's round steps: the tribes' step
// (action points full again for every living tribe). Safe to call more than once.
void InstallRoundSteps();
// Installs the computer tribes' turn, needs board and side files on the hooks of the layers
// below: the map start, the round's steps 2 and 6, the slot save, the new game, the production
// collection and the tutorial's attack order. Safe to call more than once.
void InstallAiHooks();
// Registers the tribes' dialog components (the dialogue panel, the relation screen and the act
// panels, the HUD's interaction box) for the templates.
void RegisterTribesComponents();
// Puts the HUD's interaction box on the HUD's redraw. Safe to call more than once.
void InstallInteractBox();
}  // namespace tribes
