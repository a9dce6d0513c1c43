/*
 * Builds a complete game state for one test and listens to what the rules report from it. SetUp
 * writes the tables below into a fresh directory, clears the global state and hooks, attaches
 * recorders and creates an empty game. A test then places its records, calls Start to build the
 * caches from them, and lets rounds pass with Round or Rounds. Results are read from the records
 * themselves or from the recorded lists, which fill up through the hooks. The state and the hooks
 * are global, so TearDown has to detach them again.
 */
#pragma once
// A small world for the house and production tests: private rule tables written here, the
// economy's record classes named to the state core, every upward call recorded, and helpers
// that place totems, warehouses, houses, production buildings and heroes into a fresh state.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/goods/WareHouseData.h"
#include "core/relations/PartyData.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/DataConstructor.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/state/StateHooks.h"
#include "economy/EconomyKinds.h"
#include "economy/RecordClasses.h"
#include "economy/SavedClasses.h"
#include "economy/house/HouseData.h"
#include "economy/house/HouseHooks.h"
#include "economy/production/ProductionHooks.h"
#include "economy/totem/TotemData.h"
#include "engine/DevLog.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "support/StateWorld.h"

namespace housetest {

// wheat is a food worth 1.5 food apiece; chicken is stored with the food, mat and book1 with
// the materials.
inline const char* kGoodsConfig =
    "id\tgoods\tname\tintro\tcost\tplace\tindex\ttranslate\tcoin\tspecial\n"
    "Id\tGoodsId\tName\tIntroduce\tCost\tSavePlace\tWarehouseIndex\tTranslateIndex\tCostCoin\tSpecialIndex\n"
    "1\tfood\t粮食\t-\t1\t1\t2\t0\t1\t0\n"
    "2\twood\t木材\t-\t1\t1\t3\t0\t1\t0\n"
    "3\tcoin\t金币\t-\t1\t1\t1\t0\t1\t0\n"
    "4\twheat\t小麦\t-\t1.5\t1\t2\t0\t1\t0\n"
    "5\tchicken\t鸡\t-\t3\t1\t2\t0\t1\t0\n"
    "6\tbook1\t兵书\t-\t1\t1\t3\t0\t1\t0\n"
    "7\tmat\t建材\t-\t1\t1\t3\t0\t1\t0\n";

// Like the other tables this one is tab-separated, with two header lines before the data. store1
// has a row for level 1 only, the level at which AddWarehouse places it.
inline const char* kWarehouseConfig =
    "id\tprefab\tlv\tmax\tcars\tload\n"
    "Id\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n"
    "1\tstore1\t1\t100\t2\t30\n";

// Gives each prefab its type and its display name; the house dialog's title shows the names of the
// hut and the hall. Each prefab listed here also has rows in kBuildingInfoConfig and
// kHealthConfig, so a new one belongs in all three.
inline const char* kMapItemConfig =
    "id\ttype\tprefab\tname\tintro\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "Id\tType\tPrefabID\tName\tIntroduction\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "1\tTotem\ttotem1\t图腾\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "2\tWarehouse\tstore1\t仓库\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "3\tHouse\thut\t茅屋\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "4\tHouse\thall\t大屋\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "5\tHouse\truin\t废屋\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "6\tField\tfieldA\t农田\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "7\tField\tfieldB\t小田\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "8\tPasture\tpasture1\t牧场\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "9\tIronHouse\tiron1\t冶炼坊\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "10\tWeaponHouse\tweapon1\t兵器坊\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "11\tBookHouse\tbooks1\t书院\t-\t0\t0\t0\t0\t0\t0\t0\t0\n";

// A hut is worth 100 to its totem, the totem 10, everything else nothing. Production buildings
// give their hero 10 experience at level 1.
inline const char* kBuildingInfoConfig =
    "id\tbelong\tprefab\tlv\tmax\ttime\tpeople\tactive\tneeds\ttotemlv\tfree\tvalue\theroexp\n"
    "Id\tTypeBelong\tPrefabID\tLv\tMaxLv\tUptime\tPeople\tActiveValue\tNeeds\tMiniumTotemLv\tFirstFree\tBuildingValue\tHeroExp\n"
    "1\t0\ttotem1\t1\t5\t1\t0\t0\t0\t1\t0\t10\t30\n"
    "2\t1\tstore1\t1\t2\t3\t0\t0\twood*5\t1\t0\t0\t10\n"
    "3\t1\thut\t1\t3\t2\t0\t0\twood*5\t1\t0\t100\t10\n"
    "4\t1\thut\t2\t3\t2\t0\t0\twood*5\t1\t0\t100\t10\n"
    "5\t1\thut\t3\t3\t2\t0\t0\twood*5\t1\t0\t100\t10\n"
    "6\t1\thall\t1\t1\t2\t0\t0\twood*5\t1\t0\t0\t10\n"
    "7\t1\truin\t1\t1\t2\t0\t0\twood*5\t1\t0\t0\t10\n"
    "8\t2\tfieldA\t1\t2\t2\t0\t0\twood*5\t1\t0\t0\t10\n"
    "9\t2\tfieldA\t2\t2\t2\t0\t0\twood*5\t1\t0\t0\t10\n"
    "10\t2\tfieldB\t1\t1\t2\t0\t0\twood*5\t1\t0\t0\t10\n"
    "11\t2\tpasture1\t1\t1\t2\t0\t0\twood*5\t1\t0\t0\t10\n"
    "12\t2\tiron1\t1\t1\t2\t0\t0\twood*5\t1\t0\t0\t10\n"
    "13\t2\tweapon1\t1\t1\t2\t0\t0\twood*5\t1\t0\t0\t10\n"
    "14\t2\tbooks1\t1\t1\t2\t0\t0\twood*5\t1\t0\t0\t10\n";

// Huts hold 40, 60, then 90; the hall 500; the ruin has no row.
inline const char* kHouseConfig =
    "id\tprefab\tlv\tmax\nId\tPrefabId\tLv\tMaxPopulation\n"
    "1\thut\t1\t40\n2\thut\t2\t60\n3\thut\t3\t90\n4\thall\t1\t500\n";

// fieldA doubles its output at level 1 and triples it at level 2; fieldB makes one and a half.
inline const char* kProductionBuildingConfig =
    "id\tprefab\tlv\tadd\texp\tindex\nId\tPrefabId\tLv\tResourceAddition\tHeroExpPerRound\tProductionBuildngIndex\n"
    "1\tfieldA\t1\t2\t99\t1\n2\tfieldA\t2\t3\t99\t1\n3\tfieldB\t1\t1.5\t99\t1\n"
    "4\tpasture1\t1\t1\t99\t2\n5\tiron1\t1\t1\t99\t3\n6\tweapon1\t1\t1\t99\t4\n7\tbooks1\t1\t1\t99\t5\n";

// wheat: 5 in 3 rounds for food, workers and action points; oats: 3 in 1 round; rye: level 2
// only; quick: no time entry; chicken, mat and book1 for the other kinds.
inline const char* kProductionConfig =
    "id\tgoods\tlv\tresult\tcount\tneeds\tindex\n"
    "Id\tGoodsId\tNeedBuildingLv\tResultGoods\tResultGoodsCount\tNeeds\tProductionBuildngIndex\n"
    "1\twheat\t1\twheat\t5\tfood*4$people*6$active*3$time*3\t1\n"
    "2\toats\t1\twheat\t3\tfood*1$time*1\t1\n"
    "3\trye\t2\twheat\t7\tfood*1$time*2\t1\n"
    "4\tquick\t1\twheat\t2\tfood*1\t1\n"
    "5\tchicken\t1\tchicken\t4\tfood*2$time*2\t2\n"
    "6\tmat\t1\tmat\t6\twood*2$time*2\t3\n"
    "7\tbook1\t1\tbook1\t2\tcoin*2$time*2\t5\n";

// These are the four recipes of kProductionConfig with building index 1, the index of both fields.
// oats, rye and quick yield wheat, which is why they have no row of their own in kGoodsConfig.
inline const char* kPlantConfig = "id\tgoods\nId\tGoodsId\n1\twheat\n2\toats\n3\trye\n4\tquick\n";
// The recipe with index 2, the pasture's.
inline const char* kAnimalConfig = "id\tgoods\nId\tGoodsId\n1\tchicken\n";
// The recipe with index 3, that of iron1.
inline const char* kMaterialConfig = "id\tgoods\nId\tGoodsId\n1\tmat\n";
// The recipe with index 5, that of books1. Index 4, weapon1, has no recipe in these tables.
inline const char* kBookGoodsConfig = "id\tgoods\nId\tGoodsId\n1\tbook1\n";

// One row for each prefab and level that kBuildingInfoConfig lists, the ruin included: it lacks
// only its capacity row in kHouseConfig.
inline const char* kHealthConfig =
    "id\tprefab\tlv\thp\nId\tPrefabID\tLv\tMaxHp\n"
    "1\ttotem1\t1\t500\n2\tstore1\t1\t100\n3\thut\t1\t100\n4\thut\t2\t100\n5\thut\t3\t100\n6\thall\t1\t100\n"
    "7\truin\t1\t100\n8\tfieldA\t1\t100\n9\tfieldA\t2\t100\n10\tfieldB\t1\t100\n11\tpasture1\t1\t100\n"
    "12\tiron1\t1\t100\n13\tweapon1\t1\t100\n14\tbooks1\t1\t100\n";

// Heroes named by their produce value.
inline const char* kHeroConfig =
    "id\thero\tname\tskill\tstar\tatk\tdef\tsmart\tcivil\tproduce\teconomy\tglamour\tatkg\tdefg\tsmartg\tremix\ttribe\tonly\n"
    "Id\tHeroId\tHeroName\tSkillId\tStar\tAttackValue\tDefenceValue\tSmartValue\tCivil\tProduceValue\tEconomyValue\tGlamourValue\t"
    "AttactAccelerate\tDefenceAccelerate\tSmartAccelerate\tRemixBuff\tSkillTribeId\tOnlyOne\n"
    "1\tp20\t甲\t0\t1\t1\t1\t1\t0\t20\t0\t1\t1\t1\t1\t0\t0\tfalse\n"
    "2\tp11\t乙\t0\t1\t1\t1\t1\t0\t11\t0\t1\t1\t1\t1\t0\t0\tfalse\n"
    "3\tp1\t丙\t0\t1\t1\t1\t1\t0\t1\t0\t1\t1\t1\t1\t0\t0\tfalse\n"
    "4\tpm3\t丁\t0\t1\t1\t1\t1\t0\t-3\t0\t1\t1\t1\t1\t0\t0\tfalse\n"
    "5\tpm300\t戊\t0\t1\t1\t1\t1\t0\t-300\t0\t1\t1\t1\t1\t0\t0\tfalse\n";

// The placing helpers are static because they work on the global GameManager state; the recorders
// are members, so each test begins with empty lists and zero counters.
class HouseWorld : public ::testing::Test {
 protected:
  // The directory that holds this test's rule tables, handed back in TearDown.
  std::filesystem::path root;
  // Error lines go here and other log lines into logs; AnyErrorContains searches this list alone.
  std::vector<std::string> errors;
  std::vector<std::string> logs;
  // For example "hirepeople/40/0" when 40 newcomers move in.
  std::vector<std::string> playerEvents;  // "id/amount/subId"
  std::vector<std::string> buildLines;
  std::vector<std::string> tips;
  // The kind is food, newcomers, hungry or dead: "food/1/3" says that houses of totem 1 ate 3
  // food. Entries stand in the order in which the houses step, so a test that compares the whole
  // list also checks that order.
  std::vector<std::string> reports;  // "kind/totem/count"
  std::vector<std::string> unlocked;  // "[good:count]@totem"
  int hudRefreshes = 0;
  int rebinds = 0;
  // Map ids that have a live view in this world.
  std::vector<int> liveViews;

