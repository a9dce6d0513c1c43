#pragma once
// Calls from the map scene up to the layers above it: the HUD, the other tribes, the heroes,
// the weekly report, the user file, the analytics kit and the record classes the movement
// rules must tell apart. Each hook is installed at start-up by the layer that owns the
// behaviour; until then the map does without it: nothing is shown, counted or run.
#include <functional>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/state/GameTime.h"
#include "engine/Math.h"

class MapItemData;
class ObjectPool;

struct MapHooks {
  // ---- The HUD (MainPage).
  // MainPage.Init: the HUD starts and opens both input gates (map start, after Active).
  static inline std::function<void()> initHud;
  // MainPage.WriteMsgLog: one line of the HUD's message log.
  static inline std::function<void(const std::string& line)> writeMsgLog;
  // MainPage.RigisteCancelAction / CloseCancelAction: the HUD's cancel button for the map's
  // selection modes.
  static inline std::function<void(std::function<void()> call)> rigisteCancelAction;
  static inline std::function<void()> closeCancelAction;
  // Shows or hides the HUD (building-placement mode shows it again when it ends).
  static inline std::function<void(bool shown)> setHudShown;

  // ---- The other tribes, the heroes and the report, as the map start and the round call them.
  // AiDataCenter.LoadFromLocal and EnemyAI.Active (map start, steps 6 and 7).
  static inline std::function<void()> loadAiSideFile;
  static inline std::function<void()> activeEnemyAi;
  // AiDataCenter.PassOneRound, HeroManager.PassOneRound, EnemyManager.PassOneRound(day),
  // EnemyAI.AiExecute, GameEventManager.PassOneRound (the round's steps 1, 2, 4, 5 and 7).
  static inline std::function<void()> aiPassOneRound;
  static inline std::function<void()> heroPassOneRound;
  static inline std::function<void(int day)> enemyPassOneRound;
  static inline std::function<void()> aiExecute;
  static inline std::function<void()> reportPassOneRound;
  // UserManager.UpdateSaveInfo: the slot summary takes the date of the save.
  static inline std::function<void(const std::string& saveName, const GameTime& time)> updateSaveInfo;
  // TapDBManager.SetUserLogin: the analytics kit gets the user (map start, last step).
  static inline std::function<void()> setUserLogin;
  // The minimap's Init with the totems (map start outside the tutorial).
  static inline std::function<void()> initMinimap;

  // ---- Record classes of the layers above that the movement rules tell apart.
  // The record is a barracks (SoilderHouseData); a tree or stone (AssetMonoData).
  static inline std::function<bool(const MapItemData&)> isBarracks;
  static inline std::function<bool(const MapItemData&)> isAssetMono;
  // The barracks a troop came from (SoilderItemData.BelongSoilderHouseMid); 0 for none.
  static inline std::function<int(const MapItemData&)> troopBarracksMid;

  // ---- The views of the layers above.
  // Puts the view templates of the building kinds into the pool (map start, right after the
  // pool forgets its templates); template names left without one get a stand-in.
  static inline std::function<void(ObjectPool& pool)> provideViewTemplates;

  // ---- The floating-effect service (FbxManager), when it exists.
  // The pop-ups over a view's position when a construction or an upgrade is accepted and when a
  // building is demolished (the template id tells which picture).
  static inline std::function<void(const std::string& prefabId, engine::Vec3 pos)> fbxFilishBuilding;
  static inline std::function<void(const std::string& prefabId, engine::Vec3 pos)> fbxFilishUping;
  static inline std::function<void(const std::string& prefabId, engine::Vec3 pos)> fbxFilishCrash;
  // An explosion at a map position (a building torn down by a totem's capture).
  static inline std::function<void(engine::Vec3 pos)> fbxShowBoom;
  // Collected goods floating up from a view's position.
  static inline std::function<void(const std::vector<SingleReward>& goods, engine::Vec3 pos)> fbxClickToGetAssets;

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
    fbxFilishBuilding = nullptr;
    fbxFilishUping = nullptr;
    fbxFilishCrash = nullptr;
    fbxShowBoom = nullptr;
    fbxClickToGetAssets = nullptr;
  }
};
