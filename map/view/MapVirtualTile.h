#pragma once
#include "map/view/MapItem.h"

// The marker of a tile the player may choose in tile-selection mode. It is bound to no record.
class MapVirtualTile : public MapItem {
 public:
  void OnClick() override {}
  // Puts the marker on the tile at depth -10 and marks it as set.
  void Refresh(Dot d);
};
