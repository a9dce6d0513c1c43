#pragma once
// The warehouse's dressing: decoration pieces shown and hidden by the building's level, in the
// owner's colour (the level rule of LvGoRule.h). Any other record shows no piece.
//
// Template settings: "opens", "closes" (see LvGoRule.h).
#include <memory>
#include <vector>

#include "economy/building/BuildingPerformanceBase.h"
#include "economy/building/LvGoRule.h"

class WarehousePosition : public BuildingPerformanceBase {
 public:
  std::vector<LvGoPair> opens, closes;

  void Refresh(const std::shared_ptr<MapItemData>& d) override;
  void HideAll();
  void Configure(const nlohmann::json& settings) override;

 private:
  void Bind();
  LvGoNames openNames_, closeNames_;
};
