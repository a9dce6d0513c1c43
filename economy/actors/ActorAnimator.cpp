/*
 * Drives a figure as a small state machine: ChangeState records the state, zeroes the clock and
 * fires the animation trigger, while Update advances the clock and then moves a walker or calls
 * OnIdle. OnUpdate runs last in each frame, so it sees a state that was entered moments before,
 * with the clock at 0. Spwan finds the animator, so triggers fired before it are lost.
 */
#include "economy/actors/ActorAnimator.h"

#include <nlohmann/json.hpp>

#include "core/ui/UiBind.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"

const char* ActorStateName(ActorState s) {
  switch (s) {
    case ActorState::idle: return "idle";
    case ActorState::walk: return "walk";
    case ActorState::dance: return "dance";
    case ActorState::fieldwork: return "fieldwork";
    case ActorState::fell: return "fell";
    case ActorState::dig: return "dig";
    case ActorState::sit: return "sit";
    case ActorState::thinking: return "thinking";
    case ActorState::hi: return "hi";
  }
  return "idle";
}

void ActorAnimator::Configure(const nlohmann::json& s) { uibind::Read(s, "moveFlip", moveFlip); }

void ActorAnimator::Spwan(engine::Vec3 pos, ActorState state) {
  CurrentPos = pos;
  gameObject()->SetPosition(pos);
  Spwan(state);
}

void ActorAnimator::Spwan(ActorState state) {
  animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  ChangeState(state);
}

void ActorAnimator::ChangeState(ActorState s) {
  timer = 0;
  State = s;
  if (animator) animator->SetTrigger(ActorStateName(s));
}

void ActorAnimator::StartWalk(engine::Vec3 pos) {
  // A target at the same x counts as not left, so the figure then faces right unless moveFlip
  // inverts it.
  const bool left = pos.x < gameObject()->position().x;
  gameObject()->mirror = moveFlip ? !left : left;
  CurrentPos = gameObject()->position();
  NextPos = pos;
  ChangeState(ActorState::walk);
}

void ActorAnimator::SetFlip() { gameObject()->mirror = true; }

engine::Vec3 ActorAnimator::MoveToward(engine::Vec3 current, engine::Vec3 target, float speed) {
  const engine::Vec3 d = target - current;
  const float length = d.Length();
  // Stopping here prevents overshoot and a division by zero. Otherwise, at distance 0.05 and speed
  // 0.01, the figure covers a fifth of the way.
  if (length <= speed || length == 0) return target;
  return current + d * (speed / length);
}

void ActorAnimator::Update() {
  timer += engine::Time::deltaTime;
  if (State == ActorState::walk) {
    engine::GameObject* go = gameObject();
    const engine::Vec3 at = go->position();
    if ((NextPos - at).Length() <= kStep) {
      OnFinishWalk();
    } else {
      go->SetPosition(MoveToward(at, NextPos, kStep));
    }
  } else if (State == ActorState::idle) {
    OnIdle();
  }
  OnUpdate();
}
