#pragma once
// Two picture tests: a sprite drawn at random from a list (again on P), and a lightning bolt
// from this object to a target for three seconds on Q.
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class LightningBolt;
}

class TestRandomTree : public engine::Behaviour {
 public:
  std::vector<std::string> imgs;
  void Configure(const nlohmann::json& settings) override;
  void Start() override;
  void Update() override;
  void Pick();
};

class TestUseLight : public engine::Behaviour {
 public:
  engine::LightningBolt* fbx = nullptr;
  engine::GameObject* target = nullptr;
  void Configure(const nlohmann::json& settings) override;
  // The bolt and the target are found by name once the scene stands.
  void Start() override;
  void Update() override;
  void Go();
  void Hide();

 private:
  std::string fbxName_ = "fbx", targetName_ = "target";
};
