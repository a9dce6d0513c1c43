/*
 * Gives each test its own temporary folder with generated config tables and an empty data
 * directory, and points the engine's global paths at it. SetUp then resets the static managers,
 * installs hooks that write into the fixture's counters and vectors, and puts a new state into
 * GameManager::pdata. The Add helpers append straight to that pdata, so it must be set before they
 * are called, and they do not go through GameManager::SetBuilding. TearDown clears the hooks and
 * puts the paths back, since these are shared by the whole process and would otherwise reach the
 * next test.
 */
#pragma once
// A small world for the game state tests: private rule tables written here, the record classes
// of the upper layers named to the state core, recorded upward calls, and helpers that place
// totems, buildings and units into a fresh game state.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/goods/WareHouseData.h"
#include "core/rules/ConfigReader.h"
#include "core/services/EventCenter.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/state/StateHooks.h"
#include "core/state/TimeManager.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "engine/DevLog.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "military/transport/TransporterData.h"
#include "military/troop/SoilderHealthData.h"
#include "military/troop/SoilderItemData.h"
#include "military/walls/WallData.h"
#include "tribes/RecordClasses.h"
#include "tribes/SavedClasses.h"

namespace statetest {

// Template ids of the test tables: a totem, a house that takes 5 rounds to build, a shed that
// takes 1, a wall, a warehouse; every one with levels 1 to 10 and hit points per level.
inline const char* kMapItemConfig =
    "id\ttype\tprefab\tname\tintro\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "Id\tType\tPrefabID\tName\tIntroduction\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "1\tTotem\ttotem1\t图腾\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "2\tHouse\thouse1\t民居\t-\t1\t1\t1\t0\t0\t0\t0\t0\n"
    "3\tHouse\tshed\t草棚\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "4\tWall\twall1\t城墙\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "5\tWarehouse\twarehouse1\t仓库\t-\t0\t0\t0\t0\t0\t0\t0\t0\n";

inline std::string BuildingInfoConfig() {
  // Two header rows come before the data, as in the other tables here.
  std::string t =
      "id\tbelong\tprefab\tlv\tmax\ttime\tpeople\tactive\tneeds\ttotemlv\tfree\tvalue\theroexp\n"
      "Id\tTypeBelong\tPrefabID\tLv\tMaxLv\tUptime\tPeople\tActiveValue\tNeeds\tMiniumTotemLv\tFirstFree\tBuildingValue\tHeroExp\n";
  int id = 1;
  struct Kind {
    const char* prefab;
    int time;
    int heroExp;
  };
  for (Kind k : {Kind{"totem1", 5, 30}, Kind{"house1", 5, 50}, Kind{"shed", 1, 10}, Kind{"wall1", 2, 10},
                 Kind{"warehouse1", 3, 10}}) {
    // Ids run on across prefabs, and the time grows by one per level. House1 at level 3 is the
    // 13th row: id 13, time 5 + 3 - 1 = 7, hero experience 50.
    for (int lv = 1; lv <= 10; ++lv) {
      t += std::to_string(id++) + "\t1\t" + k.prefab + "\t" + std::to_string(lv) + "\t10\t" + std::to_string(k.time + lv - 1) +
           "\t2\t5\twood*10\t1\t0\t10\t" + std::to_string(k.heroExp) + "\n";
    }
  }
  return t;
}

// Hit points are 100 times the level for every prefab, so house1 at level 3 has 300.
inline std::string HealthConfig() {
  std::string t = "id\tprefab\tlv\thp\nId\tPrefabID\tLv\tMaxHp\n";
  int id = 1;
  for (const char* prefab : {"totem1", "house1", "shed", "wall1", "warehouse1"}) {
    for (int lv = 1; lv <= 10; ++lv) t += std::to_string(id++) + "\t" + prefab + "\t" + std::to_string(lv) + "\t" + std::to_string(100 * lv) + "\n";
  }
  return t;
}

// Thresholds 100, 200, ... per level; level 100's is 10000.
inline std::string HeroExpConfig() {
  std::string t = "id\tlv\texp\nId\tLv\texp\n";
  for (int lv = 1; lv <= 100; ++lv) t += std::to_string(lv) + "\t" + std::to_string(lv) + "\t" + std::to_string(100 * lv) + "\n";
  return t;
}

class StateTest : public ::testing::Test {
 protected:
  std::filesystem::path root;
  std::filesystem::path dataDir;
  // The path in force before SetUp, put back by TearDown.
  std::filesystem::path oldDataDir;
  std::vector<std::string> errors;
  std::vector<std::string> playerEvents;  // "id/amount/subId"
  std::vector<std::string> buildLines;
  std::vector<std::string> tips;
  std::vector<std::string> damageReports;  // "attacker>victim:dmg"
  // Counts the calls to the rebindView hook.
  int rebinds = 0;
  int normalDamage = 0;  // what the combat formula answers

