/*
 * Drives a small animal through a repeating list of states with a countdown timer. Update lowers
 * the timer and calls NextState when it runs out; NextState sets the animation trigger and either
 * a new time or a move whose arrival calls NextState again. A tap interrupts this through OnClick
 * and Run. Start must have run first, because it finds the animator and sound source and records
 * the origin that walks are measured from.
 */
#include "economy/actors/Chiken.h"

#include <nlohmann/json.hpp>

#include "core/ui/UiBind.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "map/background/MapProp.h"

const char* ChikenStateName(ChikenState s) {
  switch (s) {
    case ChikenState::walk: return "walk";
    case ChikenState::sleep: return "sleep";
    case ChikenState::eat: return "eat";
    case ChikenState::run: return "run";
  }
  return "walk";
}

void Chiken::Configure(const nlohmann::json& s) {
  uibind::Read(s, "onAI", onAI);
  uibind::Read(s, "canGoEverywhere", canGoEverywhere);
  uibind::Read(s, "awakeTargetGo", awakeTargetName_);
  uibind::Read(s, "clickAudio", clickAudio);
  uibind::Read(s, "walkRange", data.walkRange);
  uibind::Read(s, "charactor", data.charactor);
  uibind::Read(s, "eatTime", data.eatTime);
  uibind::Read(s, "sleepTime", data.sleepTime);
  std::vector<std::string> names;
  uibind::Read(s, "states", names);
  // A missing or empty list keeps the default states. Names that match no state are dropped, so a
  // list of unknown names leaves no states and NextState then does nothing.
  if (!names.empty()) {
    data.states.clear();
    for (const std::string& n : names) {
      if (n == "walk") data.states.push_back(ChikenState::walk);
      else if (n == "sleep") data.states.push_back(ChikenState::sleep);
      else if (n == "eat") data.states.push_back(ChikenState::eat);
      else if (n == "run") data.states.push_back(ChikenState::run);
    }
  }
}

PropMove* Chiken::mover() {
  // Looked up on first use and kept, so the settings of a PropMove already on the object win over
  // a newly added one.
  if (!mover_) mover_ = gameObject()->GetComponent<PropMove>();
  if (!mover_) mover_ = gameObject()->AddComponent<PropMove>();
  return mover_;
}

void Chiken::Start() {
  animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  efm = gameObject()->GetComponent<engine::AudioSource>();
  if (!awakeTargetGo && !awakeTargetName_.empty()) awakeTargetGo = engine::World::Find(awakeTargetName_);
  originPos = gameObject()->position();
  originLocal_ = gameObject()->localPosition;
  if (engine::GameObject* target = awakeTargetGo.get()) {
    originPos = target->position();
    // Under a parent the local origin is shifted by the world distance to the target; without a
    // parent, local and world positions are the same, so the target's position is taken as it is.
    originLocal_ = gameObject()->parent() ? originLocal_ + (originPos - gameObject()->position()) : originPos;
    Run(originPos);
  }
}

void Chiken::Trigger(ChikenState s) {
  _State = s;
  if (animator) animator->SetTrigger(ChikenStateName(s));
}

engine::Vec3 Chiken::Origin() {
  engine::GameObject* parent = gameObject()->parent();
  if (!parent) return originPos;
  const engine::Vec3 at = parent->position();
  const engine::Vec3 scale = parent->lossyScale();
  // Rebuilt from the parent on each call so that the origin follows it. With the parent at x 10,
  // scale 2 and a local x of 3, the origin is 10 + 3 * 2 = 16. Depth is added unscaled.
  originPos = {at.x + originLocal_.x * scale.x, at.y + originLocal_.y * scale.y, at.z + originLocal_.z};
  return originPos;
}

engine::Vec3 Chiken::Around(engine::Vec3 from) const {
  const float r = data.walkRange;
  // The offset is drawn per axis, so targets fill a square: a range of 2 gives up to 2 units
  // either way in x and in y. Depth is kept.
  return {from.x + engine::Random::Range(-r, r), from.y + engine::Random::Range(-r, r), from.z};
}

void Chiken::NextState() {
  if (data.states.empty()) return;
  // With three states the index runs 0, 1, then 2 + 1 >= 3 wraps it to 0, so the third is skipped.
  // A list of one state still plays, since its index goes back to 0 each time.
  if (currentState + 1 >= static_cast<int>(data.states.size())) currentState = 0;
  const ChikenState s = data.states[static_cast<std::size_t>(currentState)];
  Trigger(s);
  switch (s) {
    case ChikenState::eat: timer = static_cast<float>(data.eatTime); break;
    case ChikenState::sleep: timer = static_cast<float>(data.sleepTime); break;
    case ChikenState::walk:
      // A walk ends on arrival or when its 5 seconds run out, whichever calls NextState first.
      mover()->Move(Around(canGoEverywhere ? gameObject()->position() : Origin()), [this] { NextState(); });
      timer = 5;
      break;
    case ChikenState::run: break;
  }
  ++currentState;
}

void Chiken::Run(engine::Vec3 target) {
  // The timer is left as it was, so the clock may start the next state before the run arrives.
  Trigger(ChikenState::run);
  mover()->Move(target, [this] { NextState(); });
}

void Chiken::OnClick() {
  if (efm && !clickAudio.empty() && !efm->isPlaying()) {
    efm->SetClip(clickAudio);
    efm->Play();
  }
  Run(Around(gameObject()->position()));
}

void Chiken::Update() {
  // A tap on the hen itself (on its picture, about a tile's fifth across).
  if (engine::Input::GetMouseButtonUp(0)) {
    if (engine::Camera* cam = engine::Camera::main()) {
      const engine::Vec2 m = engine::Input::mousePosition();
      const engine::Vec3 w = cam->ScreenToWorldPoint({m.x, m.y, 0});
      const engine::Vec3 at = gameObject()->position();
      // The tap circle is centred one radius above the object's position: with the object at y 0
      // it spans y 0 to 1.2.
      if ((engine::Vec2{w.x - at.x, w.y - at.y - kTapRadius}).Length() < kTapRadius) OnClick();
    }
  }
  // This stops the clock only. Taps are handled above it, and the arrival of a run still calls
  // NextState.
  if (!onAI) return;
  timer -= engine::Time::deltaTime;
  if (timer <= 0) NextState();
}
