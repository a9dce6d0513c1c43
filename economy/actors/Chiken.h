#pragma once
// The decorative chicken: it runs on creation (to a target object when one is named), then
// goes through its list of states on its own clock; a tap makes it cluck and run. Its list's
// last state is never played (the step wraps before it, intended).
//
// Template settings ({"type": "Chiken", ...}): "onAI" (default true), "canGoEverywhere",
// "awakeTargetGo" (an object's name in the scene), "clickAudio" (a clip), "eatTime",
// "sleepTime" (whole seconds), "walkRange", "states": ["walk", "eat", ...], "charactor".
// The object carries a PropMove (added when missing) and optionally an Animator and an
// AudioSource.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

class PropMove;
namespace engine {
class Animator;
class AudioSource;
}

enum class ChikenState : int { walk = 0, sleep = 1, eat = 2, run = 3 };

const char* ChikenStateName(ChikenState s);

struct ChikenData {
  int eatTime = 5;
  int sleepTime = 5;
  float walkRange = 2;
  std::vector<ChikenState> states{ChikenState::walk, ChikenState::eat, ChikenState::sleep};
  // Not read.
  std::string charactor;
};

class Chiken : public engine::Behaviour {
 public:
  // World units around the middle of its picture that count as a tap on it.
  static constexpr float kTapRadius = 0.6f;
  bool onAI = true;
  bool canGoEverywhere = false;
  engine::ObjectRef awakeTargetGo;
  engine::Animator* animator = nullptr;
  engine::Vec3 originPos{};
  ChikenData data;
  engine::AudioSource* efm = nullptr;
  std::string clickAudio;
  ChikenState _State = ChikenState::walk;
  float timer = 5;
  int currentState = 0;

  // Starts the next state of the list.
  void NextState();
  // Runs to `target`; on arrival the next state starts.
  void Run(engine::Vec3 target);
  // A tap: the cluck (unless it is still sounding) and a run nearby.
  void OnClick();

  void Configure(const nlohmann::json& settings) override;
  void Start() override;
  void Update() override;

 private:
  void Trigger(ChikenState s);
  engine::Vec3 Around(engine::Vec3 from) const;
  // Where it was made, followed when its parent moves (a hen on a pooled building view).
  engine::Vec3 Origin();
  engine::Vec3 originLocal_{};
  PropMove* mover();
  PropMove* mover_ = nullptr;
  std::string awakeTargetName_;
};
