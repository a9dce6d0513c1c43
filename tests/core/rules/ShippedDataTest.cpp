/*
 * Loads the tables the game ships and checks that they fit together: keys do not repeat, an id in
 * one table exists in the table it points to, and numbers stay in the ranges the game's rules
 * need. The fixture points engine::Resources at the shipped folder, resets ConfigReader around
 * each test and collects the errors sent to the developer log. The tests loop over rows and name
 * the row in the message, so that a designer can find it. The last test breaks a table on purpose
 * and does so in a temporary copy.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AllTables.h"
#include "core/rules/ConfigReader.h"
#include "engine/DevLog.h"
#include "engine/Resources.h"

using namespace KivaConfigReader;

namespace {

// These may stand in a cost beside real goods, but not where goods have to be stored or handed
// over. They still need rows in the goods table, because the cost check looks up every id there.
const std::set<std::string> kPseudoIds = {"time", "people", "active"};

// The acts the tutorial chain can watch.
const std::set<std::string> kPlayerEvents = {"open",
                                             "passround",
                                             "build",
                                             "buildfinish",
                                             "buildprefinish",
                                             "upbuild",
                                             "buildup",
                                             "upbuildfinish",
                                             "buildwarehousefinish",
                                             "buildhousefinish",
                                             "hirepeople",
                                             "buildwork",
                                             "totemup",
                                             "sacrifice",
                                             "attackover",
                                             "fell",
                                             "getworkback",
                                             "trygetworkback",
                                             "productionbuildingwork",
                                             "fieldworkback",
                                             "pastureworkback",
                                             "tax",
                                             "get",
                                             "marketup",
                                             "markethire",
                                             "fasttax",
                                             "buy",
                                             "marketbuy",
                                             "tofood",
                                             "tomeat",
                                             "uphero",
                                             "usebook",
                                             "equip",
                                             "equipweapon",
                                             "buildinbuild",
                                             "opensoilderhire",
                                             "stopsoilderhire",
                                             "appoint",
                                             "hiresoilder",
                                             "transport",
                                             "kill",
                                             "interaction",
                                             "finishdaily"};

// Each of these needs its own rows in the troop tables and a slot upgrade row for each barracks
// level. Nothing checks that the list is complete, so a new troop kind has to be added here to be
// covered.
const std::vector<HeroType> kTroopTypes = {
    HeroType::infantry, HeroType::mauler,      HeroType::cavalryman, HeroType::assassin,
    HeroType::bowman,   HeroType::crossbowman, HeroType::artillery,  HeroType::master};

// The shipped tables, read from the game's own resources folder.
class ShippedData : public ::testing::Test {
 protected:
  // Filled by the sink while tables load, so it says something about a table only after that table
  // has been read.
  std::vector<std::string> errors;

  void SetUp() override {
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    // Drops what an earlier test loaded. A table still kept from then would not be read again, and
    // its errors would never reach this test.
    ConfigReader::Reset();
    engine::DevLog::SetSink([this](engine::DevLog::Level level, const std::string& message) {
      if (level == engine::DevLog::Level::Error) errors.push_back(message);
    });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it has to be removed before the fixture is
    // destroyed.
    engine::DevLog::SetSink(nullptr);
    ConfigReader::Reset();
  }

  template <class T>
  static const ConfigReader::Rows<T>& Rows() {
    return ConfigReader::Get<T>();
  }

  // The parameter is a plain function pointer, and a lambda converts to one only if it captures
  // nothing. The compiler cannot deduce Key through that conversion, so callers write out both
  // template arguments. Repeated keys merge silently in the set; KeysAreUnique is the test that
  // finds them.
  template <class T, class Key>
  static std::set<Key> Keys(Key (*keyOf)(const T&)) {
    std::set<Key> keys;
    for (const auto& row : Rows<T>()) keys.insert(keyOf(*row));
    return keys;
  }

  static std::set<std::string> GoodsIds() {
    return Keys<GoodsConfig, std::string>([](const GoodsConfig& r) { return r.GoodsId; });
  }
};

// The first parameter is there for its type alone, from which the list of tables is deduced. The
// fold visits them from left to right and loads each with its own Get, so a table added to the
// list is covered without a change here.
template <class... T>
void ForEachTable(TableList<T...>, const std::function<void(const char*, size_t)>& visit) {
  (visit(T::TableName, ConfigReader::Get<T>().size()), ...);
}

// Several rows with one key would leave all but the first unreachable.
template <class T, class KeyOf>
void ExpectUniqueKeys(KeyOf keyOf) {
  // Maps a key to the Id of the first row that has it. A failed emplace leaves the stored value
  // alone, so the message can name both rows: the first one from the map and the repeated one from
  // the loop.
  std::map<std::string, int> seen;
  for (const auto& row : ConfigReader::Get<T>()) {
    std::string key = keyOf(*row);
    EXPECT_TRUE(seen.emplace(key, row->Id).second)
        << T::TableName << ": rows " << seen[key] << " and " << row->Id << " share the key " << key;
  }
}

// Makes one key of an id and a level, so hut at level 2 becomes "hut:2".
std::string Lv(const std::string& id, int lv) { return id + ":" + std::to_string(lv); }

}  // namespace

TEST_F(ShippedData, EveryTableLoadsWithRows) {
  ForEachTable(AllTables{}, [&](const char* table, size_t rows) {
    EXPECT_GT(rows, 0u) << table << " has no rows";
  });
  // This comes after the loop because the loop is what loads the tables. Each logged error becomes
  // a failure of its own, so one run shows them all.
  for (const auto& e : errors) ADD_FAILURE() << e;
}

TEST_F(ShippedData, KeysAreUnique) {
  // The key has to be what the table is looked up by. Tables with one row per level need the level
  // in it: with the template alone, levels 1 and 2 of the same house would count as a repeat.
  // Tables about troop kinds use the name of the kind.
  ExpectUniqueKeys<GoodsConfig>([](const GoodsConfig& r) { return r.GoodsId; });
  ExpectUniqueKeys<MapItemConfig>([](const MapItemConfig& r) { return r.PrefabID; });
  ExpectUniqueKeys<BuildingShopConfig>([](const BuildingShopConfig& r) { return r.PrefabID; });
  ExpectUniqueKeys<BuildingInfoConfig>(
      [](const BuildingInfoConfig& r) { return Lv(r.PrefabID, r.Lv); });
  ExpectUniqueKeys<HealthConfig>([](const HealthConfig& r) { return Lv(r.PrefabID, r.Lv); });
  ExpectUniqueKeys<HouseConfig>([](const HouseConfig& r) { return Lv(r.PrefabId, r.Lv); });
  ExpectUniqueKeys<WarehouseConfig>([](const WarehouseConfig& r) { return Lv(r.PrefabId, r.Lv); });
  ExpectUniqueKeys<MarketConfig>([](const MarketConfig& r) { return Lv(r.PrefabId, r.Lv); });
  ExpectUniqueKeys<TotemConfig>([](const TotemConfig& r) { return Lv(r.PrefabId, r.Lv); });
  ExpectUniqueKeys<ProductionBuildingConfig>(
      [](const ProductionBuildingConfig& r) { return Lv(r.PrefabId, r.Lv); });
  ExpectUniqueKeys<SoilderHouseConfig>(
      [](const SoilderHouseConfig& r) { return Lv(r.PrefabId, r.Lv); });
  ExpectUniqueKeys<SoilderHouseDotConfig>(
      [](const SoilderHouseDotConfig& r) { return std::to_string(r.Lv); });
  ExpectUniqueKeys<SoilderHouseDotUpingConfig>(
      [](const SoilderHouseDotUpingConfig& r) { return Lv(HeroTypeName(r.SoiderType_), r.Lv); });
  ExpectUniqueKeys<AssetMonoConfig>([](const AssetMonoConfig& r) { return r.PrefabId; });
  ExpectUniqueKeys<AttackerConfig>([](const AttackerConfig& r) { return r.PrefabId; });
  ExpectUniqueKeys<HeroConfig>([](const HeroConfig& r) { return r.HeroId; });
  ExpectUniqueKeys<HeroExpConfig>([](const HeroExpConfig& r) { return std::to_string(r.Lv); });
  ExpectUniqueKeys<HeroPaymentConfig>(
      [](const HeroPaymentConfig& r) { return HeroTypeName(r.Type); });
  ExpectUniqueKeys<WeaponConfig>([](const WeaponConfig& r) { return r.WeaponId; });
  ExpectUniqueKeys<WeaponSkillConfig>([](const WeaponSkillConfig& r) { return r.WeaponId; });
  ExpectUniqueKeys<BookConfig>([](const BookConfig& r) { return r.GoodsId; });
  ExpectUniqueKeys<ProductionConfig>([](const ProductionConfig& r) { return r.GoodsId; });
  ExpectUniqueKeys<PartyConfig>([](const PartyConfig& r) { return r.PartyId; });
  ExpectUniqueKeys<DramaConfig>([](const DramaConfig& r) { return r.DramaId; });
  ExpectUniqueKeys<MarketGoodsConfig>(
      [](const MarketGoodsConfig& r) { return std::to_string(r.Id); });
  ExpectUniqueKeys<MissionConfig>([](const MissionConfig& r) { return std::to_string(r.Id); });
  ExpectUniqueKeys<ChestConfig>([](const ChestConfig& r) { return r.ChestID; });
  ExpectUniqueKeys<ChestMaxTimeConfig>([](const ChestMaxTimeConfig& r) { return r.ChestType; });
  ExpectUniqueKeys<GameEventConfig>([](const GameEventConfig& r) { return r.EventId; });
  ExpectUniqueKeys<SoilderConfig>(
      [](const SoilderConfig& r) { return HeroTypeName(r.SoilderType); });
  ExpectUniqueKeys<EnviromentConfig>([](const EnviromentConfig& r) { return r.PrefabId; });
}

// Every id in a cost, need, yield or gift is a good of the goods table; where only goods can be
// paid or handed over, the pseudo ids are not allowed either.
TEST_F(ShippedData, CostsAndYieldsNameExistingGoods) {
  const std::set<std::string> goods = GoodsIds();
  auto check = [&](const std::string& where, const std::vector<SingleReward>& list,
                   bool goodsOnly) {
    // An empty list passes, so a row may have no cost at all. An item that is present must have a
    // count above 0.
    for (const SingleReward& r : list) {
      EXPECT_TRUE(goods.count(r.id)) << where << " names the unknown good " << r.id;
      if (goodsOnly) {
        EXPECT_FALSE(kPseudoIds.count(r.id)) << where << " cannot pay or give " << r.id;
      }
      EXPECT_GT(r.count, 0) << where << " has " << r.ToString();
    }
  };
  for (const auto& r : Rows<BuildingInfoConfig>())
    check("BuildingInfoConfig " + Lv(r->PrefabID, r->Lv), r->Needs, false);
  // The stock and the growth are goods only, while the GraspNeed list may also hold people, time
  // or active.
  for (const auto& r : Rows<AssetMonoConfig>()) {
    check("AssetMonoConfig stock of " + r->PrefabId, r->MaxAsset, true);
    check("AssetMonoConfig cost of " + r->PrefabId, r->GraspNeed, false);
    check("AssetMonoConfig growth of " + r->PrefabId, r->AccumulatePerRound, true);
  }
  for (const auto& r : Rows<TotemConfig>()) {
    check("TotemConfig sacrifice " + Lv(r->PrefabId, r->Lv), r->Sacrifice, false);
    check("TotemConfig prayer " + Lv(r->PrefabId, r->Lv), r->Pray, true);
  }
  for (const auto& r : Rows<ProductionConfig>()) {
    check("ProductionConfig " + r->GoodsId, r->Needs, false);
    EXPECT_TRUE(goods.count(r->GoodsId)) << "recipe " << r->GoodsId;
    EXPECT_TRUE(goods.count(r->ResultGoods)) << "recipe result " << r->ResultGoods;
  }
  // Hiring may cost people, time or active besides goods; upkeep has to be paid in goods alone.
  for (const auto& r : Rows<HeroPaymentConfig>()) {
    check("HeroPaymentConfig hire " + HeroTypeName(r->Type), r->HirePayment, false);
    check("HeroPaymentConfig upkeep " + HeroTypeName(r->Type), r->MaintainPayment, true);
  }
  for (const auto& r : Rows<SoilderConfig>())
    check("SoilderConfig " + HeroTypeName(r->SoilderType), r->BuildNeed, true);
  for (const auto& r : Rows<SoilderHouseDotUpingConfig>()) {
    check("SoilderHouseDotUpingConfig " + Lv(HeroTypeName(r->SoiderType_), r->Lv), r->Need, false);
    // Only people is ruled out here; time and active may still be part of the cost.
    for (const SingleReward& s : r->Need)
      EXPECT_NE(s.id, "people") << "a slot upgrade has no work that would give workers back";
  }
  for (const auto& r : Rows<PartyConfig>()) {
    check("PartyConfig wish of " + r->PartyId, r->Needs, true);
    check("PartyConfig gift of " + r->PartyId, r->Giving, true);
  }
  // Need and Price are single items, wrapped into a list of one so that the same check can be
  // used.
  for (const auto& r : Rows<ChestConfig>()) check("ChestConfig " + r->ChestID, {r->Need}, true);
  for (const auto& r : Rows<MarketGoodsConfig>())
    check("MarketGoodsConfig " + std::to_string(r->Id), {r->Price}, true);
  for (const auto& r : Rows<PlantConfig>()) EXPECT_TRUE(goods.count(r->GoodsId)) << r->GoodsId;
  for (const auto& r : Rows<AnimalConfig>()) EXPECT_TRUE(goods.count(r->GoodsId)) << r->GoodsId;
  for (const auto& r : Rows<MaterialConfig>()) EXPECT_TRUE(goods.count(r->GoodsId)) << r->GoodsId;
  for (const auto& r : Rows<WeaponGoodsConfig>())
    EXPECT_TRUE(goods.count(r->GoodsId)) << r->GoodsId;
  for (const auto& r : Rows<BookGoodsConfig>()) EXPECT_TRUE(goods.count(r->GoodsId)) << r->GoodsId;
  for (const auto& r : Rows<BookConfig>()) EXPECT_TRUE(goods.count(r->GoodsId)) << r->GoodsId;
}

// A reward or offer names a hero, a treasure or a book as its kind says.
TEST_F(ShippedData, RewardsAndOffersNameWhatTheirKindSays) {
  const std::set<std::string> goods = GoodsIds();
  const auto heroes = Keys<HeroConfig, std::string>([](const HeroConfig& r) { return r.HeroId; });
  const auto weapons =
      Keys<WeaponConfig, std::string>([](const WeaponConfig& r) { return r.WeaponId; });
  const auto books = Keys<BookConfig, std::string>([](const BookConfig& r) { return r.GoodsId; });
  // The kind is a number in the row: 0 is a good, 1 a hero, 2 a treasure and 3 a book. Each kind
  // has its ids in a different table, so an id that exists can still be wrong for its kind.
  auto check = [&](const std::string& where, int kind, const std::string& id) {
    switch (kind) {
      case 0:
        EXPECT_TRUE(goods.count(id) && !kPseudoIds.count(id)) << where << ": good " << id;
        break;
      case 1:
        // nullHero is a real row of HeroConfig, as a later test demands, so the lookup alone would
        // accept it as a reward.
        EXPECT_TRUE(heroes.count(id) && id != "nullHero") << where << ": hero " << id;
        break;
      case 2:
        // The heroes' own skills are rows of the same table under the hero's id plus "_skill", so
        // they have to be kept out by name.
        EXPECT_TRUE(weapons.count(id) && id.find("_skill") == std::string::npos)
            << where << ": treasure " << id;
        EXPECT_TRUE(goods.count(id))
            << where << ": a treasure's name comes from the goods table: " << id;
        break;
      case 3:
        EXPECT_TRUE(books.count(id) && goods.count(id)) << where << ": book " << id;
        break;
      default:
        // A new kind fails here until it gets a case of its own, so it cannot slip through
        // unchecked.
        ADD_FAILURE() << where << " has the unknown kind " << kind;
    }
  };
  for (const auto& r : Rows<ChestRewardConfig>())
    check("ChestRewardConfig " + std::to_string(r->Id), r->SpecialIndex, r->RewardId);
  // Offers keep the kind in Type, chest rewards in SpecialIndex; the numbers mean the same in
  // both.
  for (const auto& r : Rows<MarketGoodsConfig>()) {
    check("MarketGoodsConfig " + std::to_string(r->Id), r->Type, r->MarketGoodsId);
    EXPECT_GT(r->Count, 0) << "MarketGoodsConfig " << r->Id;
  }
}

// Every building kind has what its record reads at every level up to its highest one.
TEST_F(ShippedData, EveryBuildingHasRowsForEveryLevel) {
  for (const auto& shop : Rows<BuildingShopConfig>()) {
    const std::string& id = shop->PrefabID;
    SCOPED_TRACE(id);
    auto item = MapItemConfig::Find(id);
    // The lines below read through this pointer, so a missing row has to stop the test here. That
    // ends the whole test, and the buildings after this one are not looked at.
    ASSERT_NE(item, nullptr);
    auto first = BuildingInfoConfig::Find(id, 1);
    ASSERT_NE(first, nullptr);
    // The level 1 row says how far the loop runs. The rows of the other levels must repeat the
    // same MaxLv, so that it makes no difference which level's row is asked.
    const int maxLv = first->MaxLv;
    EXPECT_GE(maxLv, 1);
    EXPECT_LE(maxLv, 10) << "an accepted upgrade never goes above level 10";
    EXPECT_GE(first->TypeBelong, 0);
    EXPECT_LE(first->TypeBelong, 3) << "the build menu has three category tabs";
    for (int lv = 1; lv <= maxLv; ++lv) {
      auto info = BuildingInfoConfig::Find(id, lv);
      ASSERT_NE(info, nullptr) << "BuildingInfoConfig level " << lv;
      EXPECT_EQ(info->MaxLv, maxLv);
      EXPECT_GE(info->Uptime, 1);
      EXPECT_NE(HealthConfig::Find(id, lv), nullptr) << "HealthConfig level " << lv;
      switch (item->Type) {
        case BuildingType::House:
          EXPECT_NE(HouseConfig::Find(id, lv), nullptr) << "HouseConfig level " << lv;
          break;
        case BuildingType::Warehouse:
          EXPECT_NE(WarehouseConfig::Find(id, lv), nullptr) << "WarehouseConfig level " << lv;
          break;
        case BuildingType::Market:
          EXPECT_NE(MarketConfig::Find(id, lv), nullptr) << "MarketConfig level " << lv;
          break;
        case BuildingType::Totem:
          EXPECT_NE(TotemConfig::Find(id, lv), nullptr) << "TotemConfig level " << lv;
          break;
        // A barracks needs rows in three tables. Slot rows go by level alone, not by building, and
        // slot upgrades go by level and troop kind, so a barracks with 5 levels looks up 5 x 8 =
        // 40 upgrade rows.
        case BuildingType::MilitaryBase:
          EXPECT_NE(SoilderHouseConfig::Find(id, lv), nullptr) << "SoilderHouseConfig level " << lv;
          EXPECT_NE(SoilderHouseDotConfig::Find(lv), nullptr) << "slot level " << lv;
          for (HeroType t : kTroopTypes)
            EXPECT_NE(SoilderHouseDotUpingConfig::Find(lv, t), nullptr)
                << HeroTypeName(t) << " slot level " << lv;
          break;
        // These five kinds share one table, so they share one check.
        case BuildingType::Field:
        case BuildingType::Pasture:
        case BuildingType::IronHouse:
        case BuildingType::WeaponHouse:
        case BuildingType::BookHouse:
          EXPECT_NE(ProductionBuildingConfig::Find(id, lv), nullptr)
              << "ProductionBuildingConfig level " << lv;
          break;
        // Other kinds need no more per level than the info and health rows checked above.
        default:
          break;
      }
    }
    // The loop has shown that there are no gaps from 1 to maxLv; this shows that the rows stop
    // there.
    EXPECT_EQ(BuildingInfoConfig::Find(id, maxLv + 1), nullptr) << "a row above the highest level";
    if (item->Type == BuildingType::AssetMono) {
      auto asset = AssetMonoConfig::Find(id);
      ASSERT_NE(asset, nullptr);
      // Trees and stones are told apart by the text of their id, so renaming a template can change
      // which rules apply to it.
      const bool tree = id.find("tree") != std::string::npos;
      EXPECT_TRUE(tree || id.find("stone") != std::string::npos)
          << "its dialog knows trees and stones by name";
      if (tree) {
        EXPECT_TRUE(asset->IsReborn) << "a tree of a kind that is not reborn cannot be felled";
      }
      EXPECT_FALSE(asset->MaxAsset.empty());
    }
    if (item->Type == BuildingType::AttackerBuilding) {
      EXPECT_NE(AttackerConfig::Find(id), nullptr);
    }
    // Kinds the player does not build stay out of the menu (it lists levels up to 20 only).
    const bool playerBuilds =
        item->Type != BuildingType::Totem && item->Type != BuildingType::AssetMono;
    // Comparing the two truth values checks both directions: a building for the player that needs
    // totem level 21 fails, and so does a totem that needs level 20 or less.
    EXPECT_EQ(first->MiniumTotemLv <= 20, playerBuilds);
    if (item->Type == BuildingType::Field) {
      // This works both ways too: a field with a 2 in its id must have p9 set, and a field without
      // one must not.
      EXPECT_EQ(id.find('2') != std::string::npos, item->p9 != 0)
          << "big crop pictures go with the big field";
    }
  }
  // Every template that has level rows is a map item.
  for (const auto& r : Rows<BuildingInfoConfig>())
    EXPECT_NE(MapItemConfig::Find(r->PrefabID), nullptr) << r->PrefabID;
  // A production building works one recipe class at every level.
  std::map<std::string, int> classOf;
  for (const auto& r : Rows<ProductionBuildingConfig>()) {
    // emplace returns the entry already there when the template has been seen, so each later level
    // is compared with the class of the first one, and a first row with itself.
    auto [it, isNew] = classOf.emplace(r->PrefabId, r->ProductionBuildngIndex);
    EXPECT_EQ(it->second, r->ProductionBuildngIndex) << r->PrefabId;
  }
}

TEST_F(ShippedData, FootprintsAreOneTwoOrThreeTilesWide) {
  for (const auto& r : Rows<MapItemConfig>()) {
    // The order of the flags matters, because twoByTwo expects its three ones on p2, p3 and p4.
    // Counting the building's own tile, no flag makes 1 tile, three flags make 4 and all eight
    // make 9. Other combinations fail.
    const std::vector<int> flags = {r->p2, r->p3, r->p4, r->p22, r->p33, r->p42, r->p43, r->p9};
    // The round brackets make eight equal values; with braces, (8, 0) would become a list of the
    // two numbers 8 and 0.
    const std::vector<int> none(8, 0), twoByTwo = {1, 1, 1, 0, 0, 0, 0, 0}, threeByThree(8, 1);
    EXPECT_TRUE(flags == none || flags == twoByTwo || flags == threeByThree) << r->PrefabID;
    if (r->Type == BuildingType::MilitaryBase) {
      EXPECT_EQ(flags, twoByTwo) << "barracks exits assume 2 x 2";
    }
  }
}

// Every catalogue row can be produced, by the building kind that lists it.
TEST_F(ShippedData, EveryCatalogueEntryHasItsRecipe) {
  // Finds the recipe class that the buildings of a kind work, and expects exactly one. With no
  // such building it returns -1 instead of reading from an empty set; with several classes it
  // reports that and goes on with the smallest.
  auto kindClass = [&](BuildingType kind) {
    std::set<int> classes;
    for (const auto& r : Rows<ProductionBuildingConfig>()) {
      auto item = MapItemConfig::Find(r->PrefabId);
      if (item && item->Type == kind) classes.insert(r->ProductionBuildngIndex);
    }
    EXPECT_EQ(classes.size(), 1u) << BuildingTypeName(kind);
    return classes.empty() ? -1 : *classes.begin();
  };
  auto check = [&](const std::string& id, BuildingType kind) {
    auto recipe = ProductionConfig::Find(id);
    // Inside the lambda a failed ASSERT leaves just the lambda, so the rows after this one are
    // still checked.
    ASSERT_NE(recipe, nullptr) << id;
    EXPECT_EQ(recipe->ProductionBuildngIndex, kindClass(kind)) << id;
    EXPECT_EQ(recipe->ResultGoods, recipe->GoodsId) << "the tribes choose recipes by their product";
    EXPECT_GT(recipe->ResultGoodsCount, 0) << id;
    EXPECT_GE(recipe->NeedBuildingLv, 1) << id;
    EXPECT_GT(SingleReward::Time(recipe->Needs), 0) << id << " needs a time";
  };
  for (const auto& r : Rows<PlantConfig>()) check(r->GoodsId, BuildingType::Field);
  for (const auto& r : Rows<AnimalConfig>()) check(r->GoodsId, BuildingType::Pasture);
  for (const auto& r : Rows<MaterialConfig>()) check(r->GoodsId, BuildingType::IronHouse);
  for (const auto& r : Rows<WeaponGoodsConfig>()) check(r->GoodsId, BuildingType::WeaponHouse);
  // A book needs a row in BookConfig as well as its recipe.
  for (const auto& r : Rows<BookGoodsConfig>()) {
    check(r->GoodsId, BuildingType::BookHouse);
    EXPECT_NE(BookConfig::Find(r->GoodsId), nullptr) << r->GoodsId;
  }
  // Crops turn into food and animals into meat.
  for (const auto& r : Rows<PlantConfig>()) {
    // Storage index 2 is the one that food and meat have in GoodsHaveStorageCategories, so crops
    // and animals are stored with what they turn into. TranslateIndex tells them apart: 1 for
    // crops, 2 for animals.
    auto g = GoodsConfig::Find(r->GoodsId);
    EXPECT_EQ(g->WarehouseIndex, 2);
    EXPECT_EQ(g->TranslateIndex, 1);
    EXPECT_GT(g->Cost, 0.0f);
  }
  for (const auto& r : Rows<AnimalConfig>()) {
    auto g = GoodsConfig::Find(r->GoodsId);
    EXPECT_EQ(g->WarehouseIndex, 2);
    EXPECT_EQ(g->TranslateIndex, 2);
  }
}

TEST_F(ShippedData, GoodsHaveStorageCategories) {
  // These goods are looked up by fixed ids, so renaming one in the table fails here even if the
  // other tables are changed to match.
  for (const std::string id : {"coin", "food", "meat", "wood", "stone", "mat"})
    EXPECT_NE(GoodsConfig::Find(id), nullptr) << id;
  EXPECT_EQ(GoodsConfig::Find("coin")->WarehouseIndex, 1);
  EXPECT_EQ(GoodsConfig::Find("food")->WarehouseIndex, 2);
  EXPECT_EQ(GoodsConfig::Find("meat")->WarehouseIndex, 2);
  for (const auto& g : Rows<GoodsConfig>()) {
    EXPECT_FALSE(g->Name.empty()) << g->GoodsId;
    // SpecialIndex 0 marks plain goods, which need a storage index from 1 to 3 and a size above 0.
    // Goods with another value must have a size of exactly 0.
    if (g->SpecialIndex == 0) {
      // Plain goods live in warehouses and take room there.
      EXPECT_GE(g->WarehouseIndex, 1) << g->GoodsId;
      EXPECT_LE(g->WarehouseIndex, 3) << g->GoodsId;
      EXPECT_GT(g->SavePlace, 0.0f) << g->GoodsId;
    } else {
      // Books pass the book house's room check because they take no room.
      EXPECT_EQ(g->SavePlace, 0.0f) << g->GoodsId;
    }
  }
  for (const auto& b : Rows<BookConfig>()) {
    EXPECT_GT(b->BookIntValue, 0) << b->GoodsId;
    // The 3 that marks a book here is the same number that stands for books in rewards and offers.
    EXPECT_EQ(GoodsConfig::Find(b->GoodsId)->SpecialIndex, 3) << b->GoodsId;
  }
}

TEST_F(ShippedData, HeroesTroopsAndTreasuresAreComplete) {
  EXPECT_NE(HeroConfig::Find("nullHero"), nullptr);
  EXPECT_NE(HeroConfig::Find("h113"), nullptr);
  for (const auto& h : Rows<HeroConfig>()) {
    // The skill is found by name, so h113 needs a row called h113_skill. The loop takes in
    // nullHero as well, which therefore needs a skill row too.
    EXPECT_NE(WeaponConfig::Find(h->HeroId + "_skill"), nullptr)
        << h->HeroId << " needs its own skill";
    EXPECT_FALSE(h->HeroName.empty()) << h->HeroId;
  }
  // The heroes' skills are rows of this table like the treasures, so they are held to the same
  // ranges and also need a row in WeaponSkillConfig.
  for (const auto& w : Rows<WeaponConfig>()) {
    EXPECT_NE(WeaponSkillConfig::Find(w->WeaponId), nullptr) << w->WeaponId;
    EXPECT_GE(w->TriggerTime, 0);
    EXPECT_LE(w->TriggerTime, 3);
    EXPECT_GE(w->TriggerChance, 0);
    EXPECT_LE(w->TriggerChance, 100);
  }
  // Every level from 1 to 100 needs its own row. The ASSERT stops at the first gap, because the
  // next line reads the row.
  for (int lv = 1; lv <= 100; ++lv) {
    auto row = HeroExpConfig::Find(lv);
    ASSERT_NE(row, nullptr) << lv;
    EXPECT_GT(row->exp, 0) << lv;
  }
  for (HeroType t : kTroopTypes) {
    // The name of the troop kind doubles as the key in AttackerConfig and MapItemConfig, so a
    // changed name has to be changed in those tables as well.
    const std::string name = HeroTypeName(t);
    EXPECT_NE(AttackerConfig::Find(name), nullptr) << name;
    auto pay = HeroPaymentConfig::Find(t);
    ASSERT_NE(pay, nullptr) << name;
    EXPECT_GT(pay->MoveRange, 0) << name;
    EXPECT_NE(MapItemConfig::Find(name), nullptr) << name;
    EXPECT_NE(ConfigReader::First<SoilderConfig>(
                  [&](const SoilderConfig& r) { return r.SoilderType == t; }),
              nullptr)
        << name;
  }
  EXPECT_NE(SoilderHouseDotConfig::Find(1), nullptr);
  EXPECT_NE(MapItemConfig::Find("transporter"), nullptr);
  EXPECT_NE(BuildingInfoConfig::Find("soilderhouse2", 1), nullptr);
  EXPECT_EQ(SoilderHouseConfig::Find("soilderhouse2", 1)->MaxDotCount, 3);
}

// The tutorial chain runs from mission 0 along NextMissionId to -1, through the scripted steps.
TEST_F(ShippedData, TutorialChainIsWhole) {
  std::set<int> ids;
  for (const auto& m : Rows<MissionConfig>()) {
    ids.insert(m->Id);
    // -1 ends the chain; any other value has to be the Id of an existing row.
    EXPECT_TRUE(m->NextMissionId == -1 || MissionConfig::Find(m->NextMissionId))
        << "mission " << m->Id;
    // MissionId is not a number but the name of the player's act that the mission watches; rows
    // are linked by Id and NextMissionId. A misspelt act would leave a mission that nothing can
    // complete.
    EXPECT_TRUE(kPlayerEvents.count(m->MissionId))
        << "mission " << m->Id << " watches " << m->MissionId;
    EXPECT_GT(m->MissionCount, 0) << "mission " << m->Id;
    // The empty string is in the set because a mission may have no scripted step.
    const std::set<std::string> steps = {"", "totem2attack", "finishmission", "backmain"};
    EXPECT_TRUE(steps.count(m->CodeTrigger)) << "mission " << m->Id << ": " << m->CodeTrigger;
  }
  std::vector<std::string> steps;
  std::set<int> visited;
  int id = 0;
  while (id != -1) {
    // insert reports false for a mission that was visited before. Without this stop, a chain that
    // leads back to itself would keep the loop running for ever.
    ASSERT_TRUE(visited.insert(id).second) << "the chain loops at " << id;
    auto m = MissionConfig::Find(id);
    ASSERT_NE(m, nullptr) << id;
    EXPECT_LE(m->Id, 39) << "the HUD follows the mission rows 0 to 39 only";
    if (!m->CodeTrigger.empty()) steps.push_back(m->CodeTrigger);
    id = m->NextMissionId;
  }
  // The walk starts at 0, so a row that no other leads to is in ids but not in visited, and the
  // sets differ.
  EXPECT_EQ(visited, ids) << "every mission is on the chain";
  // The scripted steps must come in this order along the chain, each of them once; their order in
  // the file does not count.
  EXPECT_EQ(steps, (std::vector<std::string>{"totem2attack", "finishmission", "backmain"}));
}

TEST_F(ShippedData, ScenariosTribesAndEvents) {
  for (const std::string id : {"freshmandrama", "drama001", "drama002"}) {
    auto d = DramaConfig::Find(id);
    ASSERT_NE(d, nullptr) << id;
    EXPECT_NE(d->IsDeveloperBuild, 0) << id;
  }
  // NeedFinishDramaId is text, and "0" in it means that no other scenario has to be finished
  // first.
  EXPECT_EQ(DramaConfig::Find("drama001")->NeedFinishDramaId, "0")
      << "open before the tutorial is done";
  int unreleased = 0;
  for (const auto& d : Rows<DramaConfig>()) {
    // The flag reads the other way round from its name: 0 counts as unreleased, and the three
    // scenarios above must have another value.
    unreleased += d->IsDeveloperBuild == 0;
    EXPECT_TRUE(d->NeedFinishDramaId == "0" || DramaConfig::Find(d->NeedFinishDramaId))
        << d->DramaId;
    EXPECT_LT(d->CameraXMin, d->CameraXMax) << d->DramaId;
    EXPECT_LT(d->CameraZMin, d->CameraZMax) << d->DramaId;
    EXPECT_GE(d->Month, 1);
    EXPECT_LE(d->Month, 12);
    EXPECT_GE(d->Week, 1);
    EXPECT_LE(d->Week, 4);
    // Scenario files come with their own folder; check them once it is shipped.
    const bool shipped =
        std::filesystem::is_directory(std::filesystem::path(KIVA_RESOURCES_DIR) / "Dramas");
    // One file with any of the three extensions is enough. Unreleased scenarios are passed over,
    // so they may be listed before their file exists.
    if (shipped && d->IsDeveloperBuild != 0) {
      EXPECT_TRUE(engine::Resources::Exists("Dramas/" + d->DramaId, {".bytes", ".kiva", ".txt"}))
          << d->DramaId;
    }
  }
  EXPECT_GE(unreleased, 1);
  for (const std::string id : {"Player", "Wild", "Party1"})
    EXPECT_NE(PartyConfig::Find(id), nullptr) << id;
  for (const auto& p : Rows<PartyConfig>()) {
    EXPECT_GE(p->CharacterValue, 0);
    EXPECT_LE(p->CharacterValue, 100);
  }
  for (const std::string id : {"season3", "season6", "season9", "season12"})
    EXPECT_NE(GameEventConfig::Find(id), nullptr) << id;
}

// The weekly offer draw takes one row per market of the area (at least two) without repeating;
// even an area of level-1 markets with no building value must not run dry.
TEST_F(ShippedData, ShopOffersCoverTheDrawAndTheTutorial) {
  for (int id : {19991, 19992, 19993, 19994}) EXPECT_NE(MarketGoodsConfig::Find(id), nullptr) << id;
  int eligible = 0;
  for (const auto& r : Rows<MarketGoodsConfig>()) {
    // Counts what the poorest area can be offered. Offers of kind 1 are heroes and are left out,
    // and so is a row that asks for market level 2 or for a building value above 0.
    if (r->Type != 1 && r->MarketMinLv <= 1 && r->MinMarketValue <= 0) ++eligible;
    EXPECT_GE(r->Power, 0);
  }
  EXPECT_GE(eligible, 16) << "rows a fresh area can always draw";
}

TEST_F(ShippedData, ChestsHaveRewardsAndThresholds) {
  for (const auto& c : Rows<ChestConfig>()) {
    auto rewards = ChestRewardConfig::FindAll(c->ChestID);
    EXPECT_FALSE(rewards.empty()) << c->ChestID;
    // A single reward may have a Power of 0, but the sum for a chest must be above 0, so at least
    // one reward has to count.
    int power = 0;
    for (const auto& r : rewards) power += r->Power;
    EXPECT_GT(power, 0) << c->ChestID;
    // The ChestType column of this table holds chest ids, so the chest's own id is the key here.
    auto max = ChestMaxTimeConfig::Find(c->ChestID);
    ASSERT_NE(max, nullptr) << c->ChestID;
    EXPECT_GT(max->MaxValue, 0) << c->ChestID;
  }
}

// A designer's typo in a shipped table is reported with the table, line and cell.
TEST_F(ShippedData, MalformedCopyIsReportedWithTableLineAndCell) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs that go on at the same time out of each other's
  // folder.
  fs::path copy = fs::temp_directory_path() / ("kiva-shipped-copy-" + std::to_string(::getpid()));
  // An earlier run that stopped halfway may have left a folder with this name, and old files in it
  // would mix with the new copy.
  fs::remove_all(copy);
  fs::create_directories(copy);
  fs::copy(fs::path(KIVA_RESOURCES_DIR) / "Configs", copy / "Configs", fs::copy_options::recursive);

  fs::path file = copy / "Configs" / "BuildingInfoConfig.txt";
  // Binary mode, here and when writing, keeps the line breaks from being converted, so the copy
  // differs from the shipped table just where the test changes it.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(text, line)) lines.push_back(line);
  ASSERT_GT(lines.size(), 7u);
  // Line 7: the MaxLv cell (cell 4) becomes a word.
  std::vector<std::string> cells;
  std::stringstream row(lines[6]);
  while (std::getline(row, line, '\t')) cells.push_back(line);
  cells[4] = "五级";
  std::string joined;
  // The tab goes before each cell except the first; a tab after the last one would add an empty
  // cell to the row.
  for (size_t i = 0; i < cells.size(); ++i) joined += (i ? "\t" : "") + cells[i];
  lines[6] = joined;
  std::ofstream out(file, std::ios::binary);
  for (const auto& l : lines) out << l << "\n";
  out.close();

  // Changing the root drops the loaded tables, so the next Get reads the copy.
  engine::Resources::SetRoot(copy);
  // One bad cell is enough to empty the whole table, while the next line shows that the damage
  // stays within it.
  EXPECT_TRUE(ConfigReader::Get<BuildingInfoConfig>().empty());
  EXPECT_FALSE(ConfigReader::Get<GoodsConfig>().empty()) << "other tables still load";
  bool reported = false;
  // The whole list is searched because loading the second table may have added messages after the
  // one wanted.
  for (const auto& e : errors)
    reported |=
        e.find("Configs/BuildingInfoConfig line 7, cell 4 (MaxLv) \"五级\"") != std::string::npos;
  EXPECT_TRUE(reported) << (errors.empty() ? "no error" : errors.back());
  // The root goes back before the copy is deleted, so that it never points to a folder that is
  // gone.
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  fs::remove_all(copy);
}
