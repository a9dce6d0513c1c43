/*
 * Runs a small state machine that picks a picture name by time and writes it to a SpriteRenderer.
 * Triggers, flags, Play and the end of a non-looping state all lead to enter, which restarts the
 * clock, shows the first picture and tells the listeners. Update moves the clock on and shows the
 * current picture. Configure fills the states and transitions that Awake and the later calls read.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/DevLog.h"
#include "engine/Time.h"
#include "engine/render/JsonSettings.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// An empty source, "*" and "any" all match whatever state is current, so a state called "any"
// can't be singled out as a source.
bool fromMatches(const std::string& from, const std::string& current) {
  return from.empty() || from == "*" || from == "any" || from == current;
}

// A plain string makes a state with one picture, and any other non-object a state with none. A
// "sprite" is added after the "frames" when both are given.
Animator::State readState(const std::string& name, const nlohmann::json& j) {
  Animator::State st;
  st.name = name;
  if (j.is_string()) {
    st.frames.push_back(j.get<std::string>());
    return st;
  }
  if (!j.is_object()) return st;
  if (auto it = j.find("frames"); it != j.end() && it->is_array())
    for (const auto& f : *it)
      if (f.is_string()) st.frames.push_back(f.get<std::string>());
  if (auto it = j.find("sprite"); it != j.end() && it->is_string()) st.frames.push_back(it->get<std::string>());
  st.fps = settings::Float(j, "fps", st.fps);
  st.loop = settings::Bool(j, "loop", st.loop);
  st.next = settings::String(j, "next", st.next);
  return st;
}

}  // namespace

void Animator::Configure(const nlohmann::json& s) {
  if (auto it = s.find("states"); it != s.end()) {
    // The old list goes only when the key is present, so settings without "states" keep what was
    // there. Entries of an array without a string name are skipped.
    states.clear();
    if (it->is_array()) {
      for (const auto& j : *it)
        if (j.is_object() && j.contains("name") && j["name"].is_string())
          states.push_back(readState(j["name"].get<std::string>(), j));
    } else if (it->is_object()) {
      for (const auto& [name, j] : it->items()) states.push_back(readState(name, j));
    }
  }
  if (auto it = s.find("transitions"); it != s.end() && it->is_array()) {
    transitions.clear();
    for (const auto& j : *it) {
      if (!j.is_object()) continue;
      Transition t;
      t.from = settings::String(j, "from", "*");
      t.trigger = settings::String(j, "trigger", "");
      t.flag = settings::String(j, "bool", "");
      t.value = settings::Bool(j, "value", true);
      t.to = settings::String(j, "to", "");
      // A transition without a target is dropped here.
      if (!t.to.empty()) transitions.push_back(t);
    }
  }
  defaultState = settings::String(s, "default", defaultState);
  rendererName = settings::String(s, "renderer", rendererName);
}

void Animator::Awake() {
  GameObject* target = rendererName.empty() ? gameObject() : gameObject()->Find(rendererName);
  if (!target) DevLog::Error("animator picture object not found: " + rendererName);
  rendererObject_ = ObjectRef(target);
  // A state may have been entered before waking, when the picture object wasn't resolved yet. Its
  // picture is shown now, without restarting the state or telling the listeners a second time.
  if (!current_.empty()) {
    showFrame();
    return;
  }
  std::string first = defaultState;
  if (first.empty() && !states.empty()) first = states.front().name;
  if (!first.empty()) enter(first);
}

const Animator::State* Animator::find(const std::string& name) const {
  for (const State& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animator::HasState(const std::string& name) const { return states.empty() || find(name); }

SpriteRenderer* Animator::renderer() const {
  GameObject* o = rendererObject_.get();
  return o ? o->GetComponent<SpriteRenderer>() : nullptr;
}

std::string Animator::currentFrame() const {
  const State* st = find(current_);
  if (!st || st->frames.empty()) return {};
  const long count = static_cast<long>(st->frames.size());
  // With 3 frames at 8 fps and time 0.5, the raw index is 4: a looping state shows 4 % 3 = 1, a
  // non-looping one stays on its last, 2. The max below keeps a negative index, as from a negative
  // fps, at 0.
  long index = static_cast<long>(std::floor(time_ * st->fps));
  index = st->loop ? index % count : std::min(index, count - 1);
  return st->frames[static_cast<size_t>(std::max(0L, index))];
}

void Animator::showFrame() {
  std::string frame = currentFrame();
  // A state without pictures leaves the previous one on the renderer.
  if (frame.empty()) return;
  if (SpriteRenderer* r = renderer(); r && r->sprite != frame) r->sprite = std::move(frame);
}

// State, clock and picture are set before the listeners run, so they see the new state and may
// enter another. A listener removed during the round is still called in it, since the round uses a
// copy.
void Animator::enter(const std::string& name) {
  current_ = name;
  time_ = 0;
  showFrame();
  const auto list = listeners_;  // a listener may add or remove listeners
  for (const auto& [id, call] : list)
    if (call) call(name);
}

void Animator::Play(const std::string& state) {
  if (!HasState(state)) {
    DevLog::Error("animator has no state " + state + " on " + gameObject()->Path());
    return;
  }
  enter(state);
}

void Animator::SetTrigger(const std::string& name) {
  for (const Transition& t : transitions)
    if (t.trigger == name && fromMatches(t.from, current_)) {
      // The first matching transition ends the search even if its target doesn't exist; the
      // trigger then does nothing.
      if (HasState(t.to)) enter(t.to);
      return;
    }
  if (HasState(name)) enter(name);
}

// The t.to != current_ test lets views set the same flag every frame without restarting the state
// it leads to. Flags act only during this call: entering a state later doesn't look at stored
// flags again.
void Animator::SetBool(const std::string& name, bool value) {
  flags_[name] = value;
  for (const Transition& t : transitions)
    if (t.flag == name && t.value == value && fromMatches(t.from, current_) && t.to != current_) {
      if (HasState(t.to)) enter(t.to);
      return;
    }
}

bool Animator::GetBool(const std::string& name) const {
  auto it = flags_.find(name);
  return it != flags_.end() && it->second;
}

int Animator::AddListener(Listener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  // Ids start at 1 and are not reused after removal, so an old id can't remove a newer listener.
  return nextListener_++;
}

void Animator::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Animator::Update() {
  if (current_.empty()) return;
  time_ += Time::deltaTime;
  const State* st = find(current_);
  // Four frames at 8 fps last 0.5 s, then "next" is entered with the clock at 0, dropping any time
  // left over. The fps > 0 test guards the division; without a positive fps the state never moves
  // on by itself.
  if (st && !st->loop && !st->next.empty() && st->fps > 0 &&
      time_ >= static_cast<float>(st->frames.size()) / st->fps) {
    enter(st->next);
    return;
  }
  showFrame();
}

}  // namespace engine
