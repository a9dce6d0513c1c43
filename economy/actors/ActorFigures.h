#pragma once
// The figures of the buildings and the road walker. Template settings add to ActorAnimator's:
//   HouseMan:    "idleTime", "idleMinTime", "idleMaxTime", "thinkTime"
//   FieldMan:    "fieldWorkTime", "sittintTime"
//   MarketMan:   "targetTime"
//   WalkMan:     "idleTime", "idleMinTime", "idleMaxTime", "danceTime"
#include <vector>

#include "core/grid/Dot.h"
#include "economy/actors/ActorAnimator.h"

// A villager of a house: idles, thinks, sits, and strolls to one of its three nearest points.
class HouseMan : public ActorAnimator {
 public:
  float thinkTime = 2;
  float idleTime = 3;
  float idleMinTime = 2;
  float idleMaxTime = 4;
  // How long the current thinking or sitting lasts.
  float stateTargetTime = 0;
  std::vector<engine::Vec3> positions;

  void OnSpwan(const std::vector<engine::Vec3>& walkPath, engine::Vec3 pos);
  // Three times the nearest walking point that is not the current position, nearer than 999
  // and not yet taken; the current position itself when none is left.
  std::vector<engine::Vec3> NearestPoints() const;
  void OnIdle() override;
  void OnUpdate() override;
  void OnFinishWalk() override;
  void Configure(const nlohmann::json& settings) override;

 private:
  void IdleAgain();
};

// A field worker: works at its points in turn, then sits at its sleeping place, and back.
class FieldMan : public ActorAnimator {
 public:
  // Stored, not read.
  int plantStateLv = 0;
  std::vector<engine::Vec3> path;
  int currentPathIndex = 0;
  engine::Vec3 sleepPosition{};
  bool goSit = false;
  int fieldWorkTime = 4;
  float FieldWorkTime = 4;
  int sittintTime = 5;
  float SittingTime = 5;

  void OnSpwan(const std::vector<engine::Vec3>& walkPath, engine::Vec3 sleepPos, int plantState);
  void OnUpdate() override;
  void OnFinishWalk() override;
  void Configure(const nlohmann::json& settings) override;
};

// A trader at an open market: idles and waves in turn.
class MarketMan : public ActorAnimator {
 public:
  float targetTime = 2;

  void OnSpwan(engine::Vec3 pos);
  void OnUpdate() override;
  void Configure(const nlohmann::json& settings) override;
};

// A pasture animal: walks along its points, resting at each.
class AnimalActor : public ActorAnimator {
 public:
  std::vector<engine::Vec3> path;
  int currentPathIndex = 0;
  float targetTime = 0;

  void OnSpwan(const std::vector<engine::Vec3>& walkPath);
  void OnIdle() override;
  void OnFinishWalk() override;
};

// Figures that keep their spawn state and stand still: dancers at a sacrifice, woodcutters and
// stone diggers.
class TotemMan : public ActorAnimator {
 public:
  void OnSpwan(engine::Vec3 pos) { Spwan(pos, ActorState::dance); }
};
class TreeMan : public ActorAnimator {
 public:
  void OnSpwan(engine::Vec3 pos) { Spwan(pos, ActorState::fell); }
};
class StoneMan : public ActorAnimator {
 public:
  void OnSpwan(engine::Vec3 pos) { Spwan(pos, ActorState::dig); }
};

// The road walker: idles on a road tile, then walks seven road steps and idles again.
class WalkMan : public ActorAnimator {
 public:
  static constexpr int kSteps = 7;

  int walkCount = 0;
  // Read only while dancing, which the walker never does.
  float danceTime = 2;
  float idleTime = 3;
  float idleMinTime = 2;
  float idleMaxTime = 4;
  Dot CurrentDot, NextDot;

  using ActorAnimator::Spwan;
  // Placed on the tile, idle for a random time.
  void Spwan(Dot d, ActorState state);
  void OnIdle() override;
  void OnFinishWalk() override;
  void Configure(const nlohmann::json& settings) override;

 private:
  // A road one step away, faced and walked to; false when there is none.
  bool WalkOn();
};
