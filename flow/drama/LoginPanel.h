#pragma once
// The tribe-name entry before a new game. A name of one to six characters (UTF-16 units)
// starts the loading screen, whose action builds the game from the scenario and saves the slot.
//
// Template settings ({"type": "LoginPanel", ...}): names of the parts, each defaulting to the
// field's name: "anim" (the object carrying its animation), "sure", "exit", "ipf".
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {
class Button;
class InputField;
class TweenAnimation;
}  // namespace engine
namespace KivaConfigReader {
class DramaConfig;
}

class LoginPanel : public engine::Behaviour {
 public:
  engine::TweenAnimation* anim = nullptr;
  engine::Button* sure = nullptr;
  engine::Button* exit = nullptr;
  engine::InputField* ipf = nullptr;
  int saveDotIndex = 0;
  std::shared_ptr<const KivaConfigReader::DramaConfig> data;

  // Opens for the scenario and slot; the input keeps what it held. Asks the ad kit to preload.
  void Refrsh(const std::shared_ptr<const KivaConfigReader::DramaConfig>& drama, int index);
  // Checks the name and starts the new game.
  void Sure();
  void Exit();

  // Longest tribe name, in UTF-16 code units.
  static constexpr int kMaxNameLength = 6;

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
  std::string names_[4] = {"anim", "sure", "exit", "ipf"};
};
