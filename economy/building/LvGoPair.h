#pragma once
// Parts of a building's template that belong to a building level, as the dressing components
// list them: a group of coloured parts, or one part.
#include <vector>

#include "engine/Object.h"

struct LvGoPair {
  int Lv = 0;
  std::vector<engine::ObjectRef> Gos;
};

struct LvGoSinglePair {
  int Lv = 0;
  engine::ObjectRef Go;
};