  // The order matters. The tables are written before the root is put to use, the resets come
  // before the recorders, which they would otherwise wipe out, and the new game comes last, after
  // GameManager has been cleared.
  void SetUp() override {
    // These registrations run again for every test in the same process, so they have to bear being
    // repeated.
    economy::RegisterSavedClasses();
    economy::RegisterRecordKinds();
    economy::RegisterHouseAndProductionKinds();
    root = stateworld::FreshRoot("kiva-house");
    WriteTable("GoodsConfig", kGoodsConfig);
    WriteTable("WarehouseConfig", kWarehouseConfig);
    WriteTable("MapItemConfig", kMapItemConfig);
    WriteTable("BuildingInfoConfig", kBuildingInfoConfig);
    WriteTable("HouseConfig", kHouseConfig);
    WriteTable("ProductionBuildingConfig", kProductionBuildingConfig);
    WriteTable("ProductionConfig", kProductionConfig);
    WriteTable("PlantConfig", kPlantConfig);
    WriteTable("AnimalConfig", kAnimalConfig);
    WriteTable("MaterialConfig", kMaterialConfig);
    WriteTable("BookGoodsConfig", kBookGoodsConfig);
    WriteTable("HealthConfig", kHealthConfig);
    WriteTable("HeroConfig", kHeroConfig);
    stateworld::UseRoot(root);
    stateworld::RecordLog(errors, logs);
    GameManager::Reset();
    StateHooks::Reset();
    HouseHooks::Reset();
    ProductionHooks::Reset();
    stateworld::RecordPlayerEvents(playerEvents);
    StateHooks::addBuildInfo = [this](const std::string& line) { buildLines.push_back(line); };
    StateHooks::refreshHud = [this] { ++hudRefreshes; };
    stateworld::ViewsFrom(liveViews);
    StateHooks::rebindView = [this](MapItem&, MapItemData&) { ++rebinds; };
    Util::ShowTipHook = [this](const std::string& tip) { tips.push_back(tip); };
    // Makes one recorder per kind. The returned lambda holds its own copies of this and kind, so
    // it outlives report, which is gone when SetUp returns.
    auto report = [this](const char* kind) {
      return [this, kind](int totem, int count) {
        reports.push_back(std::string(kind) + "/" + std::to_string(totem) + "/" + std::to_string(count));
      };
    };
    HouseHooks::peopleUseFoodInfo = report("food");
    HouseHooks::addPeopleInfo = report("newcomers");
    HouseHooks::addHungryPeopleInfo = report("hungry");
    HouseHooks::deadPeopleInfo = report("dead");
    ProductionHooks::unlockNeed = [this](const SingleReward& sr, int totem) {
      unlocked.push_back(sr.ToString() + "@" + std::to_string(totem));
    };
    // Seeding for each test makes the draws, such as the number of newcomers, the same in every
    // run and independent of which tests ran before.
    engine::Random::Seed(11);
    GameManager::pdata = NewState("drama001");
  }

