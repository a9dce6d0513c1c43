#pragma once
// Calls from the map scene up to the layers above it: the HUD, the other tribes, the heroes,
// the weekly report, the user file, the analytics kit and the record classes the movement
// rules must tell apart. Each hook is installed at start-up by the layer that owns the
// behaviour; until then the map does without it: nothing is shown, counted or run, and the
// first call of the empty hook is noted in the developer log (engine::Hook).
#include <functional>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/state/GameTime.h"
#include "engine/Hook.h"
#include "engine/Math.h"

class MapItemData;
class ObjectPool;

struct MapHooks {
  // ---- The HUD (MainPage).
  // MainPage.Init: the HUD starts and opens both input gates (map start, after Active).
  static inline engine::Hook<void()> initHud{"MapHooks.initHud"};
  // MainPage.WriteMsgLog: one line of the HUD's message log.
  static inline engine::Hook<void(const std::string& line)> writeMsgLog{"MapHooks.writeMsgLog"};
  // MainPage.RigisteCancelAction / CloseCancelAction: the HUD's cancel button for the map's
  // selection modes.
  static inline engine::Hook<void(std::function<void()> call)> rigisteCancelAction{"MapHooks.rigisteCancelAction"};
  static inline engine::Hook<void()> closeCancelAction{"MapHooks.closeCancelAction"};
  // Shows or hides the HUD (building-placement mode shows it again when it ends).
  static inline engine::Hook<void(bool shown)> setHudShown{"MapHooks.setHudShown"};

  // ---- The other tribes, the heroes and the report, as the map start and the round call them.
  // AiDataCenter.LoadFromLocal and EnemyAI.Active (map start, steps 6 and 7).
  static inline engine::Hook<void()> loadAiSideFile{"MapHooks.loadAiSideFile"};
  static inline engine::Hook<void()> activeEnemyAi{"MapHooks.activeEnemyAi"};
  // AiDataCenter.PassOneRound, HeroManager.PassOneRound, EnemyManager.PassOneRound(day),
  // EnemyAI.AiExecute, GameEventManager.PassOneRound (the round's steps 1, 2, 4, 5 and 7).
  static inline engine::Hook<void()> aiPassOneRound{"MapHooks.aiPassOneRound"};
  static inline engine::Hook<void()> heroPassOneRound{"MapHooks.heroPassOneRound"};
  static inline engine::Hook<void(int day)> enemyPassOneRound{"MapHooks.enemyPassOneRound"};
  static inline engine::Hook<void()> aiExecute{"MapHooks.aiExecute"};
  static inline engine::Hook<void()> reportPassOneRound{"MapHooks.reportPassOneRound"};
  // UserManager.UpdateSaveInfo: the slot summary takes the date of the save.
  static inline engine::Hook<void(const std::string& saveName, const GameTime& time)> updateSaveInfo{"MapHooks.updateSaveInfo"};
  // TapDBManager.SetUserLogin: the analytics kit gets the user (map start, last step).
  static inline engine::Hook<void()> setUserLogin{"MapHooks.setUserLogin"};
  // The minimap's Init with the totems (map start outside the tutorial).
  static inline engine::Hook<void()> initMinimap{"MapHooks.initMinimap"};

  // ---- Record classes of the layers above that the movement rules tell apart.
  // The record is a barracks (SoilderHouseData); a tree or stone (AssetMonoData).
  static inline engine::Hook<bool(const MapItemData&)> isBarracks{"MapHooks.isBarracks"};
  static inline engine::Hook<bool(const MapItemData&)> isAssetMono{"MapHooks.isAssetMono"};
  // The barracks a troop came from (SoilderItemData.BelongSoilderHouseMid); 0 for none.
  static inline engine::Hook<int(const MapItemData&)> troopBarracksMid{"MapHooks.troopBarracksMid"};

  // ---- The views of the layers above.
  // Puts the view templates of the building kinds into the pool (map start, right after the
  // pool forgets its templates); template names left without one get a stand-in.
  static inline engine::Hook<void(ObjectPool& pool)> provideViewTemplates{"MapHooks.provideViewTemplates"};

  static void Reset() {
    initHud = nullptr;
    writeMsgLog = nullptr;
    rigisteCancelAction = nullptr;
    closeCancelAction = nullptr;
    setHudShown = nullptr;
    loadAiSideFile = nullptr;
    activeEnemyAi = nullptr;
    aiPassOneRound = nullptr;
    heroPassOneRound = nullptr;
    enemyPassOneRound = nullptr;
    aiExecute = nullptr;
    reportPassOneRound = nullptr;
    updateSaveInfo = nullptr;
    setUserLogin = nullptr;
    initMinimap = nullptr;
    isBarracks = nullptr;
    isAssetMono = nullptr;
    troopBarracksMid = nullptr;
    provideViewTemplates = nullptr;
  }
};
