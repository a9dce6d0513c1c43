/*
 * Keeps one game's date, map records, heroes, relations, events and settings as public members
 * that other code changes in place. Members hands them over one by one, each with its name, so a
 * single listing serves whatever visitor is passed in. TimeManager steps gameTime through
 * GameManager::pdata, and ChestCounterData returns its list after creating it where needed.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/grid/Dot.h"
#include "core/relations/EnemyEventLineData.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/state/ChestCounter.h"
#include "core/state/EnvironmentPropData.h"
#include "core/state/GameDailyEventData.h"
#include "core/state/GameEventData.h"
#include "core/state/GameTime.h"
#include "core/state/GameTribeEventData.h"
#include "core/state/HeroData.h"
#include "core/state/IdCounter.h"
#include "core/state/MapItemData.h"
#include "core/state/TechnologyItemData.h"
#include "engine/serial/Saved.h"

// The whole state of a running game, written and read as one record graph (a save slot).
class PlayerData {
 public:
  KIVA_SAVED(PlayerData);
  engine::serial::String SaveFileName;
  engine::serial::String CurrentDramaId;
  engine::serial::String PlayerTribeId;
  engine::serial::String PlayerCustomName;
  // TimeManager carries a full date upward: day 7, week 4, month 12 becomes day 1, week 1, month 1
  // of the next year. It tests only the upper limits, so a loaded value below 1 is simply counted
  // up from where it stands.
  GameTime gameTime;
  // Entries are held as the base class; RecordAs and RecordKinds find the concrete class at run
  // time. RecordAs accepts a null entry, while RecordKinds takes a reference and needs the check
  // done before the call.
  engine::serial::List<std::shared_ptr<MapItemData>> MapItemDatas;
  engine::serial::List<Dot> Roads;
  DotSet BanDots;
  engine::serial::List<std::shared_ptr<EnvironmentPropData>> Enviroments;
  engine::serial::List<std::shared_ptr<HeroData>> heros;
  engine::serial::List<std::shared_ptr<PartyData>> Parties;
  engine::serial::List<std::shared_ptr<IdCounter>> _idSpwaner;
  engine::serial::List<std::shared_ptr<RelationshipData>> _relations;
  engine::serial::List<std::shared_ptr<EnemyEventLineData>> _enemyEventLine;
  engine::serial::List<std::shared_ptr<GameDailyEventData>> _dailyEvents;
  int CurrentMissionIndex = 0;
  engine::serial::List<std::shared_ptr<GameTribeEventData>> _tribeEvents;
  engine::serial::List<std::shared_ptr<GameEventData>> _playerEvents;
  // Can be a null list until ChestCounterData() is called; Members passes it as it stands and
  // creates nothing.
  engine::serial::List<std::shared_ptr<ChestCounter>> _chestCounterData;
  int SearchingLastTime = 0;
  float camera_x = 0;
  float camera_y = 0;
  engine::serial::DateTime lastOfflineTime;
  bool openOnlineTime = false;
  bool openOfflineTimePass = false;
  // The constructor's initialiser replaces this false with true, and does the same for efmSwitch.
  bool bgmSwitch = false;
  bool efmSwitch = false;
  engine::serial::List<engine::serial::String> _usedCodes;
  engine::serial::List<std::shared_ptr<TechnologyItemData>> technologyHouse;

  // Only the two switches are set; every other member starts at its zero value.
  PlayerData() : bgmSwitch(true), efmSwitch(true) {}

  // The exploration chests' counters, made empty on first use.
  engine::serial::List<std::shared_ptr<ChestCounter>>& ChestCounterData() { return _chestCounterData.EnsureCreated(); }

  // A member without a line here is not shown to the visitor, so a new one has to be added in both
  // places.
  template <class V>
  void Members(V& v) {
    v("SaveFileName", SaveFileName);
    v("CurrentDramaId", CurrentDramaId);
    v("PlayerTribeId", PlayerTribeId);
    v("PlayerCustomName", PlayerCustomName);
    v("gameTime", gameTime);
    v("MapItemDatas", MapItemDatas);
    v("Roads", Roads);
    v("BanDots", BanDots);
    v("Enviroments", Enviroments);
    v("heros", heros);
    v("Parties", Parties);
    v("_idSpwaner", _idSpwaner);
    v("_relations", _relations);
    v("_enemyEventLine", _enemyEventLine);
    v("_dailyEvents", _dailyEvents);
    v("CurrentMissionIndex", CurrentMissionIndex);
    v("_tribeEvents", _tribeEvents);
    v("_playerEvents", _playerEvents);
    v("_chestCounterData", _chestCounterData);
    v("SearchingLastTime", SearchingLastTime);
    v("camera_x", camera_x);
    v("camera_y", camera_y);
    v("lastOfflineTime", lastOfflineTime);
    v("openOnlineTime", openOnlineTime);
    v("openOfflineTimePass", openOfflineTimePass);
    v("bgmSwitch", bgmSwitch);
    v("efmSwitch", efmSwitch);
    v("_usedCodes", _usedCodes);
    v("technologyHouse", technologyHouse);
  }
};
