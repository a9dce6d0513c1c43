#pragma once

namespace tribes {
// Puts the tribes' share of the weekly round on the map's round steps: the tribes' step
// (action points full again for every living tribe). Safe to call more than once.
void InstallRoundSteps();
// Registers the tribes' dialog components (the dialogue panel) for the templates.
void RegisterTribesComponents();
}  // namespace tribes
