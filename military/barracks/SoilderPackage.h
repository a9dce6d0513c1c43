#pragma once
#include <utility>
#include <vector>

#include "core/rules/HeroType.h"

// A count of soldiers against the room for them, by troop type.
struct SoilderPackage {
  int CurrentAllCount = 0;
  int MaxContainerCount = 0;
  std::vector<std::pair<HeroType, int>> TypedSoilder;
};
