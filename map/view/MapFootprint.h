#pragma once
// Where a map object stands and how it sorts: the tiles of a template's footprint (its main tile
// is the one with the largest X and Y, the rest lie toward the viewer) and the depth its view is
// drawn at.
#include <string>

#include "core/grid/Dot.h"

namespace MapFootprint {

// Tiles per side of a template's footprint: 3 with any of the outer flags, 2 with any of the
// inner ones, else 1 (also for an unknown template).
int Side(const std::string& prefabId);

// The draw depth of an object of this template whose main tile is `main`: that of the
// footprint's centre, 0.1 x (X + Y) of the centre. Nearer the viewer is a smaller depth, drawn
// later. The centre, not the front tile, is what keeps a small building standing beside the
// front of a big one in front of it: with square footprints whose pictures stay inside their
// diamond's column, two objects that overlap on screen always sort in the right order by it.
float Depth(const std::string& prefabId, Dot main);

}  // namespace MapFootprint
