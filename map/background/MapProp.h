#pragma once
// Decorations of building views: a prop that picks one of its pictures at random when it is
// made, and a walking decoration (the farm animals) that goes to a target and then calls back.
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

class MapProp : public engine::Behaviour {
 public:
  std::vector<std::string> pics;

  // Its renderer gets one of `pics`, drawn uniformly at random.
  void Awake() override;
  void Configure(const nlohmann::json& settings) override;
};

class PropMove : public engine::Behaviour {
 public:
  // World units per frame at time scale 1.
  float speed = 5;
  // The target; zero means none.
  engine::Vec3 endPos{0, 0, 0};
  std::function<void()> callback;

  // Goes to `target`; `onFilish` runs once on arrival.
  void Move(engine::Vec3 target, std::function<void()> onFilish);
  void Update() override;
  void Configure(const nlohmann::json& settings) override;
};
