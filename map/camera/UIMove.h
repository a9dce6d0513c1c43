#pragma once
// Floats its element upward at a steady speed, whatever the game's time scale.
//
// Template settings ({"type": "UIMove", ...}): "speed" (5 units per second).
#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

class UIMove : public engine::Behaviour {
 public:
  float speed = 5;
  void Update() override;
  void Configure(const nlohmann::json& settings) override;
};
