#pragma once
// The start scene's hidden developer button: its 51st tap since the last unlock marks the
// first two main scenarios finished, which unlocks every scenario that waits for them. The
// counter is not saved.
//
// Template settings ({"type": "StartChestingBtn", "btn": "."}): the button's object.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {
class Button;
}

class StartChestingBtn : public engine::Behaviour {
 public:
  engine::Button* btn = nullptr;
  int time = 0;

  void Click();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  // Whenever it is shown its listeners are replaced by Click.
  void OnEnable() override;

 private:
  std::string btnName_ = ".";
};
