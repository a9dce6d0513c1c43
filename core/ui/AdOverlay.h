#pragma once
// Covers the screen while the local rewarded-video stand-in "plays" an ad, with the seconds
// left, and goes when the ad is over. A store build's ad kit draws its own screen instead.
//
// Template "PanelPrefabs/AdOverlay" ({"type": "AdOverlay", "txt": "txt"}).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {
class Text;
}

class AdOverlay : public engine::Behaviour {
 public:
  engine::Text* txt = nullptr;

  // Shows the overlay (one at a time) while the ad kit plays.
  static void Show();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void Update() override;

 private:
  void Refresh();
  std::string txtName_ = "txt";
};
