#pragma once
// The iron house's dressing: every piece in the owner's colour; for an iron house, pieces 5 to
// 14 (counted from 1) come with the levels, the others keep the template's visibility.
//
// Template settings: "items": ["piece1", ...] (pieces by name, each with a ColoredItemBase).
#include <string>
#include <vector>

#include "economy/building/BuildingPerformanceBase.h"

class ColoredItemBase;

class IronhousePerformance : public BuildingPerformanceBase {
 public:
  std::vector<ColoredItemBase*> items;

  // The level from which piece k (1-based) shows; 0 for a piece left as the template has it.
  static int FromLevel(int k);
  void Refresh(const std::shared_ptr<MapItemData>& d) override;
  void Configure(const nlohmann::json& settings) override;

 private:
  std::vector<std::string> names_;
};