  // The recorders hold a pointer to this fixture, so they must be gone before it is destroyed; a
  // later call would write into dead lists. The tip hook lies outside the two hook groups and is
  // cleared by hand.
  void TearDown() override {
    GameManager::Reset();
    StateHooks::Reset();
    HouseHooks::Reset();
    ProductionHooks::Reset();
    Util::ShowTipHook = nullptr;
    stateworld::LeaveRoot(root);
  }

  void WriteTable(const std::string& table, const std::string& text) { stateworld::WriteTable(root, table, text); }

  // A game with the player's tribe (100 action points), a computer tribe and the wild party.
  static std::shared_ptr<PlayerData> NewState(const std::string& dramaId) {
    auto pd = stateworld::NewState(dramaId, "kiva_1", {"Player", "Party1", "Wild"});
    pd->gameTime = GameTime(1, 3, 2, 1);
    pd->Parties[1]->ActiveValue = 100;
    return pd;
  }
  // The scenario is told by its id alone. It can be switched at any point after SetUp, which
  // creates pdata; in the tutorial hunger kills nobody and the house dialog offers no video.
  static void UseTutorial() { GameManager::pdata->CurrentDramaId = "freshmandrama"; }

  static std::shared_ptr<PartyData> Party(const std::string& id) { return stateworld::Party(id); }

