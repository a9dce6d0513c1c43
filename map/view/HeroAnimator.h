#pragma once
// The animation driver of a unit's sprites (troops and wagons): fires the trigger named after
// the unit's state on each of its animation controllers, and turns them to face left or right.
//
// Template settings ({"type": "HeroAnimator", ...}): "animators": names (or paths) of the
// descendants whose Animator this driver plays. Without the setting nothing is animated.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/state/SoilderState.h"
#include "engine/Object.h"

namespace engine {
class Animator;
}

class HeroAnimator : public engine::Behaviour {
 public:
  // The unit's animation controllers; empty when the template gives none.
  std::vector<engine::Animator*> animators;

  // Fires the trigger named after s on every controller (developer log when there are none).
  void Play(SoilderState s);
  // +1 faces right (the pictures' own way), -1 shows the mirror image; other values do nothing.
  void SetDir(int dir);
  // The side faced now: +1 or -1.
  int Dir() const { return dir_; }

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void Bind();

 private:
  std::vector<std::string> names_;
  bool bound_ = false;
  int dir_ = 1;
};
