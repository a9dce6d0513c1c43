#pragma once
// A small world for the tribe, goods and people tests: private rule tables written here, the
// upper layers' record classes named to the state core, the upward calls recorded, and helpers
// that place totems, warehouses and houses into a fresh game state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/goods/WareHouseData.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/DataConstructor.h"
#include "core/state/GameEndHooks.h"
#include "core/state/GameManager.h"
#include "core/state/PeopleHouses.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/state/StateHooks.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "engine/DevLog.h"
#include "engine/Resources.h"
#include "military/transport/TransporterData.h"
#include "military/troop/SoilderItemData.h"
#include "support/StateWorld.h"
#include "tribes/SavedClasses.h"

namespace tribetest {

// Goods: wood and stone are material taking 1 space, coin is coin taking 2, gem coin taking
// 1.5, rice food taking 1, relic belongs to no category.
inline const char* kGoodsConfig =
    "id\tgoods\tname\tintro\tcost\tplace\tindex\ttranslate\tcoin\tspecial\n"
    "Id\tGoodsId\tName\tIntroduce\tCost\tSavePlace\tWarehouseIndex\tTranslateIndex\tCostCoin\tSpecialIndex\n"
    "1\twood\t木材\t-\t1\t1\t3\t0\t1\t0\n"
    "2\tstone\t石料\t-\t1\t1\t3\t0\t1\t0\n"
    "3\tcoin\t金币\t-\t1\t2\t1\t0\t1\t0\n"
    "4\tgem\t宝石\t-\t1\t1.5\t1\t0\t1\t0\n"
    "5\trice\t稻米\t-\t1\t1\t2\t0\t1\t0\n"
    "6\trelic\t遗物\t-\t1\t1\t0\t0\t1\t0\n";

// store1 holds 100 of each category at level 1 and 200 at level 2.
inline const char* kWarehouseConfig =
    "id\tprefab\tlv\tmax\tcars\tload\n"
    "Id\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n"
    "1\tstore1\t1\t100\t2\t30\n"
    "2\tstore1\t2\t200\t3\t50\n";

inline const char* kMapItemConfig =
    "id\ttype\tprefab\tname\tintro\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "Id\tType\tPrefabID\tName\tIntroduction\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "1\tTotem\ttotem1\t图腾\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "2\tWarehouse\tstore1\t仓库\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "3\tHouse\thouse1\t民居\t-\t1\t0\t0\t0\t0\t0\t0\t0\n"
    "4\ttree\toak\t橡树\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "5\tRoad\troad1\t道路\t-\t0\t0\t0\t0\t0\t0\t0\t0\n";

// Level rows: store1 level 1 costs 7 wood and 3 stone, 2 people, 5 action points, 5 rounds;
// level 2 costs 20 wood, 3 people, 6 action points, 7 rounds. house1 is worth 4, the totem 10.
inline const char* kBuildingInfoConfig =
    "id\tbelong\tprefab\tlv\tmax\ttime\tpeople\tactive\tneeds\ttotemlv\tfree\tvalue\theroexp\n"
    "Id\tTypeBelong\tPrefabID\tLv\tMaxLv\tUptime\tPeople\tActiveValue\tNeeds\tMiniumTotemLv\tFirstFree\tBuildingValue\tHeroExp\n"
    "1\t1\tstore1\t1\t2\t5\t2\t5\twood*7$stone*3\t1\t0\t3\t10\n"
    "2\t1\tstore1\t2\t2\t7\t3\t6\twood*20\t1\t0\t6\t10\n"
    "3\t1\thouse1\t1\t2\t4\t0\t1\twood*5\t1\t1\t4\t10\n"
    "4\t1\thouse1\t2\t2\t4\t0\t1\twood*9\t1\t1\t8\t10\n"
    "5\t1\ttotem1\t1\t5\t1\t0\t0\t0\t1\t0\t10\t10\n";

// Thresholds: 100 at level 1, 100 at 2, ..., 100 at level 99 and 200 at level 100; level 50
// has no row.
inline std::string HeroExpConfig() {
  std::string t = "id\tlv\texp\nId\tLv\texp\n";
  for (int lv = 1; lv <= 100; ++lv) {
    if (lv == 50) continue;
    t += std::to_string(lv) + "\t" + std::to_string(lv) + "\t" + (lv == 100 ? "200" : "100") + "\n";
  }
  return t;
}

// h1: civil 50, economy 40, produce 30; h9 may exist once; builder has a treasure-driven skill.
inline const char* kHeroConfig =
    "id\thero\tname\tskill\tstar\tatk\tdef\tsmart\tcivil\tproduce\teconomy\tglamour\tatkg\tdefg\tsmartg\tremix\ttribe\tonly\n"
    "Id\tHeroId\tHeroName\tSkillId\tStar\tAttackValue\tDefenceValue\tSmartValue\tCivil\tProduceValue\tEconomyValue\tGlamourValue\t"
    "AttactAccelerate\tDefenceAccelerate\tSmartAccelerate\tRemixBuff\tSkillTribeId\tOnlyOne\n"
    "1\tnullHero\t无将领\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\tfalse\n"
    "2\th1\t石勇\t0\t2\t10\t10\t10\t50\t30\t40\t10\t1\t1\t1\t0\t0\tfalse\n"
    "3\th9\t玄穹\t0\t5\t10\t10\t10\t0\t0\t0\t10\t1\t1\t1\t0\t0\ttrue\n"
    "4\tbuilder\t木匠\t0\t1\t10\t10\t10\t20\t10\t10\t10\t1\t1\t1\t0\t0\tfalse\n";

// A treasure row with the given civil, economy and produce additions and reductions.
inline std::string WeaponRow(int id, const std::string& wid, int civilAdd, int economyAdd, int produceAdd, int civilReduce = 0,
                             int economyReduce = 0, int produceReduce = 0) {
  auto n = [](int v) { return std::to_string(v); };
  // Id WeaponId Name Introduce EquilLvNeed | Attack Defence Smart Glourmor Economy Civil Produc adds
  // | the same reductions | 19 trigger and effect columns
  std::string row = n(id) + "\t" + wid + "\t宝物\t-\t1\t0\t0\t0\t0\t" + n(economyAdd) + "\t" + n(civilAdd) + "\t" +
                    n(produceAdd) + "\t0\t0\t0\t0\t" + n(economyReduce) + "\t" + n(civilReduce) + "\t" + n(produceReduce);
  row += "\t0\t0\t1\t0\t0\t0\t0\t0\t0\tfalse\t0\t1\t0\t0\t0\t0\t0\tfalse\t0\tfalse\n";
  return row;
}

inline std::string WeaponConfig() {
  std::string t =
      "Id\tWeaponId\tName\tIntroduce\tEquilLvNeed\tAttackAdd\tDefenceAdd\tSmartAdd\tGlourmorAdd\tEconomyAdd\tCivilAdd\tProducValue\t"
      "AttackReduce\tDefenceReduce\tSmartReduce\tGlourmorReduce\tEconomyReduce\tCivilReduce\tProducValueReduce\tTriggerChance\t"
      "TriggerTime\tTriggerOurEffectRange\tAddDamage\tReduceDamage\tRecoverHp\tBuffId\tBuffEffectRound\tBuffLastRound\t"
      "DropDebuff\tDropDebuffRange\tTriggerEnemyEffectRange\tReduceEnmeyDamage\tReduceEnmeyDefence\tDebuffId\t"
      "DebuffEffectRound\tDebuffLastRound\tDropBuff\tDropBuffRange\tManualSkill\n";
  t = t + t;  // caption line and name line
  t += WeaponRow(1, "builder_skill", 4, 0, 0);
  t += WeaponRow(2, "axe", 9, 6, 10);
  t += WeaponRow(3, "curse", 0, 0, 0, 3, 30, 0);
  t += WeaponRow(4, "w1", 0, 0, 0);
  t += WeaponRow(5, "w11", 0, 0, 0);
  return t;
}

inline const char* kPartyConfig =
    "id\tparty\tname\tintro\tcharacter\tactive\tneeds\tgiving\tcolor\n"
    "Id\tPartyId\tName\tIntroduction\tCharacterValue\tCharactorActiveValue\tNeeds\tGiving\tPartyColor\n"
    "1\tPlayer\t我的部落\t-\t50\t100\tfood*100\tfood*10\t1\n"
    "2\tParty1\t赤岩部落\t-\t20\t100\tcoin*200\twood*100$stone*100\t3\n"
    "3\tWild\t荒野\t-\t50\t0\t0\t0\t0\n";

class TribeWorld : public ::testing::Test {
 protected:
  std::filesystem::path root;
  std::vector<std::string> errors;
  std::vector<std::string> playerEvents;  // "id/amount/subId"
  int hudRefreshes = 0;
  int locationRefreshes = 0;

