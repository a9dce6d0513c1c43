/*
 * Connects the dialog's widgets to the current user data. Refresh() binds the parts, replaces
 * their listeners and then lets ShowState() push the stored switches into the toggles. From there
 * a change of a toggle runs a static setter, which writes the member, applies it where the
 * matching manager or page exists, and saves the user file. Leaving for the start scene is the one
 * action that can be refused, because it depends on a successful save of the game.
 */
#include "flow/settings/SettingPanel.h"

#include <functional>
#include <string>

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/Const.h"
#include "core/services/SoundManager.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "flow/hud/MainPage.h"
#include "flow/settings/CodeBox.h"
#include "flow/user/UserData.h"
#include "flow/user/UserManager.h"
#include "map/MapManager.h"

namespace {

// Refresh() can run many times on one panel; without the removal each run would add another
// listener and a single tap would save several times. The setter is a plain function pointer, so
// the listener holds no panel.
void BindToggle(engine::Toggle* t, void (*setter)(bool)) {
  if (!t) return;
  t->onValueChanged.RemoveAllListeners();
  t->onValueChanged.AddListener([setter](bool b) { setter(b); });
}

void BindButton(engine::Button* b, std::function<void()> tap) {
  if (!b) return;
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener(std::move(tap));
}

}  // namespace

void SettingPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void SettingPanel::BindParts() {
  // Awake(), Init() and Refresh() all call this, so the parts are known whichever runs first, and
  // the search is done once.
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  codeBox = uibind::Component<CodeBox>(root, "codeBox");
  menuBtn = uibind::Component<engine::Button>(root, "menuBtn");
  codeBtn = uibind::Component<engine::Button>(root, "codeBtn");
  head = uibind::Object(root, "head");
  img = uibind::Component<engine::Image>(root, "img");
  efm = uibind::Component<engine::Toggle>(root, "efm");
  bgm = uibind::Component<engine::Toggle>(root, "bgm");
  totemLineTgl = uibind::Component<engine::Toggle>(root, "totemLineTgl");
  battleLogTgl = uibind::Component<engine::Toggle>(root, "battleLogTgl");
  dailyHelpTgl = uibind::Component<engine::Toggle>(root, "dailyHelpTgl");
}

void SettingPanel::Init(const std::any& data) {
  BindParts();
  PanelBase::Init(data);
}

void SettingPanel::Refresh(const std::any&) {
  BindParts();
  if (codeBox) codeBox->ClosePage();
  BindButton(codeBtn, [this] { OpenCodeBox(); });
  BindButton(menuBtn, [this] { BackToMenu(); });
  BindToggle(efm, &SettingPanel::SetEfm);
  BindToggle(bgm, &SettingPanel::SetBgm);
  BindToggle(totemLineTgl, &SettingPanel::SetTotemLine);
  BindToggle(battleLogTgl, &SettingPanel::SetBattleLog);
  BindToggle(dailyHelpTgl, &SettingPanel::SetDailyHelpBtn);
  // Last, because the toggles reach their setters through the listeners bound above.
  ShowState();
}

void SettingPanel::ShowState() {
  auto me = EnemyManager::GetMe();
  // Without an own tribe the picture falls back to the one named "cm".
  if (img) img->sprite = std::string(Const::heroTexture) + (me ? me->Reporter() : std::string("cm"));
  // Through the listeners on purpose: a toggle that shows another state than the file runs
  // its setter with the file's value.
  const UserData& u = UserManager::Current();
  if (efm) efm->SetIsOn(u.efmSwitch);
  if (bgm) bgm->SetIsOn(u.bgmSwitch);
  if (totemLineTgl) totemLineTgl->SetIsOn(u.totemLineAlwaysLight);
  if (battleLogTgl) battleLogTgl->SetIsOn(u.battleLogPanelSwitch);
  if (dailyHelpTgl) dailyHelpTgl->SetIsOn(u.dailyHelpBtnSwith);
}

void SettingPanel::SetBgm(bool b) {
  // The member changes before the sound manager is called, so whatever consults the switch
  // meanwhile sees the new value.
  UserManager::Current().bgmSwitch = b;
  if (SoundManager::Instance) {
    if (b) {
      SoundManager::Instance->PlayBgm();
    } else {
      SoundManager::Instance->StopBgm();
    }
  }
  UserManager::SaveUserFile();
}

void SettingPanel::SetEfm(bool b) {
  UserManager::Current().efmSwitch = b;
  UserManager::SaveUserFile();
}

void SettingPanel::SetTotemLine(bool b) {
  UserManager::Current().totemLineAlwaysLight = b;
  // Without a map only the stored switch changes.
  if (MapManager::Instance) {
    if (b) {
      MapManager::ShowAllTotemLine();
    } else {
      MapManager::HideAllTotemLine();
    }
  }
  UserManager::SaveUserFile();
}

void SettingPanel::SetBattleLog(bool b) {
  UserManager::Current().battleLogPanelSwitch = b;
  // SetBattleLog() is handed no value, so the member has to be written before this call.
  if (MainPage::Instance) MainPage::Instance->SetBattleLog();
  UserManager::SaveUserFile();
}

void SettingPanel::SetDailyHelpBtn(bool b) {
  UserManager::Current().dailyHelpBtnSwith = b;
  UserManager::SaveUserFile();
}

void SettingPanel::OpenCodeBox() {
  if (!codeBox) return;
  // The box is switched on before its Refresh(), since Refresh() of this panel closes it.
  if (!codeBox->gameObject()->activeSelf()) codeBox->gameObject()->SetActive(true);
  codeBox->Refresh();
}

void SettingPanel::BackToMenu() {
  // With no running game there is nothing to save, and the tap does nothing.
  if (!GameManager::pdata) return;
  std::string error;
  if (!Util::Save(GameManager::pdata->SaveFileName, &error)) {
    // Leaving now would lose every round since the last good save: stay and say why.
    Util::ShowSaveFailed("游戏没能保存，仍留在地图上，请稍后再试。", error);
    return;
  }
  // Reached only after a good save; a failed one leaves the camera's focus as it was.
  GameManager::CurrentCameraFocusTotemMid(-1);
  Util::LoadGap("start", nullptr);
}
