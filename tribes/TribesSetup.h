#pragma once

namespace tribes {
// Puts the tribes' share of the weekly round on the map's round steps: the tribes' step
// (relations drift, action points full again for every living tribe, the computer tribes'
// diplomatic acts while the map scene allows them). Safe to call more than once.
void InstallRoundSteps();
// The computer tribes' acts and the map's switch for them; hits on troops, wagons and
// buildings wear relations down; a tribe that lost its last totem dies, which may end the
// game. Part of InstallRoundSteps; safe to call more than once.
void InstallRelationHooks();
// Installs the computer tribes' turn, needs board and side files on the hooks of the layers
// below: the map start, the round's steps 2 and 6, the slot save, the new game, the production
// collection and the tutorial's attack order. Safe to call more than once.
void InstallAiHooks();
// Registers the tribes' dialog components (the dialogue panel) for the templates.
void RegisterTribesComponents();
}  // namespace tribes