  void SetUp() override {
    tribes::RegisterSavedClasses();
    RecordKinds::UseTotemClass<TotemData>();
    RecordKinds::UseUnitClasses<SoilderItemData, TransporterData>();
    PeopleHouses::UseHouseClass<HouseData>();
    root = stateworld::FreshRoot("kiva-tribes");
    WriteTable("GoodsConfig", kGoodsConfig);
    WriteTable("WarehouseConfig", kWarehouseConfig);
    WriteTable("MapItemConfig", kMapItemConfig);
    WriteTable("BuildingInfoConfig", kBuildingInfoConfig);
    WriteTable("HeroExpConfig", HeroExpConfig());
    WriteTable("HeroConfig", kHeroConfig);
    WriteTable("WeaponConfig", WeaponConfig());
    WriteTable("PartyConfig", kPartyConfig);
    stateworld::UseRoot(root);
    engine::DevLog::SetSink([this](engine::DevLog::Level level, const std::string& m) {
      if (level == engine::DevLog::Level::Error) errors.push_back(m);
    });
    GameManager::Reset();
    StateHooks::Reset();
    GameEndHooks::Reset();
    stateworld::RecordPlayerEvents(playerEvents);
    StateHooks::refreshHud = [this] { ++hudRefreshes; };
    StateHooks::refreshLocationPanel = [this] { ++locationRefreshes; };
    GameManager::pdata = NewState();
  }