  // A totem of `party` on (x0, y0) whose area is the square x0..x1 by y0..y1.
  static std::shared_ptr<TotemData> AddTotem(int mid, const std::string& party, int x0, int x1, int y0, int y1) {
    return stateworld::AddIdleTotem(mid, party, x0, x1, y0, y1);
  }

  // T decides the class of the record. The returned pointer is the record in the state and not a
  // copy, so a test can go on changing it after placing it and see what the rounds do to it.
  template <class T>
  static std::shared_ptr<T> AddBuilding(const std::string& prefab, int mid, Dot tile, int lv = 1) {
    auto b = stateworld::AddIdleBuilding<T>(prefab, mid, tile, lv);
    b->TargetTime = 9999;
    return b;
  }
  // The stacks keep the order of stock, and tests rely on it to reach them: with wood listed
  // before food, the food is Goods()[1]. The stateworld qualifier is needed because the class has
  // a Stock of its own.
  static std::shared_ptr<WareHouseData> AddWarehouse(int mid, Dot tile, const std::vector<SingleReward>& stock) {
    auto w = AddBuilding<WareHouseData>("store1", mid, tile);
    stateworld::Stock(*w, stock);
    return w;
  }
  // population counts everybody, workers included, so 100 with 95 workers leaves 5 free. Nothing
  // is checked against the capacity: a test may put 50 people into a hut for 40. Recruiting stays
  // off until a test sets isOn.
  static std::shared_ptr<HouseData> AddHouse(int mid, Dot tile, int population, int workers = 0,
                                             const std::string& prefab = "hut") {
    auto h = AddBuilding<HouseData>(prefab, mid, tile);
    h->currentPopulation = population;
    h->workPeople = workers;
    return h;
  }
  static std::shared_ptr<HeroData> AddHero(const std::string& onlyId, const std::string& heroId,
                                           const std::string& party = "Player") {
    return stateworld::AddHero(onlyId, heroId, party);
  }

  // The map scene's start: the caches are built from the state.
  static void Start() { GameManager::Init(); }
  // One round of the state: every item's weekly step.
  static void Round() { GameManager::PassOneRound(1); }
  // With 0 no round passes, which the dialog test uses to show a house before its first round.
  static void Rounds(int n) {
    for (int i = 0; i < n; ++i) Round();
  }

  // A warehouse without such a stack counts as 0, so a missing stack and an empty one look the
  // same here.
  static int Stock(const std::shared_ptr<WareHouseData>& w, const std::string& id) { return w->GetGoodsCount(id); }

  // Compares whole entries and ignores their place and number, so it suits a test in which other
  // events may be recorded as well.
  bool Has(const std::vector<std::string>& list, const std::string& entry) const {
    for (const auto& e : list) {
      if (e == entry) return true;
    }
    return false;
  }
  // Looks for a part of a line, so a test can leave out whatever else the message carries.
  bool AnyErrorContains(const std::string& text) const { return stateworld::AnyContains(errors, text); }
};

}  // namespace housetest
