/*
 * Connects the core UI to the template system and to the state code. Each component class is
 * registered under the string that a template's "type" setting names. The hooks are plain
 * assignments, so the calendar, the tip display and the end of the game reach dialogs and pop-ups
 * through callbacks. They have to be set before that code first calls them.
 */
#include "core/ui/CoreUiComponents.h"

#include "core/services/ColorConfig.h"
#include "core/services/ObjectPool.h"
#include "core/services/ObjectPoolBase.h"
#include "core/services/SoundManager.h"
#include "core/services/Util.h"
#include "core/state/GameEndHooks.h"
#include "core/state/TimeManager.h"
#include "core/ui/AdOverlay.h"
#include "core/ui/AssetLister.h"
#include "core/ui/IconAndText.h"
#include "core/ui/ItemUiBase.h"
#include "core/ui/PageBase.h"
#include "core/ui/PanelBase.h"
#include "core/ui/Pop.h"
#include "core/ui/PopData.h"
#include "core/ui/TitleMsgPanel.h"
#include "core/ui/UIManager.h"
#include "engine/Template.h"

void RegisterCoreUiComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<PanelBase>("PanelBase");
  ComponentRegistry::Register<PageBase>("PageBase");
  ComponentRegistry::Register<ItemUiBase>("ItemUiBase");
  ComponentRegistry::Register<Pop>("Pop");
  ComponentRegistry::Register<TitleMsgPanel>("TitleMsgPanel");
  ComponentRegistry::Register<AssetLister>("AssetLister");
  ComponentRegistry::Register<IconAndText>("IconAndText");
  ComponentRegistry::Register<AdOverlay>("AdOverlay");
  ComponentRegistry::Register<ObjectPool>("ObjectPool");
  ComponentRegistry::Register<ObjectPoolBase>("ObjectPoolBase");
  ComponentRegistry::Register<SoundManager>("SoundManager");
  ComponentRegistry::Register<ColorConfig>("ColorConfig");

  // Passes empty data, so a dialog with live refresh must be able to refill itself without the
  // value given to its Init.
  TimeManager::refreshPanelHook = [](PanelBase* panel) { panel->Refresh({}); };
  Util::ShowTipHook = [](const std::string& text) { Util::TitlePop(text); };
  // The end of the game asks its question in the system pop-up, without a reporter picture.
  GameEndHooks::showSystemChoice = [](const std::string& title, const std::string& content, const std::string& ok,
                                      const std::string& cancel, std::function<void()> okCall,
                                      std::function<void()> cancelCall) {
    // The two callbacks are moved, as this call is their last use. PopData takes okCall before the
    // button labels, unlike the hook's own parameter order.
    UIManager::ShowPop(PopData(false, title, content, "", PopType::system, std::move(okCall), ok, cancel,
                               std::move(cancelCall)));
  };
}
