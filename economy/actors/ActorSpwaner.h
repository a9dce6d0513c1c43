#pragma once
// The road walker key: each press of L puts a walker on a random road tile of the focused
// totem's area, reusing a walker that was put away before. Nothing happens without roads there.
//
// Template settings ({"type": "ActorSpwaner", "actorGo": "building2d/actors/walkMan"}).
#include <string>
#include <vector>

#include "core/grid/Dot.h"
#include "engine/Object.h"

class WalkMan;

class ActorSpwaner : public engine::Behaviour {
 public:
  static constexpr const char* kKey = "l";
  std::vector<engine::ObjectRef> _pool;
  std::string actorGo = "building2d/actors/walkMan";

  // The road tiles inside the focused totem's area, in road order.
  static std::vector<Dot> RoadsOfFocusedTotem();
  // One walker on a random road of the focused totem; none without roads.
  WalkMan* Spawn();
  void Update() override;
  void Configure(const nlohmann::json& settings) override;
};
