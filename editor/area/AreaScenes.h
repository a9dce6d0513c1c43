#pragma once
// The first map editor's developer scenes: "area" (the area's buildings, the catalogue and the
// placement preview) and "layers" (the six layer tools, one at a time, on the same area
// number). `kiva --dev-scene area|layers --area N` opens them.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {
class Toggle;
}

namespace areascene {

// The components under their class names; once at start-up, again does no harm.
void RegisterAreaComponents();
// Registers the developer scenes "area" and "layers".
void RegisterAreaScenes();
// Builds a scene's objects in an empty world (the registered scenes do this); `area` < 0
// keeps the templates' area number. Returns the scene's root object.
engine::GameObject* BuildAreaScene(int area);
engine::GameObject* BuildLayersScene(int area);

}  // namespace areascene

// The layers scene's switch: toggle i shows tool object i and hides the others, so one tool
// answers the mouse at a time.
//
// Template settings ({"type": "AreaLayerSwitch", ...}): "toggles" and "tools" (names, in pairs).
class AreaLayerSwitch : public engine::Behaviour {
 public:
  std::vector<engine::Toggle*> toggles;
  std::vector<engine::GameObject*> tools;

  // Shows tool `index` and hides the others.
  void Show(std::size_t index);
  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  std::vector<std::string> toggleNames_, toolNames_;
};
