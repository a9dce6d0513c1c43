/*
 * Keeps one countdown overlay on screen while the rewarded-video kit is playing, polling the kit
 * in Awake and again on every Update, and destroys its own object once playback has stopped.
 */
#include "core/ui/AdOverlay.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/ui/UIManager.h"
#include "engine/World.h"
#include "engine/platform/PlatformKits.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kTemplate = "PanelPrefabs/AdOverlay";
}

void AdOverlay::Show() {
  // Roots already marked destroyed are skipped, so an overlay on its way out does not block a new
  // one.
  for (engine::GameObject* root : engine::World::Roots())
    if (!root->destroyed() && root->GetComponent<AdOverlay>()) return;
  UIManager::CreateScreen(kTemplate);
}

void AdOverlay::Configure(const nlohmann::json& s) {
  if (auto it = s.find("txt"); it != s.end() && it->is_string()) txtName_ = it->get<std::string>();
}

void AdOverlay::Awake() {
  if (engine::GameObject* t = gameObject()->Find(txtName_)) txt = t->GetComponent<engine::Text>();
  Refresh();
}

void AdOverlay::Update() { Refresh(); }

void AdOverlay::Refresh() {
  const engine::RewardedVideoKit& ads = engine::Platform::RewardedVideo();
  if (!ads.playing()) {
    engine::World::Destroy(gameObject());
    return;
  }
  // Rounds up: 4.2 seconds left reads "AD 5".
  if (txt) txt->text = "AD " + std::to_string(static_cast<int>(std::ceil(ads.secondsLeft())));
}
