#pragma once
// The box of the four save slots on the second start screen.
//
// Template settings ({"type": "SavesBox", ...}): names of the four slot items "s1".."s4" and of
// the object carrying the box's animation "anim" ("." the box itself).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {
class TweenAnimation;
}
class SavesBoxItem;

class SavesBox : public engine::Behaviour {
 public:
  SavesBoxItem* s1 = nullptr;
  SavesBoxItem* s2 = nullptr;
  SavesBoxItem* s3 = nullptr;
  SavesBoxItem* s4 = nullptr;
  engine::TweenAnimation* anim = nullptr;

  // Shows the box and refreshes it.
  void Open();
  // Restarts the box's animation and refreshes the slots with "kiva_1" to "kiva_4".
  void Refresh();
  // Rewinds the animation and hides the box.
  void Close();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
  std::string names_[5] = {"s1", "s2", "s3", "s4", "anim"};
};
