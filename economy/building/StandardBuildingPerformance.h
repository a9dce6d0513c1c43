#pragma once
// The dressing any building may carry: pieces by level in the owner's colour (the warehouse's
// level rule, for every kind of building record), then the figures when a spawner is set.
//
// Template settings: "opens", "closes" (see LvGoRule.h), "actorPerf" (see ActorDressing.h).
#include <vector>

#include "economy/actors/ActorDressing.h"
#include "economy/building/LvGoRule.h"

class StandardBuildingPerformance : public ActorDressing {
 public:
  std::vector<LvGoPair> opens, closes;

  void Refresh(const std::shared_ptr<MapItemData>& d) override;
  void Configure(const nlohmann::json& settings) override;

 protected:
  void BindParts() override;

 private:
  LvGoNames openNames_, closeNames_;
};
