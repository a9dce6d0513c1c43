#pragma once
// The seasonal ground under a building: one picture per season on the object's SpriteRenderer.
//
// Template settings ({"type": "BuildingItemBg", "spring": path, "summer": ..., "autumn": ...,
// "winter": ...}).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

class BuildingItemBg : public engine::Behaviour {
 public:
  std::string spring, summer, autumn, winter;

  // The calendar's season number chooses: 1 spring, 2 summer, 3 autumn, 4 winter; any other
  // value keeps the picture.
  void Refresh();

  void Configure(const nlohmann::json& settings) override;
};
