#pragma once
#include "map/view/MapItem.h"

// The view of an item that stands still: buildings, totems, trees and stones. A tap on the
// base does nothing; the kinds decide.
class MapStatic : public MapItem {
 public:
  void OnClick() override {}
};
