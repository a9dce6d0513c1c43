#pragma once
// A small world for the totem tests: private rule tables written here, the economy's record
// classes named to the state core, every upward call recorded, and helpers that place totems,
// warehouses, houses, markets, trees and raiders into a fresh game state.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/goods/WareHouseData.h"
#include "core/relations/PartyData.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/DataConstructor.h"
#include "core/services/EventCenter.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/IHealth.h"
#include "core/state/PeopleHouses.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/state/StateHooks.h"
#include "core/ui/PopData.h"
#include "economy/RecordClasses.h"
#include "economy/SavedClasses.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/house/HouseData.h"
#include "economy/market/MarketData.h"
#include "economy/totem/TotemData.h"
#include "economy/totem/TotemHooks.h"
#include "engine/DevLog.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "support/StateWorld.h"

namespace totemtest {

inline const char* kGoodsConfig =
    "id\tgoods\tname\tintro\tcost\tplace\tindex\ttranslate\tcoin\tspecial\n"
    "Id\tGoodsId\tName\tIntroduce\tCost\tSavePlace\tWarehouseIndex\tTranslateIndex\tCostCoin\tSpecialIndex\n"
    "1\twood\t木材\t-\t1\t1\t3\t0\t1\t0\n"
    "2\tcoin\t金币\t-\t1\t1\t1\t0\t1\t0\n"
    "3\tfood\t粮食\t-\t1\t1\t2\t0\t1\t0\n";

inline const char* kWarehouseConfig =
    "id\tprefab\tlv\tmax\tcars\tload\n"
    "Id\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n"
    "1\tstore1\t1\t1000\t2\t30\n";

inline const char* kMapItemConfig =
    "id\ttype\tprefab\tname\tintro\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "Id\tType\tPrefabID\tName\tIntroduction\tp2\tp3\tp4\tp22\tp33\tp42\tp43\tp9\n"
    "1\tTotem\ttotem1\t图腾\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "2\tWarehouse\tstore1\t仓库\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "3\tHouse\thouse1\t民居\t-\t1\t0\t0\t0\t0\t0\t0\t0\n"
    "4\tMarket\tmkt1\t集市\t-\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "5\tAssetMono\toak\t橡树\t-\t1\t0\t0\t0\t0\t0\t0\t0\n"
    "6\tAssetMono\trock\t石头\t-\t0\t0\t0\t0\t0\t0\t0\t0\n";

// The totem reaches level 5; a market is worth 50 at any level, a house 4, a warehouse 3,
// the totem 10, trees and stones nothing.
inline const char* kBuildingInfoConfig =
    "id\tbelong\tprefab\tlv\tmax\ttime\tpeople\tactive\tneeds\ttotemlv\tfree\tvalue\theroexp\n"
    "Id\tTypeBelong\tPrefabID\tLv\tMaxLv\tUptime\tPeople\tActiveValue\tNeeds\tMiniumTotemLv\tFirstFree\tBuildingValue\tHeroExp\n"
    "1\t1\ttotem1\t1\t5\t1\t0\t0\t0\t1\t0\t10\t30\n"
    "2\t1\ttotem1\t2\t5\t1\t0\t0\t0\t1\t0\t10\t30\n"
    "3\t1\ttotem1\t3\t5\t1\t0\t0\t0\t1\t0\t10\t30\n"
    "4\t1\ttotem1\t4\t5\t1\t0\t0\t0\t1\t0\t10\t30\n"
    "5\t1\ttotem1\t5\t5\t1\t0\t0\t0\t1\t0\t10\t30\n"
    "6\t1\tstore1\t1\t2\t3\t0\t0\twood*5\t1\t0\t3\t10\n"
    "7\t1\thouse1\t1\t2\t3\t0\t0\twood*5\t1\t0\t4\t10\n"
    "8\t1\tmkt1\t1\t3\t3\t0\t0\twood*5\t1\t0\t50\t10\n"
    "9\t1\toak\t1\t1\t1\t0\t0\t0\t1\t0\t0\t0\n"
    "10\t1\trock\t1\t1\t1\t0\t0\t0\t1\t0\t0\t0\n";

// Level 1 needs 100 aura, level 2 200, ...; a sacrifice costs wood, 2 workers and 5 action
// points and gains exactly 25.
inline std::string TotemConfigTable(int expPerSacrifice = 25, int expRandom = 0) {
  std::string t =
      "id\tprefab\tlv\tsacrifice\tpray\tneed\tper\trandom\n"
      "Id\tPrefabId\tLv\tSacrifice\tPray\tNeedExp\tExpPerSacrifice\tExpRandom\n";
  for (int lv = 1; lv <= 5; ++lv) {
    t += std::to_string(lv) + "\ttotem1\t" + std::to_string(lv) + "\twood*" + std::to_string(10 * lv) +
         "$people*2$active*5\tfood*" + std::to_string(5 * lv) + "\t" + std::to_string(100 * lv) + "\t" +
         std::to_string(expPerSacrifice) + "\t" + std::to_string(expRandom) + "\n";
  }
  return t;
}

inline const char* kHealthConfig =
    "id\tprefab\tlv\thp\nId\tPrefabID\tLv\tMaxHp\n"
    "1\ttotem1\t1\t500\n2\ttotem1\t2\t500\n3\ttotem1\t3\t500\n4\ttotem1\t4\t500\n5\ttotem1\t5\t500\n"
    "6\tstore1\t1\t100\n7\thouse1\t1\t100\n8\tmkt1\t1\t100\n9\tmkt1\t2\t100\n10\toak\t1\t100\n11\trock\t1\t100\n";

inline const char* kPartyConfig =
    "id\tparty\tname\tintro\tcharacter\tactive\tneeds\tgiving\tcolor\n"
    "Id\tPartyId\tName\tIntroduction\tCharacterValue\tCharactorActiveValue\tNeeds\tGiving\tPartyColor\n"
    "1\tPlayer\t我的部落\t-\t50\t100\tfood*100\tfood*10\t1\n"
    "2\tParty1\t赤岩部落\t-\t20\t100\tcoin*200\twood*100\t3\n"
    "3\tParty2\t青山部落\t-\t20\t100\tcoin*200\twood*100\t2\n"
    "4\tWild\t荒野\t-\t50\t0\t0\t0\t0\n";

// hOnce may exist only once; hMany any number of times.
inline const char* kHeroConfig =
    "id\thero\tname\tskill\tstar\tatk\tdef\tsmart\tcivil\tproduce\teconomy\tglamour\tatkg\tdefg\tsmartg\tremix\ttribe\tonly\n"
    "Id\tHeroId\tHeroName\tSkillId\tStar\tAttackValue\tDefenceValue\tSmartValue\tCivil\tProduceValue\tEconomyValue\tGlamourValue\t"
    "AttactAccelerate\tDefenceAccelerate\tSmartAccelerate\tRemixBuff\tSkillTribeId\tOnlyOne\n"
    "1\thOnce\t玄穹\t0\t5\t10\t10\t10\t0\t0\t0\t10\t1\t1\t1\t0\t0\ttrue\n"
    "2\thMany\t石勇\t0\t2\t10\t10\t10\t0\t0\t0\t10\t1\t1\t1\t0\t0\tfalse\n";

// One offer row: Id, goods, kind, market level, power, building value.
struct OfferRow {
  int id;
  std::string goods;
  int type;
  int marketMinLv;
  int power;
  int minValue;
};

inline std::string OfferTable(const std::vector<OfferRow>& rows) {
  std::string t =
      "id\tgoods\tcount\tname\tintro\tprice\ttype\tlv\tpower\tvalue\tlimit\n"
      "Id\tMarketGoodsId\tCount\tName\tIntroduce\tPrice\tType\tMarketMinLv\tPower\tMinMarketValue\tTotemLimit\n";
  for (const OfferRow& r : rows) {
    t += std::to_string(r.id) + "\t" + r.goods + "\t10\t货\t-\tcoin*10\t" + std::to_string(r.type) + "\t" +
         std::to_string(r.marketMinLv) + "\t" + std::to_string(r.power) + "\t" + std::to_string(r.minValue) + "\t0\n";
  }
  return t;
}

// The default offers: three plain goods, one for level-2 markets, one for a building value of
// 100, two heroes, and the tutorial's four.
inline std::vector<OfferRow> DefaultOffers() {
  return {{1, "wood", 0, 1, 20, 0},      {2, "stone", 0, 1, 20, 0},    {3, "food", 0, 1, 20, 0},
          {4, "iron", 0, 2, 10, 0},      {5, "gem", 0, 1, 10, 100},    {6, "hOnce", 1, 1, 10, 0},
          {7, "hMany", 1, 1, 10, 0},     {19991, "book1", 3, 99, 0, 0}, {19992, "food", 0, 99, 0, 0},
          {19993, "w4", 2, 99, 0, 0},    {19994, "h2", 1, 99, 0, 0}};
}

// A troop standing in for the combat code: a map item of its tribe that attacks.
class Raider : public MapItemData, public IAttack {
 public:
  Raider(const std::string& party, int mid) : MapItemData("raider", mid) { _partyId = party; }
  MapItem* Item() override { return nullptr; }
  int AttackValue() override { return 0; }
  int Range() override { return 1; }
  int FilterRange() override { return 1; }
  std::shared_ptr<const KivaConfigReader::AttackerConfig> Config() override { return nullptr; }
  DamagePackage DoAttack(Dot, IHealth*) override { return {}; }
};

// An attacker that is no map item (a scripted blow).
class Blow : public IAttack {
 public:
  MapItem* Item() override { return nullptr; }
  int AttackValue() override { return 0; }
  int Range() override { return 1; }
  int FilterRange() override { return 1; }
  std::shared_ptr<const KivaConfigReader::AttackerConfig> Config() override { return nullptr; }
  DamagePackage DoAttack(Dot, IHealth*) override { return {}; }
};

class TotemWorld : public ::testing::Test {
 protected:
  std::filesystem::path root;
  std::vector<std::string> errors;
  std::vector<std::string> logs;
  std::vector<std::string> playerEvents;  // "id/amount/subId"
  std::vector<std::string> buildLines;
  std::vector<PopData> pops;
  std::vector<std::string> deadParties;
  int minimapRefreshes = 0;
  int viewsCleared = 0;
  // What the live totem view was shown after a capture: the torn-down positions.
  std::vector<std::vector<engine::Vec3>> captureShows;
  // Map ids that have a live view in this world.
  std::vector<int> liveViews;

