/*
 * Takes the tribe name for a new game and hands over to the loading screen. Refrsh stores the
 * scenario and slot and rebinds the buttons; Sure checks the name, prepares the state and passes
 * it to Util::LoadGap in an action that calls NewGame::Begin. Until that point nothing has touched
 * the running game, so each refusal simply leaves the panel open for another try.
 */
#include "flow/drama/LoginPanel.h"

#include <nlohmann/json.hpp>

#include "core/rules/DramaConfig.h"
#include "core/services/Util.h"
#include "core/state/PlayerData.h"
#include "core/ui/UIManager.h"
#include "engine/platform/PlatformKits.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Utf8.h"
#include "flow/FlowUi.h"
#include "flow/drama/NewGame.h"
#include "flow/start/DramaMapDetail.h"

namespace {
const char* const kFields[4] = {"anim", "sure", "exit", "ipf"};
}  // namespace

void LoginPanel::Configure(const nlohmann::json& s) {
  for (int i = 0; i < 4; ++i) flowui::Read(s, kFields[i], names_[i]);
}

void LoginPanel::Awake() { Bind(); }

void LoginPanel::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  anim = flowui::Component<engine::TweenAnimation>(root, names_[0]);
  sure = flowui::Component<engine::Button>(root, names_[1]);
  exit = flowui::Component<engine::Button>(root, names_[2]);
  ipf = flowui::Component<engine::InputField>(root, names_[3]);
}

void LoginPanel::Refrsh(const std::shared_ptr<const KivaConfigReader::DramaConfig>& drama, int index) {
  Bind();
  saveDotIndex = index;
  // The panel may have been hidden by Exit, so each opening shows it again and replays its
  // animation from the start.
  gameObject()->SetActive(true);
  data = drama;
  if (anim) anim->Restart();
  if (sure) {
    sure->onClick.RemoveAllListeners();
    sure->onClick.AddListener([this] { Sure(); });
  }
  if (exit) {
    exit->onClick.RemoveAllListeners();
    exit->onClick.AddListener([this] { Exit(); });
  }
  engine::Platform::RewardedVideo().Load();
}

void LoginPanel::Sure() {
  const std::string name = ipf ? ipf->text() : std::string();
  if (name.empty()) {
    UIManager::ShowSystemPop("请输入您的部落名字");
    return;
  }
  // The limit counts UTF-16 units, not bytes: six common Chinese characters are 18 bytes in UTF-8
  // but 6 units and pass, while a seventh is refused. A character outside the basic plane, such as
  // most emoji, counts as two.
  if (engine::utf8::Utf16Length(name) > kMaxNameLength) {
    UIManager::ShowSystemPop("名字请控制在6个内哦");
    return;
  }
  if (!data) return;
  // The state is built now, so that a scenario file that cannot be read is refused here,
  // before the loading screen; the screen's action only installs and saves it.
  auto state = NewGame::Prepare(data->DramaId, saveDotIndex);
  if (!state) {
    UIManager::ShowSystemPop(DramaMapDetail::kBadDramaMessage);
    return;
  }
  // The action runs later, after the loading screen's intro, so it captures copies and not this
  // panel. The shared pointer keeps the scenario row alive until then; it was checked for null
  // above.
  const auto row = data;
  const int slot = saveDotIndex;
  Util::LoadGap("map", [state, row, slot, name] { NewGame::Begin(state, *row, slot, name); });
}

void LoginPanel::Exit() { gameObject()->SetActive(false); }
