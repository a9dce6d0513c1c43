/*
 * Counts taps on a hidden button and, past the limit, unlocks scenarios and shows a title.
 * OnEnable binds the button and Click keeps the count.
 */
#include "flow/drama/StartChestingBtn.h"

#include <nlohmann/json.hpp>

#include "core/services/Util.h"
#include "engine/ui/Button.h"
#include "flow/FlowUi.h"
#include "flow/user/UserManager.h"

namespace {
// Taps needed: the one after this many unlocks.
constexpr int kTaps = 50;
}  // namespace

void StartChestingBtn::Configure(const nlohmann::json& s) { flowui::Read(s, "btn", btnName_); }

void StartChestingBtn::Awake() {
  // OnEnable calls this again, so a button already found is kept.
  if (!btn) btn = flowui::Component<engine::Button>(gameObject(), btnName_);
}

void StartChestingBtn::OnEnable() {
  Awake();
  if (!btn) return;
  btn->onClick.RemoveAllListeners();
  btn->onClick.AddListener([this] { Click(); });
}

void StartChestingBtn::Click() {
  time += 1;
  // Taps 1 to 50 end here; tap 51 goes on and resets the count, so the next unlock takes another
  // 51.
  if (time <= kTaps) return;
  time = 0;
  UserManager::UnlockDrama("drama001");
  UserManager::UnlockDrama("drama002");
  Util::TitlePop("unlock all dramas");
}