  void SetUp() override {
    economy::RegisterSavedClasses();
    economy::RegisterRecordKinds();
    PeopleHouses::UseHouseClass<HouseData>();
    root = stateworld::FreshRoot("kiva-totem");
    WriteTable("GoodsConfig", kGoodsConfig);
    WriteTable("WarehouseConfig", kWarehouseConfig);
    WriteTable("MapItemConfig", kMapItemConfig);
    WriteTable("BuildingInfoConfig", kBuildingInfoConfig);
    WriteTable("TotemConfig", TotemConfigTable());
    WriteTable("HealthConfig", kHealthConfig);
    WriteTable("PartyConfig", kPartyConfig);
    WriteTable("HeroConfig", kHeroConfig);
    WriteTable("MarketGoodsConfig", OfferTable(DefaultOffers()));
    stateworld::UseRoot(root);
    stateworld::RecordLog(errors, logs);
    GameManager::Reset();
    EventCenter::Reset();
    StateHooks::Reset();
    TotemHooks::Reset();
    stateworld::RecordPlayerEvents(playerEvents);
    StateHooks::addBuildInfo = [this](const std::string& line) { buildLines.push_back(line); };
    stateworld::ViewsFrom(liveViews);
    StateHooks::rebindView = [](MapItem&, MapItemData&) {};
    StateHooks::clearView = [this](MapItem&) { ++viewsCleared; };
    TotemHooks::showPop = [this](const PopData& pop) { pops.push_back(pop); };
    TotemHooks::refreshMinimap = [this] { ++minimapRefreshes; };
    TotemHooks::showCapture = [this](MapItem&, TotemData&, IAttack*, const std::vector<engine::Vec3>& positions) {
      captureShows.push_back(positions);
    };
    TotemHooks::partyDead = [this](const std::string& id) { deadParties.push_back(id); };
    engine::Random::Seed(7);
    GameManager::pdata = NewState("drama001");
  }

