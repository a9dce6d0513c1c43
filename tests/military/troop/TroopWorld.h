#pragma once
// A small world for the troop and combat tests: combat tables written here (two troop types,
// a tower, heroes with own skills and treasures), the player's tribe and one other, and
// helpers that place troops, barracks and towers into a fresh game state with their calls up
// recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/relations/PartyData.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "core/state/StateHooks.h"
#include "core/state/WeaponData.h"
#include "engine/Random.h"
#include "map/MapHooks.h"
#include "military/MilitarySetup.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/troop/SoilderItemData.h"
#include "military/troop/TroopViewHooks.h"
#include "military/walls/AttackerBuildingData.h"
#include "support/HeroTables.h"
#include "support/StateWorld.h"
#include "tribes/RecordClasses.h"
#include "tribes/SavedClasses.h"

namespace troopworld {

// Troop types: infantry (attack 100, defence 100, crash 60) and mauler (80, 160, 50); the
// tower "tower1". Heroes: h1 (attack 10, defence 10, no growth), h2 (attack 20, defence 5).
inline const char* kAttackerConfig =
    "id\tprefab\trange\tfilter\tattack\tdefence\tcrash\n"
    "Id\tPrefabId\tAttackRange\tFilterRange\tAttackValue\tDefenceValue\tCrashValue\n"
    "1\tinfantry\t1\t0\t100\t100\t60\n"
    "2\tmauler\t1\t0\t80\t160\t50\n"
    "3\ttower1\t3\t0\t50\t50\t0\n";

inline std::string HeroConfig() {
  return herotables::HeroTable({
      {{"HeroId", "h1"}, {"HeroName", "石勇"}, {"AttackValue", "10"}, {"DefenceValue", "10"}},
      {{"HeroId", "h2"}, {"HeroName", "青禾"}, {"AttackValue", "20"}, {"DefenceValue", "5"}},
  });
}

inline const char* kHeroPaymentConfig =
    "id\ttype\thire\tkeep\tmove\n"
    "Id\tType\tHirePayment\tMaintainPayment\tMoveRange\n"
    "1\tinfantry\tcoin*2\tfood*1\t4\n";

inline const char* kSoilderHouseDotConfig =
    "id\tlv\tmax\n"
    "Id\tLv\tMaxSoilder\n"
    "1\t1\t30\n";

inline const char* kMapItemConfig =
    "id\ttype\tprefab\tname\tintro\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "Id\tType\tPrefabID\tName\tIntroduction\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "1\tMilitaryBase\tsoilderhouse1\t兵营\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "2\tAttackerBuilding\ttower1\t箭塔\t-\t0\t0\t0\t0\t0\t0\t0\t0\n";

// One treasure row: its id, trigger chance and moment, and its effects.
struct Treasure {
  std::string id;
  std::string name;
  int chance = 100;
  int time = 0;
  int addDamage = 0;
  int reduceDamage = 0;
  int recoverHp = 0;
  std::string buff = "0";
  bool dropDebuff = false;
  std::string debuff = "0";
  bool dropBuff = false;
  int attackAdd = 0;
};

inline std::string WeaponConfig(const std::vector<Treasure>& rows) {
  std::vector<herotables::Cells> cells;
  for (const Treasure& r : rows) {
    cells.push_back({{"WeaponId", r.id}, {"Name", r.name}, {"AttackAdd", std::to_string(r.attackAdd)},
                     {"TriggerChance", std::to_string(r.chance)}, {"TriggerTime", std::to_string(r.time)},
                     {"TriggerOurEffectRange", "1"}, {"AddDamage", std::to_string(r.addDamage)},
                     {"ReduceDamage", std::to_string(r.reduceDamage)}, {"RecoverHp", std::to_string(r.recoverHp)},
                     {"BuffId", r.buff}, {"BuffEffectRound", "2"}, {"DropDebuff", r.dropDebuff ? "true" : "false"},
                     {"TriggerEnemyEffectRange", "1"}, {"DebuffId", r.debuff}, {"DebuffEffectRound", "3"},
                     {"DropBuff", r.dropBuff ? "true" : "false"}});
  }
  return herotables::WeaponTable(cells);
}

class TroopWorld : public ::testing::Test {
 protected:
  std::filesystem::path root;
  std::vector<std::string> errors, logs;
  std::vector<std::string> playerEvents;     // "id/amount/subId"
  std::vector<std::string> movementDamage;   // "attacker>victim:loss"
  std::vector<std::string> hudLog;           // the HUD's message log
  std::vector<std::string> viewCalls;        // the troop views' calls, in order
  std::vector<int> liveViews;                // map ids that have a view
  int locationRefreshes = 0;

