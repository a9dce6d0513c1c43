#pragma once
// The building places of a totem sorted by size, for an AI placement that was never finished:
// a place of one, four or nine tiles.
#include <vector>

#include "core/grid/Dot.h"
#include "core/rules/BuildingType.h"

struct AiTotemPlaceDotData {
  Dot dot;
  int BuildType = 0;  // 1, 4 or 9 tiles

  // How well a building of that kind would sit here; never worked out.
  int GetPower(BuildingType /*tp*/) const { return 0; }
};

class TotemPlaceDotPackageAi {
 public:
  // The places (none at first).
  std::vector<AiTotemPlaceDotData>& DotsData() { return _dotsData; }

  int Dot1Count() const { return Count(1); }
  int Dot4Count() const { return Count(4); }
  int Dot9Count() const { return Count(9); }
  // New lists of the places of each size, in the package's order.
  std::vector<AiTotemPlaceDotData> AllDot1s() const { return All(1); }
  std::vector<AiTotemPlaceDotData> AllDot4s() const { return All(4); }
  std::vector<AiTotemPlaceDotData> AllDot9s() const { return All(9); }

 private:
  int Count(int buildType) const;
  std::vector<AiTotemPlaceDotData> All(int buildType) const;
  std::vector<AiTotemPlaceDotData> _dotsData;
};
