/*
 * Gives the figures their routines on top of ActorAnimator's clock. OnIdle and OnUpdate wait until
 * timer passes a chosen duration, then change state or start a walk, and OnFinishWalk picks what
 * follows on arrival, so each routine keeps itself going. OnSpwan, or Spwan for the walker, must
 * come first because it sets the position and the points or tile that the routine uses.
 */
#include "economy/actors/ActorFigures.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/ui/UiBind.h"
#include "engine/Random.h"
#include "map/MapManager.h"

namespace {

float Distance(engine::Vec3 a, engine::Vec3 b) { return (a - b).Length(); }

}  // namespace

// ---- HouseMan

void HouseMan::Configure(const nlohmann::json& s) {
  ActorAnimator::Configure(s);
  uibind::Read(s, "thinkTime", thinkTime);
  uibind::Read(s, "idleTime", idleTime);
  uibind::Read(s, "idleMinTime", idleMinTime);
  uibind::Read(s, "idleMaxTime", idleMaxTime);
}

void HouseMan::OnSpwan(const std::vector<engine::Vec3>& walkPath, engine::Vec3 pos) {
  positions = walkPath;
  Spwan(pos, ActorState::idle);
}

std::vector<engine::Vec3> HouseMan::NearestPoints() const {
  const engine::Vec3 at = gameObject()->position();
  std::vector<engine::Vec3> taken;
  std::vector<bool> used(positions.size(), false);
  // Each round takes the nearest unused point, so the result has exactly three entries, which the
  // draw in OnIdle relies on. With only two free points, at distances 2 and 5, it holds those two
  // and then the current position.
  for (int n = 0; n < 3; ++n) {
    int best = -1;
    float bestDistance = 999;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      if (used[i] || positions[i] == at) continue;
      const float d = Distance(positions[i], at);
      if (d < bestDistance) {
        bestDistance = d;
        best = static_cast<int>(i);
      }
    }
    if (best < 0) {
      // Choosing this entry gives a walk of no length, which the next Update ends, so the figure
      // simply idles again.
      taken.push_back(at);
    } else {
      used[static_cast<std::size_t>(best)] = true;
      taken.push_back(positions[static_cast<std::size_t>(best)]);
    }
  }
  return taken;
}

void HouseMan::OnIdle() {
  if (timer <= idleTime) return;
  // Of the values 0 to 99, those below 30 lead to thinking, 30 to 59 to sitting and the rest to a
  // walk.
  const int r = engine::Random::Range(0, 100);
  if (r < 30) {
    ChangeState(ActorState::thinking);
    stateTargetTime = 2;
  } else if (r < 60) {
    ChangeState(ActorState::sit);
    stateTargetTime = static_cast<float>(engine::Random::Range(3, 15));
  } else {
    const std::vector<engine::Vec3> near = NearestPoints();
    StartWalk(near[static_cast<std::size_t>(engine::Random::Range(0, 3))]);
  }
}

void HouseMan::OnUpdate() {
  if ((State == ActorState::thinking || State == ActorState::sit) && timer > stateTargetTime) IdleAgain();
}

void HouseMan::OnFinishWalk() {
  ActorAnimator::OnFinishWalk();
  IdleAgain();
}

void HouseMan::IdleAgain() {
  ChangeState(ActorState::idle);
  // The configured idleTime covers only the first idle; each later one is drawn anew between the
  // two limits.
  idleTime = engine::Random::Range(idleMinTime, idleMaxTime);
}

// ---- FieldMan

void FieldMan::Configure(const nlohmann::json& s) {
  ActorAnimator::Configure(s);
  uibind::Read(s, "fieldWorkTime", fieldWorkTime);
  uibind::Read(s, "sittintTime", sittintTime);
  // OnUpdate compares against these float copies and redraws them after each stint, while the
  // integers stay as configured and serve as the base of every draw.
  FieldWorkTime = static_cast<float>(fieldWorkTime);
  SittingTime = static_cast<float>(sittintTime);
}

void FieldMan::OnSpwan(const std::vector<engine::Vec3>& walkPath, engine::Vec3 sleepPos, int plantState) {
  path = walkPath;
  sleepPosition = sleepPos;
  plantStateLv = plantState;
  currentPathIndex = 0;
  goSit = false;
  const engine::Vec3 first = path.empty() ? gameObject()->position() : path.front();
  Spwan(first, ActorState::idle);
  // The figure already stands on this point, so the next Update ends the walk and OnFinishWalk
  // starts the fieldwork. With no points it works where it was placed.
  StartWalk(first);
}

void FieldMan::OnFinishWalk() {
  ActorAnimator::OnFinishWalk();
  ChangeState(goSit ? ActorState::sit : ActorState::fieldwork);
}