  void TearDown() override {
    GameManager::Reset();
    EventCenter::Reset();
    StateHooks::Reset();
    TotemHooks::Reset();
    DataConstructor::ResetBuildingClasses();
    stateworld::LeaveRoot(root);
  }

  void WriteTable(const std::string& table, const std::string& text) { stateworld::WriteTable(root, table, text); }
  // Replaces a table for the rest of the test.
  void ReplaceTable(const std::string& table, const std::string& text) {
    WriteTable(table, text);
    KivaConfigReader::ConfigReader::Reset();
  }

  // A game on year 1, month 3, week 2 with the player's tribe (100 action points), two other
  // tribes and the wild party.
  static std::shared_ptr<PlayerData> NewState(const std::string& dramaId) {
    auto pd = stateworld::NewState(dramaId, "kiva_1", {"Player", "Party1", "Party2", "Wild"});
    pd->gameTime = GameTime(1, 3, 2, 1);
    return pd;
  }
  void UseTutorial() { GameManager::pdata->CurrentDramaId = "freshmandrama"; }
  static void SetDate(int year, int month, int week) { GameManager::pdata->gameTime = GameTime(year, month, week, 1); }

  static std::shared_ptr<PartyData> Party(const std::string& id) { return stateworld::Party(id); }

  // A totem of `party` on (x0, y0) whose area is the square x0..x1 by y0..y1.
  static std::shared_ptr<TotemData> AddTotem(int mid, const std::string& party, int x0, int x1, int y0, int y1) {
    return stateworld::AddIdleTotem(mid, party, x0, x1, y0, y1);
  }

