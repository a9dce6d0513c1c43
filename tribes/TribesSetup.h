#pragma once

namespace tribes {
// Puts the tribes' share of the weekly round on the map's round steps: the tribes' step
// (action points full again for every living tribe). Safe to call more than once.
void InstallRoundSteps();
}  // namespace tribes
