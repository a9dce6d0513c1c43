#pragma once
// A dressing that may hold a figure spawner (`actorPerf`), and the four dressings that hold
// nothing else: the small house, the totem, the tree and the stone.
//
// Template settings: "actorPerf": the object carrying the spawner ("." for the dressing's own).
#include <memory>
#include <string>

#include "economy/actors/ActorPerformance.h"
#include "economy/building/BuildingPerformanceBase.h"

class ActorDressing : public BuildingPerformanceBase {
 public:
  ActorPerformance* actorPerf = nullptr;

  void Configure(const nlohmann::json& settings) override;

 protected:
  // Finds the spawner once; the dressings' own parts are bound by BindParts.
  void Bind();
  virtual void BindParts() {}
  void RefreshActors(const std::shared_ptr<MapItemData>& d) {
    if (actorPerf) actorPerf->Refresh(d);
  }

 private:
  std::string actorPerfName_;
};

// Dressings whose refresh is the spawner's alone.
class ActorOnlyPerformance : public ActorDressing {
 public:
  void Refresh(const std::shared_ptr<MapItemData>& d) override {
    Bind();
    RefreshActors(d);
  }
};
class HouseSmallPerformance : public ActorOnlyPerformance {};
class TotemPerformance : public ActorOnlyPerformance {};
class TreePerformance : public ActorOnlyPerformance {};
class StonePerformance : public ActorOnlyPerformance {};
