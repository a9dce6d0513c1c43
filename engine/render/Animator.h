#pragma once
// The animation state of a unit or actor sprite. Views fire triggers named after their states
// ("Idle", "Moving", "Attack", "walk", "dance", ...) and the animator picks the pictures of the
// state it is in for a SpriteRenderer.
//
// - A trigger follows the first transition for it from the current state (or from any state);
//   without one, a trigger named like a state enters that state; otherwise it is dropped (not
//   kept for later).
// - SetBool follows the first transition on that flag whose value now matches.
// - Play enters a state directly. Entering a state (also the one it is in) restarts its
//   pictures and tells the listeners.
// - An animator without states accepts any trigger or Play as the state's name, so views work
//   before their art exists (the listeners and currentState still tell what they asked).
//
// Template settings ({"type": "Animator", ...}):
//   "states": [ {"name": "Idle", "frames": ["Art/units/a_idle0", ...], "fps": 8,
//                "loop": true, "next": "Idle"}, ... ]  ("next": where a non-looping state
//              goes when its pictures are done; a "sprite" string may stand for one frame).
//              An object {"Idle": {...}, ...} is accepted too (its states then come in name
//              order, so give "default").
//   "default": the state entered on wake (default: the first state of the list)
//   "transitions": [ {"from": "Idle" or "*", "trigger": "Attack", "to": "Attack"},
//                    {"from": "*", "bool": "walking", "value": true, "to": "Walk"} ]
//   "renderer": name or path of the descendant whose SpriteRenderer shows the pictures
//              (default: the one on this object)
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class SpriteRenderer;

class Animator : public Behaviour {
 public:
  struct State {
    std::string name;
    std::vector<std::string> frames;
    float fps = 8;
    bool loop = true;
    std::string next;
  };
  struct Transition {
    std::string from = "*";
    std::string trigger;
    std::string flag;
    bool value = true;
    std::string to;
  };
  using Listener = std::function<void(const std::string& state)>;

  std::vector<State> states;
  std::vector<Transition> transitions;
  std::string defaultState;
  std::string rendererName;

  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void Play(const std::string& state);
  const std::string& currentState() const { return current_; }
  float stateTime() const { return time_; }
  // The picture shown now (empty when the state has none).
  std::string currentFrame() const;
  bool HasState(const std::string& name) const;

  int AddListener(Listener listener);
  void RemoveListener(int id);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void Update() override;

 private:
  const State* find(const std::string& name) const;
  void enter(const std::string& name);
  void showFrame();
  SpriteRenderer* renderer() const;

  std::string current_;
  float time_ = 0;
  std::map<std::string, bool> flags_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 1;
  ObjectRef rendererObject_;
};

}  // namespace engine
