#pragma once
// The field's dressing: the pieces p1 to p4 by level, and the workers of a working field, for
// every tribe's fields. The workers stand on the first path while the work is young and on the
// second one after two rounds; each has its own resting place.
//
// Template settings: "p1" ... "p4" (objects), "manGo" (the worker template), "manPath",
// "manSildePath", "sitPos" (marker offsets [[x, y], ...]).
#include <array>
#include <string>
#include <vector>

#include "economy/building/BuildingPerformanceBase.h"

class FieldPerformance : public BuildingPerformanceBase {
 public:
  static constexpr int kMaxWorkers = 4;
  std::array<engine::GameObject*, 4> p{};
  std::string manGo;
  std::vector<engine::Vec3> manPath, manSildePath, sitPos;

  void Refresh(const std::shared_ptr<MapItemData>& d) override;
  void Configure(const nlohmann::json& settings) override;

 private:
  void SpawnWorkers(int count, const std::vector<engine::Vec3>& points, int plantState);
};
