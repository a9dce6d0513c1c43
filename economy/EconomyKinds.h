#pragma once

namespace economy {
// Names the record classes of houses, of the five production kinds, of markets and of trees
// and stones to the game state: the record each kind is made as, and the class whose
// inhabitants the people services lend and take. Safe to call more than once.
void RegisterHouseAndProductionKinds();
}  // namespace economy
