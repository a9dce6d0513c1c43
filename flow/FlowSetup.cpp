/*
 * Wires the start flow into the layers below it at start-up. Components are registered under
 * string names, and lower layers get callbacks through static hook slots, so they can reach user
 * data and scene changes without including this layer's headers. The start scene is registered
 * last, once the names and hooks are in place.
 */
#include "flow/FlowSetup.h"

#include "core/services/SoundManager.h"
#include "core/services/Util.h"
#include "core/state/GameEndHooks.h"
#include "engine/Template.h"
#include "map/MapHooks.h"
#include "flow/SavedClasses.h"
#include "flow/drama/DramaLister.h"
#include "flow/drama/DramaPanelItem.h"
#include "flow/drama/LoginPanel.h"
#include "flow/drama/StartChestingBtn.h"
#include "flow/gap/Gap.h"
#include "flow/platform/PlatformSetting.h"
#include "flow/report/GameEventManager.h"
#include "flow/platform/TapDBManager.h"
#include "flow/settings/SettingsSetup.h"
#include "flow/start/DramaMapDetail.h"
#include "flow/start/SavesBox.h"
#include "flow/start/SavesBoxItem.h"
#include "flow/start/StartPage.h"
#include "flow/start/StartPageSecondPanel.h"
#include "flow/start/StartScene.h"
#include "flow/start/UserPrivatePanel.h"
#include "flow/user/UserManager.h"

namespace flow {

void SetUpFlow() {
  using engine::ComponentRegistry;
  RegisterSavedClasses();
  // The string is the key, independent of the C++ name. When a class is renamed its string has to
  // stay, or lookups by the old name stop finding it.
  ComponentRegistry::Register<StartPage>("StartPage");
  ComponentRegistry::Register<PlatformSetting>("PlatformSetting");
  ComponentRegistry::Register<StartPageSecondPanel>("StartPageSecondPanel");
  ComponentRegistry::Register<SavesBox>("SavesBox");
  ComponentRegistry::Register<SavesBoxItem>("SavesBoxItem");
  ComponentRegistry::Register<DramaMapDetail>("DramaMapDetail");
  ComponentRegistry::Register<DramaLister>("DramaLister");
  ComponentRegistry::Register<DramaPanelItem>("DramaPanelItem");
  ComponentRegistry::Register<LoginPanel>("LoginPanel");
  ComponentRegistry::Register<StartChestingBtn>("StartChestingBtn");
  ComponentRegistry::Register<UserPrivatePanel>("UserPrivatePanel");
  ComponentRegistry::Register<Gap>("Gap");
  settings::RegisterSettingsComponents();

  Gap::Install();
  // The user is looked up on each call and not captured, so a changed switch or another current
  // user takes effect without installing the hook again.
  SoundSwitches::bgmSwitch = [] { return UserManager::Current().bgmSwitch; };
  SoundSwitches::efmSwitch = [] { return UserManager::Current().efmSwitch; };
  // Each hook slot is assigned, not appended to, so a second run replaces the callback and does
  // not make it fire twice.
  GameEndHooks::unlockDrama = [](const std::string& dramaId) { UserManager::UnlockDrama(dramaId); };
  GameEndHooks::backToStart = [] { Util::LoadGap("start", nullptr); };
  MapHooks::updateSaveInfo = [](const std::string& saveName, const GameTime& time) {
    UserManager::UpdateSaveInfo(saveName, time);
  };
  MapHooks::setUserLogin = [] { TapDBManager::SetUserLogin(); };
  GameEventManager::InstallHooks();

  RegisterStartScene();
}

}  // namespace flow