void FieldMan::OnUpdate() {
  if (State == ActorState::fieldwork && timer > FieldWorkTime) {
    FieldWorkTime = static_cast<float>(engine::Random::Range(fieldWorkTime - 1, fieldWorkTime + 1));
    ++currentPathIndex;
    if (currentPathIndex < static_cast<int>(path.size())) {
      StartWalk(path[static_cast<std::size_t>(currentPathIndex)]);
      return;
    }
    // Past the last point: the way back is the same points in reverse, after a rest.
    std::reverse(path.begin(), path.end());
    // Points A, B, C are worked in that order, then the figure sits, works C, B, A and sits again.
    currentPathIndex = 0;
    // Makes the coming arrival end in sitting instead of fieldwork; it is cleared again when the
    // rest is over.
    goSit = true;
    StartWalk(sleepPosition);
  } else if (State == ActorState::sit && timer > SittingTime) {
    SittingTime = static_cast<float>(engine::Random::Range(sittintTime - 1, sittintTime + 1));
    goSit = false;
    currentPathIndex = 0;
    StartWalk(path.empty() ? sleepPosition : path.front());
  }
}

// ---- MarketMan

void MarketMan::Configure(const nlohmann::json& s) {
  ActorAnimator::Configure(s);
  uibind::Read(s, "targetTime", targetTime);
}

void MarketMan::OnSpwan(engine::Vec3 pos) {
  Spwan(pos, ActorState::idle);
  targetTime = static_cast<float>(engine::Random::Range(1, 4));
}

void MarketMan::OnUpdate() {
  if (State != ActorState::idle && State != ActorState::hi) return;
  if (timer <= targetTime) return;
  // The change also zeroes timer, so the new wait counts from this moment.
  ChangeState(State == ActorState::idle ? ActorState::hi : ActorState::idle);
  targetTime = static_cast<float>(engine::Random::Range(3, 5));
}

// ---- AnimalActor

void AnimalActor::OnSpwan(const std::vector<engine::Vec3>& walkPath) {
  path = walkPath;
  currentPathIndex = 0;
  const engine::Vec3 first = path.empty() ? gameObject()->position() : path.front();
  Spwan(first, ActorState::idle);
  // This walk has no length, but its end is what draws the first rest, since targetTime is still 0
  // here.
  StartWalk(first);
}

void AnimalActor::OnFinishWalk() {
  ActorAnimator::OnFinishWalk();
  ChangeState(ActorState::idle);
  targetTime = static_cast<float>(engine::Random::Range(3, 5));
}

void AnimalActor::OnIdle() {
  if (timer <= targetTime || path.empty()) return;
  // The step may skip a point, and running past the end restarts at 0 without carrying the excess.
  // With five points, a step of 2 from index 3 gives 5 and so leads to index 0.
  currentPathIndex += engine::Random::Range(1, 3);
  if (currentPathIndex >= static_cast<int>(path.size())) currentPathIndex = 0;
  StartWalk(path[static_cast<std::size_t>(currentPathIndex)]);
}

// ---- WalkMan

void WalkMan::Configure(const nlohmann::json& s) {
  ActorAnimator::Configure(s);
  uibind::Read(s, "danceTime", danceTime);
  uibind::Read(s, "idleTime", idleTime);
  uibind::Read(s, "idleMinTime", idleMinTime);
  uibind::Read(s, "idleMaxTime", idleMaxTime);
}

namespace {

// A walker stands just in front of the things on its tile.
engine::Vec3 WalkerPosition(Dot d) {
  engine::Vec3 p = d.WorldPosition();
  p.z -= 0.05f;
  return p;
}

}  // namespace

void WalkMan::Spwan(Dot d, ActorState state) {
  CurrentDot = d;
  NextDot = d;
  walkCount = 0;
  ActorAnimator::Spwan(WalkerPosition(d), state);
  idleTime = engine::Random::Range(idleMinTime, idleMaxTime);
}

bool WalkMan::WalkOn() {
  std::vector<Dot> roads;
  for (const Dot& d : CurrentDot.GetDotAround(1, false))
    if (MapManager::IsRoad(d)) roads.push_back(d);
  // State and clock are left as they are, so the caller decides what a walker without a road does.
  if (roads.empty()) return false;
  NextDot = roads[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(roads.size())))];
  StartWalk(WalkerPosition(NextDot));
  return true;
}

void WalkMan::OnIdle() {
  if (timer <= idleTime) return;
  // When no road is found, timer stays past idleTime and the search repeats every frame until a
  // road appears.
  WalkOn();
}

void WalkMan::OnFinishWalk() {
  ActorAnimator::OnFinishWalk();
  // This must come before WalkOn, which looks for roads around CurrentDot.
  CurrentDot = NextDot;
  ++walkCount;
  // OnIdle started the first step, so arrivals one to six each start another and the seventh ends
  // the walk. A missing road ends it early.
  if (walkCount < kSteps && WalkOn()) return;
  walkCount = 0;
  ChangeState(ActorState::idle);
  idleTime = engine::Random::Range(idleMinTime, idleMaxTime);
}
