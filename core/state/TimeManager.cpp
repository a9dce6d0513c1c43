#include "core/state/TimeManager.h"

#include <any>

#include "core/services/EventCenter.h"
#include "core/services/IntMath.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/StateHooks.h"
#include "core/ui/PanelBase.h"

PanelBase* TimeManager::panelRefresh = nullptr;
engine::Hook<void(PanelBase*)> TimeManager::refreshPanelHook{"TimeManager.refreshPanelHook"};

void TimeManager::Init() {
  StateHooks::refreshHud();
}

void TimeManager::PassOneWeek(int week) {
  for (int i = 0; i < 7 * week; ++i) AddOneGameDayTime();
  if (!panelRefresh) return;
  if (refreshPanelHook) {
    refreshPanelHook(panelRefresh);
  } else {
    refreshPanelHook.NoteMissing();
    panelRefresh->Refresh(std::any{});
  }
}

void TimeManager::AddOneGameDayTime() {
  if (!GameManager::pdata) return;
  GameTime& t = GameManager::pdata->gameTime;
  // The date comes from the save and may be anything: each step wraps as the game's ints do.
  t.day = intmath::WrapAdd(t.day, 1);
  if (t.day > 7) {
    t.week = intmath::WrapAdd(t.week, 1);
    t.day = 1;
  }
  if (t.week > 4) {
    t.month = intmath::WrapAdd(t.month, 1);
    t.week = 1;
    // The month as it stands, 13 included for a moment: spring months end the winter, and
    // 2, 12 and 13 (every month outside spring, summer and autumn) bring it.
    if (t.month >= 3 && t.month <= 5) {
      EventCenter::CallEvent(TopEventType::WinterEnd);
    } else if (t.month < 6 || t.month > 11) {
      EventCenter::CallEvent(TopEventType::ToWinter);
    }
  }
  if (t.month > 12) {
    t.year = intmath::WrapAdd(t.year, 1);
    t.month = 1;
  }
}

void TimeManager::Reset() {
  panelRefresh = nullptr;
  refreshPanelHook = nullptr;
}