  template <class T>
  static std::shared_ptr<T> AddBuilding(const std::string& prefab, int mid, Dot tile, int lv = 1) {
    return stateworld::AddIdleBuilding<T>(prefab, mid, tile, lv);
  }
  static std::shared_ptr<WareHouseData> AddWarehouse(int mid, Dot tile, const std::vector<SingleReward>& stock) {
    auto w = AddBuilding<WareHouseData>("store1", mid, tile);
    stateworld::Stock(*w, stock);
    return w;
  }
  static std::shared_ptr<HouseData> AddHouse(int mid, Dot tile, int population) {
    auto h = AddBuilding<HouseData>("house1", mid, tile);
    h->currentPopulation = population;
    return h;
  }
  static std::shared_ptr<MarketData> AddMarket(int mid, Dot tile, int lv = 1) {
    return AddBuilding<MarketData>("mkt1", mid, tile, lv);
  }
  // An extra tile of a building's footprint.
  static std::shared_ptr<MapBuildingData> AddSide(int mid, int mainMid, Dot tile) {
    auto s = std::make_shared<MapBuildingData>("side", tile, mid, true, mainMid);
    GameManager::pdata->MapItemDatas.Add(s);
    return s;
  }
  static std::shared_ptr<HeroData> AddHero(const std::string& onlyId, const std::string& heroId, const std::string& party) {
    return stateworld::AddHero(onlyId, heroId, party);
  }

  // The map scene's start: the caches are built from the state.
  static void Start() { GameManager::Init(); }

  // The goods ids of the totem's offers, in order.
  static std::vector<std::string> OfferGoods(TotemData& t) {
    std::vector<std::string> out;
    for (const auto& o : t.ShopGoods()) out.push_back(o->GoodId);
    return out;
  }
  static std::vector<int> OfferRows(TotemData& t) {
    std::vector<int> out;
    for (const auto& o : t.ShopGoods()) out.push_back(o->LibId);
    return out;
  }

  bool AnyErrorContains(const std::string& text) const { return stateworld::AnyContains(errors, text); }
};

}  // namespace totemtest
