#pragma once
// The small animated figures around the player's busy buildings: a state (whose name is also
// the animation trigger), a clock of the time spent in it and a walk that advances a fixed
// distance every frame. Each kind of figure adds its own behaviour in OnIdle and OnUpdate.
//
// Template settings ({"type": "HouseMan" or another figure, ...}):
//   "moveFlip": the picture faces the other way (default false)
//   and each figure's own times (see ActorFigures.h).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animator;
}

enum class ActorState : int { idle = 0, walk = 1, dance = 2, fieldwork = 3, fell = 4, dig = 5, sit = 6, thinking = 7, hi = 8 };

// The member's name ("idle", "walk", ...), the animation trigger of the state.
const char* ActorStateName(ActorState s);

class ActorAnimator : public engine::Behaviour {
 public:
  // World units a walking figure advances each frame.
  static constexpr float kStep = 0.01f;

  ActorState State = ActorState::idle;
  // Sprite pieces of the template; code does not write them.
  engine::ObjectRef hair, cloth, hat, neckCloth;
  engine::Animator* animator = nullptr;
  // Seconds spent in the current state; every state change sets it back to 0.
  float timer = 0;
  engine::Vec3 CurrentPos{}, NextPos{};
  bool moveFlip = false;

  virtual void OnUpdate() {}
  virtual void OnIdle() {}
  virtual void OnFinishWalk() { CurrentPos = NextPos; }

  // Placed at `pos`, then Spwan(state).
  void Spwan(engine::Vec3 pos, ActorState state);
  // Finds the animator and enters `state`.
  void Spwan(ActorState state);
  void ChangeState(ActorState s);
  // Faces `pos` and walks there.
  void StartWalk(engine::Vec3 pos);
  // Mirrors the figure.
  void SetFlip();
  // One step of `speed` from `current` toward `target`, or `target` when it is nearer.
  static engine::Vec3 MoveToward(engine::Vec3 current, engine::Vec3 target, float speed);

  void Update() override;
  void Configure(const nlohmann::json& settings) override;
};