  void SetUp() override {
    tribes::RegisterSavedClasses();
    tribes::UseRecordClasses();
    root = stateworld::FreshRoot("kiva-troop");
    stateworld::WriteTable(root, "AttackerConfig", kAttackerConfig);
    stateworld::WriteTable(root, "HeroConfig", HeroConfig());
    stateworld::WriteTable(root, "HeroPaymentConfig", kHeroPaymentConfig);
    stateworld::WriteTable(root, "SoilderHouseDotConfig", kSoilderHouseDotConfig);
    stateworld::WriteTable(root, "MapItemConfig", kMapItemConfig);
    Treasures({});
    stateworld::UseRoot(root);
    stateworld::RecordLog(errors, logs);
    GameManager::Reset();
    StateHooks::Reset();
    MapHooks::Reset();
    TroopViewHooks::Reset();
    military::InstallCombatHooks();
    stateworld::RecordPlayerEvents(playerEvents);
    StateHooks::onMovementDamage = [this](const std::string& a, const std::string& v, int loss) {
      movementDamage.push_back(a + ">" + v + ":" + std::to_string(loss));
    };
    StateHooks::refreshLocationPanel = [this] { ++locationRefreshes; };
    MapHooks::writeMsgLog = [this](const std::string& line) { hudLog.push_back(line); };
    stateworld::ViewsFrom(liveViews);
    TroopViewHooks::refreshHealthBar = [this](MapItem& v, bool acted) {
      viewCalls.push_back("bar " + std::to_string(v.mapMid) + (acted ? " acted" : " idle"));
    };
    TroopViewHooks::showGoTo = [this](MapItem& v, Dot from, Dot to, std::function<void()>, bool idle) {
      viewCalls.push_back("goto " + std::to_string(v.mapMid) + " " + from.ToString() + "->" + to.ToString() +
                          (idle ? " idle" : ""));
    };
    TroopViewHooks::showGoHome = [this](MapItem& v, Dot pos) {
      viewCalls.push_back("home " + std::to_string(v.mapMid) + " " + pos.ToString());
    };
    TroopViewHooks::showFbx = [this](MapItem& v, const engine::serial::List<SkillData>& skills) {
      std::string line = "fbx " + std::to_string(v.mapMid);
      for (const SkillData& s : skills) line += " " + s.SkillName;
      viewCalls.push_back(line);
    };
    engine::Random::Seed(7);
    GameManager::pdata = stateworld::NewState("drama001", "troopsave", {"Player", "Party1"});
    GameManager::Init();
  }

  void TearDown() override {
    TroopViewHooks::Reset();
    MapHooks::Reset();
    StateHooks::Reset();
    GameManager::Reset();
    stateworld::LeaveRoot(root);
  }

  // Rewrites the treasure table: every row given, read afresh from the next lookup on.
  void Treasures(const std::vector<Treasure>& rows) {
    stateworld::WriteTable(root, "WeaponConfig", WeaponConfig(rows));
    KivaConfigReader::ConfigReader::Reset();
  }

  // A hero of `party` of table row `heroId`, level 1, serving nothing yet.
  static std::shared_ptr<HeroData> Hero(const std::string& onlyId, const std::string& heroId, const std::string& party) {
    return stateworld::AddHero(onlyId, heroId, party);
  }

  // A treasure of `party`'s list, worn by `hero` in slot 2 or 3.
  static std::shared_ptr<WeaponData> Wear(HeroData& hero, const std::string& weaponId, const std::string& onlyId, int slot) {
    auto w = std::make_shared<WeaponData>();
    w->WeaponId = weaponId;
    w->OnlyId = onlyId;
    w->_equipHeroOnlyId = hero.OnlyId;
    w->Lv = 1;
    stateworld::Party(hero.LocalParty)->Weapons().Add(w);
    (slot == 2 ? hero.Weapon2Id : hero.Weapon3Id) = onlyId;
    return w;
  }

  // A registered troop made as a barracks makes it, its hero bound to it.
  static std::shared_ptr<SoilderItemData> Troop(int mid, const std::string& party, Dot tile, int soldiers,
                                                const std::string& heroOnlyId, HeroType type = HeroType::infantry) {
    auto t = std::make_shared<SoilderItemData>(HeroTypeName(type), mid, tile, soldiers, heroOnlyId, type, party, 700000001,
                                               SoilderMissionType::Attack);
    GameManager::SetBuilding(t, true);
    GameManager::GetHero(heroOnlyId)->LocalMid = mid;
    return t;
  }

  // A registered barracks on `tile` whose slots 1 and 2 are built infantry slots holding
  // `first` and `second` soldiers.
  static std::shared_ptr<SoilderHouseData> Barracks(int mid, Dot tile, int first, int second) {
    auto b = std::make_shared<SoilderHouseData>("soilderhouse1", mid);
    b->TilePosition = tile;
    for (auto [slot, count] : {std::pair{&b->Dot1(), first}, std::pair{&b->Dot2(), second}}) {
      slot->IsBuilt = true;
      slot->Type = HeroType::infantry;
      slot->CurrentSoilderCount = count;
    }
    GameManager::SetBuilding(b, false);
    return b;
  }

  static bool Registered(const SoilderItemData& t) {
    GameManager::ItemPtr found;
    return GameManager::TryGetItemData(t.Mid, found);
  }
  static GameManager::ItemPtr Mover(Dot d) {
    GameManager::ItemPtr found;
    auto* entry = GameManager::AllMovementDataByDotCache.Find(d);
    return entry ? *entry : nullptr;
  }
};

}  // namespace troopworld
