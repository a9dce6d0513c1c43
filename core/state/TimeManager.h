#pragma once
// The map scene's calendar: moves the game date on by whole weeks, a day at a time, raises the
// season events when the month changes and refreshes the one dialog that asked for it.
#include <functional>

#include "engine/Hook.h"

class PanelBase;

class TimeManager {
 public:
  // The dialog refreshed after every week, or none. A dialog with live refresh stores itself
  // here when it opens and empties the slot when it closes; the last one opened wins.
  static PanelBase* panelRefresh;
  // How the live-refresh dialog is refreshed; without it, its Refresh with no data.
  static engine::Hook<void(PanelBase*)> refreshPanelHook;

  // Map scene start, right after GameManager::Init: refreshes the HUD when there is one.
  static void Init();
  // Advances GameManager::pdata's date by 7 x week days, then refreshes panelRefresh.
  static void PassOneWeek(int week);
  // One day; a week or month change may follow, and a month change may raise
  // TopEventType::ToWinter or TopEventType::WinterEnd.
  static void AddOneGameDayTime();

  // Empties the slot and the hooks (scene teardown and tests).
  static void Reset();
};
