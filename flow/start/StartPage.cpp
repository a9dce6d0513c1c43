/*
 * Runs the first start screen, from the title animation to the second panel. Start() loads the
 * user file, starts the music, opens the page and only then starts the store kits, whose answer
 * leads on to the advertising and database services. The start button is gated by IsAllowedStart,
 * which mirrors the consent switch of the user data. The consent toggle changes both in memory,
 * and a successful OnStart() writes them out.
 */
#include "flow/start/StartPage.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "core/services/SoundManager.h"
#include "core/ui/UIManager.h"
#include "engine/DevLog.h"
#include "engine/platform/PlatformKits.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "flow/FlowUi.h"
#include "flow/platform/KuaiBaoAddictSDK.h"
#include "flow/platform/PlatformSetting.h"
#include "flow/platform/TapAddictionSDK.h"
#include "flow/platform/TapDBManager.h"
#include "flow/start/StartPageSecondPanel.h"
#include "flow/user/UserManager.h"

namespace {
// The order must match names_ and the indexes in Bind(); position 4 is the start button.
const char* const kFields[10] = {"qsPanel", "qsCloseBtn", "qsBtn", "secondPanel", "startBtn",
                                 "logo", "startAnim", "userPrivateTgl", "userPrivateBtn", "userPrivateGo"};
}  // namespace

void StartPage::Configure(const nlohmann::json& s) {
  for (int i = 0; i < 10; ++i) flowui::Read(s, kFields[i], names_[i]);
}

void StartPage::Awake() { Bind(); }

void StartPage::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  qsPanel = flowui::Object(root, names_[0]);
  qsCloseBtn_ = flowui::Component<engine::Button>(root, names_[1]);
  qsBtn_ = flowui::Component<engine::Button>(root, names_[2]);
  secondPanel = flowui::Component<StartPageSecondPanel>(root, names_[3]);
  startBtn = flowui::Component<engine::Button>(root, names_[4]);
  logo = flowui::Component<engine::TweenAnimation>(root, names_[5]);
  startAnim = flowui::Component<engine::TweenAnimation>(root, names_[6]);
  userPrivateTgl = flowui::Component<engine::Toggle>(root, names_[7]);
  userPrivateBtn = flowui::Component<engine::Button>(root, names_[8]);
  userPrivateGo = flowui::Object(root, names_[9]);
  // The back pointer is set while binding, before OnStart() can open the second panel.
  if (secondPanel) secondPanel->startPage = this;
  // These two listeners are added once, under the bound_ guard. Those set in Open() are removed
  // first, because Open() can run again on the same page.
  if (qsBtn_) qsBtn_->onClick.AddListener([this] { OpenQuestion(); });
  if (qsCloseBtn_) qsCloseBtn_->onClick.AddListener([this] { flowui::Show(qsPanel.get(), false); });
}

void StartPage::Start() {
  // The user file first: the music switch and the consent toggle read it.
  UserManager::Active();
  if (SoundManager::Instance) SoundManager::Instance->PlayBgm();
  Open();
  StartKits();
}

void StartPage::StartKits() {
  // A page without the setting component counts as the special package.
  const auto* setting = GetComponent<PlatformSetting>();
  const PlatformPackage platform = setting ? setting->Platform : PlatformPackage::special;
  // A kit may answer after the start scene has gone, so the continuation keeps no page.
  auto goOn = [platform] { StartPage::StartServices(platform); };
  try {
    switch (platform) {
      case PlatformPackage::taptap:
        TapAddictionSDK::Init(goOn);
        // Returning matters: the kit's continuation starts the services, and falling through would
        // start them a second time.
        return;
      case PlatformPackage::kuaibao:
        KuaiBaoAddictSDK::Init(goOn);
        return;
      default:
        break;
    }
  } catch (const std::exception& e) {
    // A kit that throws must not stop the game, so the error is logged and control falls through
    // to the direct start, as it does for packages without a kit.
    engine::DevLog::Error(std::string("a store kit failed to start: ") + e.what());
  } catch (...) {
    engine::DevLog::Error("a store kit failed to start");
  }
  OnSuccesedAddction();
}

void StartPage::OnSuccesedAddction() {
  const auto* setting = GetComponent<PlatformSetting>();
  StartServices(setting ? setting->Platform : PlatformPackage::special);
}

void StartPage::StartServices(PlatformPackage platform) {
  engine::Platform::RewardedVideo().Init();
  TapDBManager::OnDatabaseStart(platform, kVersion);
}

void StartPage::Open() {
  Bind();
  if (logo) logo->Restart();
  if (startAnim) startAnim->Restart();
  // OnStart() hides the consent row, so reopening the page has to bring it back.
  flowui::Show(userPrivateGo.get(), true);
  if (startBtn) {
    startBtn->onClick.RemoveAllListeners();
    startBtn->onClick.AddListener([this] { OnStart(); });
  }
  if (userPrivateBtn) {
    userPrivateBtn->onClick.RemoveAllListeners();
    userPrivateBtn->onClick.AddListener([this] { ShowUserPrivate(); });
  }
  // The old listener goes before the stored value is read, and the new one is added before
  // SetIsOn(). If the toggle reports a change then, OnUserPrivcteSelect() merely writes the same
  // value back.
  if (userPrivateTgl) userPrivateTgl->onValueChanged.RemoveAllListeners();
  IsAllowedStart = UserManager::Current().UserPrivateSwitch;
  if (userPrivateTgl) {
    userPrivateTgl->onValueChanged.AddListener([this](bool b) { OnUserPrivcteSelect(b); });
    userPrivateTgl->SetIsOn(IsAllowedStart);
  }
}

void StartPage::ShowUserPrivate() { UIManager::ShowPanel(PanelName::UserPrivatePanel, {}, false); }

// Changes memory only; the choice reaches the user file when OnStart() saves it.
void StartPage::OnUserPrivcteSelect(bool b) {
  IsAllowedStart = b;
  UserManager::Current().UserPrivateSwitch = b;
}

void StartPage::OpenQuestion() { flowui::Show(qsPanel.get(), true); }

void StartPage::OnStart() {
  // The refusal comes before anything is rewound or hidden, so the page stays as it is and the
  // toggle can still be ticked.
  if (!IsAllowedStart) {
    UIManager::ShowSystemPop("请勾选下方用户隐私条例，方可开始游戏。");
    return;
  }
  if (logo) logo->Rewind();
  if (startAnim) startAnim->Rewind();
  if (secondPanel) secondPanel->Open();
  SoundManager::Efm(EfmType::Boo);
  flowui::Show(userPrivateGo.get(), false);
  // Stores the consent given on this page, so the next Open() finds the toggle already set.
  UserManager::SaveUserFile();
}