  void TearDown() override {
    GameManager::Reset();
    StateHooks::Reset();
    GameEndHooks::Reset();
    DataConstructor::ResetBuildingClasses();
    stateworld::LeaveRoot(root);
  }

  void WriteTable(const std::string& table, const std::string& text) { stateworld::WriteTable(root, table, text); }
  void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path, std::ios::binary) << text;
  }

  bool AnyErrorContains(const std::string& text) const { return stateworld::AnyContains(errors, text); }

  // A game outside the tutorial with the player's tribe (100 action points), "Party1" and the wild party.
  static std::shared_ptr<PlayerData> NewState() {
    return stateworld::NewState("drama001", "kiva_2", {"Player", "Party1", "Wild"});
  }

  static std::shared_ptr<PartyData> Party(const std::string& id) { return stateworld::Party(id); }

  // A totem owned by `party` on `tile` whose area is the square x0..x1 by y0..y1.
  static std::shared_ptr<TotemData> AddTotem(int mid, const std::string& party, Dot tile, int x0, int x1, int y0, int y1) {
    return stateworld::AddTotem(mid, party, tile, x0, x1, y0, y1);
  }

  // A finished warehouse on `tile` holding the given stock.
  static std::shared_ptr<WareHouseData> AddWarehouse(int mid, Dot tile, const std::vector<SingleReward>& stock = {}) {
    auto w = std::make_shared<WareHouseData>("store1", mid);
    w->TilePosition = tile;
    w->State = BuildingState::Idle;
    stateworld::Stock(*w, stock);
    GameManager::pdata->MapItemDatas.Add(w);
    return w;
  }

  static std::shared_ptr<HouseData> AddHouse(int mid, Dot tile, int population, int working) {
    auto h = std::make_shared<HouseData>("house1", mid);
    h->TilePosition = tile;
    h->currentPopulation = population;
    h->workPeople = working;
    GameManager::pdata->MapItemDatas.Add(h);
    return h;
  }

  static std::shared_ptr<HeroData> AddHero(const std::string& onlyId, const std::string& heroId, const std::string& party,
                                           int localMid = 0) {
    auto h = stateworld::AddHero(onlyId, heroId, party);
    h->LocalMid = localMid;
    return h;
  }

  static std::string Text(const std::vector<SingleReward>& list) {
    std::string s;
    for (const auto& r : list) s += "[" + r.id + ":" + std::to_string(r.count) + "]";
    return s;
  }
  static std::string Stock(const WareHouseData& w) {
    std::string s;
    for (const auto& g : w.goods) s += "[" + g->GoodsId + ":" + std::to_string(g->Count) + "]";
    return s;
  }
};

}  // namespace tribetest