  void SetUp() override {
    tribes::RegisterSavedClasses();
    tribes::UseRecordClasses();
    std::string name = std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Parameterized tests have a slash in their names, which would turn the folder name into
    // nested directories.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    // The process id keeps test processes running side by side out of each other's folders.
    root = std::filesystem::temp_directory_path() / ("kiva-state-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "res" / "Configs");
    std::filesystem::create_directories(root / "res" / "Dramas");
    dataDir = root / "data";
    std::filesystem::create_directories(dataDir);
    oldDataDir = engine::Paths::PersistentDataPath();
    engine::Paths::SetPersistentDataPath(dataDir);
    WriteTable("MapItemConfig", kMapItemConfig);
    WriteTable("BuildingInfoConfig", BuildingInfoConfig());
    WriteTable("HealthConfig", HealthConfig());
    WriteTable("HeroExpConfig", HeroExpConfig());
    engine::Resources::SetRoot(root / "res");
    // Reset comes after the tables are written and the root is moved, so what is read from here on
    // comes from this test's folder.
    KivaConfigReader::ConfigReader::Reset();
    engine::DevLog::SetSink([this](engine::DevLog::Level level, const std::string& m) {
      if (level == engine::DevLog::Level::Error) errors.push_back(m);
    });
    GameManager::Reset();
    EventCenter::Reset();
    TimeManager::Reset();
    // The hooks are reset before the new ones are installed; the other way round, the reset would
    // drop them.
    StateHooks::Reset();
    StateHooks::findView = [](int) -> MapItem* { return reinterpret_cast<MapItem*>(&ViewToken()); };
    StateHooks::rebindView = [this](MapItem&, MapItemData&) { ++rebinds; };
    StateHooks::addPlayerEvent = [this](const std::string& id, int num, const std::string& sub) {
      playerEvents.push_back(id + "/" + std::to_string(num) + "/" + sub);
    };
    StateHooks::addBuildInfo = [this](const std::string& line) { buildLines.push_back(line); };
    StateHooks::onBuildingDamage = [this](const std::string& a, const std::string& v, int dmg) {
      damageReports.push_back(a + ">" + v + ":" + std::to_string(dmg));
    };
    // The lambda reads normalDamage at each call, so a test can change the answer at any time
    // after SetUp, as SaveReload does with 25.
    StateHooks::normalDamage = [this](IAttack*, IHealth*, const engine::serial::List<SkillData>&,
                                      const engine::serial::List<SkillData>&) { return normalDamage; };
    Util::ShowTipHook = [this](const std::string& tip) { tips.push_back(tip); };
    GameManager::pdata = NewState("drama001");
  }

  void TearDown() override {
    GameManager::Reset();
    EventCenter::Reset();
    TimeManager::Reset();
    // The hooks and the log sink capture this fixture, so they must be gone before it is
    // destroyed.
    StateHooks::Reset();
    Util::ShowTipHook = nullptr;
    engine::DevLog::SetSink(nullptr);
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    engine::Paths::SetPersistentDataPath(oldDataDir);
    // Reset again after the root has moved back, so that this test's tables are not kept for the
    // next one.
    KivaConfigReader::ConfigReader::Reset();
    std::filesystem::remove_all(root);
  }

  // Its address stands for a view in the findView hook: the same non-null pointer for every id.
  // There is no MapItem behind it, so it may be compared or tested for null but not read.
  static int& ViewToken() {
    static int token = 0;
    return token;
  }

  void WriteTable(const std::string& table, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the whole table is on disk when
    // this returns. The Configs folder must already exist.
    std::ofstream(root / "res" / "Configs" / (table + ".txt"), std::ios::binary) << text;
  }

  // A game state with the player's tribe, "Party1" and the wild party.
  static std::shared_ptr<PlayerData> NewState(const std::string& dramaId) {
    // Only builds the state; the caller assigns it to GameManager::pdata.
    auto pd = std::make_shared<PlayerData>();
    pd->CurrentDramaId = dramaId;
    pd->SaveFileName = "kiva_1";
    pd->PlayerTribeId = "Player";
    pd->gameTime = GameTime(1, 3, 1, 7);
    for (const char* id : {"Player", "Party1", "Wild"}) pd->Parties.Add(std::make_shared<PartyData>(id));
    return pd;
  }

  // Looks up pdata at every call, so it follows a test that swaps in another state. A reference
  // kept from before the swap belongs to the old state.
  static engine::serial::List<std::shared_ptr<MapItemData>>& Items() { return GameManager::pdata->MapItemDatas; }

  // A totem owned by `party` on (x, y) whose area is the square x0..x1 by y0..y1.
  static std::shared_ptr<TotemData> AddTotem(int mid, const std::string& party, Dot tile, int x0, int x1, int y0, int y1) {
    auto t = std::make_shared<TotemData>("totem1", mid);
    t->TilePosition = tile;
    t->_partyId = party;
    t->TotemName = "图腾" + std::to_string(mid);
    t->_affectArea = engine::serial::List<Dot>::New();
    // Both bounds are inclusive: 0..8 by 0..8 gives 81 tiles, and 15..25 by 15..25 gives 121.
    for (int x = x0; x <= x1; ++x) {
      for (int y = y0; y <= y1; ++y) t->_affectArea.Add(Dot(x, y));
    }
    Items().Add(t);
    return t;
  }

  // The record is added in the state its constructor leaves it; callers start building or working
  // through the returned pointer, which shares the record held by the list.
  template <class T = MapBuildingData>
  static std::shared_ptr<T> AddBuilding(const std::string& prefab, int mid, Dot tile) {
    auto b = std::make_shared<T>(prefab, mid);
    b->TilePosition = tile;
    Items().Add(b);
    return b;
  }

  // Adds only the side record. The main building that mainMid refers to has to be added
  // separately.
  static std::shared_ptr<MapBuildingData> AddSide(int mid, int mainMid, Dot tile) {
    auto s = std::make_shared<MapBuildingData>("house1", tile, mid, true, mainMid);
    Items().Add(s);
    return s;
  }

  static std::shared_ptr<SoilderItemData> AddTroop(int mid, const std::string& party, Dot tile) {
    auto s = std::make_shared<SoilderItemData>("infantry", mid);
    s->TilePosition = tile;
    s->_partyId = party;
    // Each troop gets a Health object of its own, so damage to one does not show on another.
    s->Health = std::make_shared<SoilderHealthData>(10, "nullHero", 15);
    Items().Add(s);
    return s;
  }

  static std::shared_ptr<HeroData> AddHero(const std::string& onlyId) {
    auto h = std::make_shared<HeroData>();
    // HeroId is the same for all heroes made here, so tests tell them apart by OnlyId, which is
    // also what PutHeroIn is given.
    h->OnlyId = onlyId;
    h->HeroId = "h1";
    h->Lv = 1;
    GameManager::pdata->heros.Add(h);
    return h;
  }

  // A failed lookup gives null, whatever the lookup may have left in found.
  static GameManager::ItemPtr OnTile(Dot d) {
    GameManager::ItemPtr found;
    return GameManager::TryGetItemData(d, found) ? found : nullptr;
  }
  static GameManager::ItemPtr ById(int mid) {
    GameManager::ItemPtr found;
    return GameManager::TryGetItemData(mid, found) ? found : nullptr;
  }
  static bool Lists(int totemMid, const GameManager::ItemPtr& record) {
    for (const auto& r : GameManager::GetAllItemInTotem(totemMid)) {
      // Compares pointers, so another record with equal contents does not count as listed.
      if (r == record) return true;
    }
    return false;
  }
};

}  // namespace statetest
