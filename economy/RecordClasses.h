#pragma once

namespace economy {
// Names this layer's record classes to the game state: the class the state files and indexes
// as a totem, and the record each building kind of this layer is made as. Safe to call more
// than once.
void RegisterRecordKinds();
}  // namespace economy
