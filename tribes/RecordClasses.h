#pragma once

namespace tribes {
// Names the record classes of the layers above the game state to it, which files records by
// kind: the totem, the house, troops and wagons, walls. Safe to call more than once.
void UseRecordClasses();
// Tells the map's movement rules apart the records they ask about: barracks, trees and stones,
// and a troop's own barracks.
void InstallMapRecordClasses();
}  // namespace tribes
