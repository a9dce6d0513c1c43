/*
 * Configure collects names, Bind resolves them once to animators, and Play and SetDir then act on
 * all of those found.
 */
#include "map/view/HeroAnimator.h"

#include <nlohmann/json.hpp>

#include "core/services/DevelopHelper.h"
#include "engine/render/Animator.h"

void HeroAnimator::Configure(const nlohmann::json& settings) {
  Behaviour::Configure(settings);
  if (auto it = settings.find("animators"); it != settings.end() && it->is_array()) {
    names_.clear();
    for (const auto& n : *it)
      if (n.is_string()) names_.push_back(n.get<std::string>());
  }
}

void HeroAnimator::Awake() { Bind(); }

void HeroAnimator::Bind() {
  // Names configured after a successful bind are not resolved, so Configure has to come first.
  // Without a game object the flag stays unset and a later call can try again.
  if (bound_ || !gameObject()) return;
  bound_ = true;
  for (const std::string& name : names_) {
    engine::GameObject* go = gameObject()->Find(name);
    // A name with no object or no Animator is skipped.
    if (auto* a = go ? go->GetComponent<engine::Animator>() : nullptr) animators.push_back(a);
  }
}

void HeroAnimator::Play(SoilderState s) {
  Bind();
  if (animators.empty()) {
    DevelopHelper::Log("HeroAnimator: no animation controllers on " + (gameObject() ? gameObject()->name : std::string()));
    return;
  }
  const std::string trigger = SoilderStateName(s);
  for (engine::Animator* a : animators)
    if (a) a->SetTrigger(trigger);
}

void HeroAnimator::SetDir(int dir) {
  if (dir != 1 && dir != -1) return;
  Bind();
  dir_ = dir;
  // Mirroring is set on the animators' own objects, not on the unit's root.
  for (engine::Animator* a : animators)
    if (a && a->gameObject()) a->gameObject()->mirror = dir == -1;
}
