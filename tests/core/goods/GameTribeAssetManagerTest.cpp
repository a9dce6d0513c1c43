/*
 * Checks how a tribe's costs are tested, paid and stored through static calls that take a totem id
 * or a tile. The fixture builds a small world, and the tests compare warehouse stock, action
 * points and house counts after a call. Goods pass along the totem's warehouses in list order with
 * the unmet remainder handed on, while people come from the houses and action points from the
 * party. Paying does not repeat the affordability check: points can go negative and missing goods
 * are dropped. The last tests cover weapons and books, which belong to the party and need no
 * warehouse.
 */
#include <gtest/gtest.h>

#include "../people/TribeWorld.h"
#include "core/goods/BookData.h"
#include "core/goods/GameTribeAssetManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/EnemyManager.h"
#include "core/state/WeaponData.h"
#include "support/HeroTables.h"

namespace {

using Rewards = std::vector<SingleReward>;
using GTAM = GameTribeAssetManager;

// The player's totem 10 over (0..9, 0..9) standing on (0, 0), two warehouses A on (0, 3) and B
// on (3, 0) (the area lists A first), one house with 1 free inhabitant.
class TribeAssets : public tribetest::TribeWorld {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> a, b;
  std::shared_ptr<HouseData> house;

  // Init comes last, once the totem, warehouses and house are in the state. The house gets 4
  // people at work with freePeople on top, so 3 free people mean a population of 7.
  void Build(const Rewards& stockA, const Rewards& stockB, int freePeople = 1) {
    totem = AddTotem(10, "Player", Dot(0, 0), 0, 9, 0, 9);
    a = AddWarehouse(200000001, Dot(0, 3), stockA);
    b = AddWarehouse(200000002, Dot(3, 0), stockB);
    house = AddHouse(100000001, Dot(5, 5), 4 + freePeople, 4);
    GameManager::Init();
  }
};

TEST_F(TribeAssets, AffordingACostList) {
  struct Case {
    const char* what;
    Rewards stockA, stockB;
    int freePeople, action;
    Rewards cost;
    bool ok;
    std::string more;
  };
  // The four kinds are settled in different places: wood from stock, people from free inhabitants
  // and active from the party's ActiveValue. Time is not something a tribe owns, so it stays out
  // of the shortfall lists.
  const Rewards full = {{"wood", 10}, {"people", 2}, {"active", 5}, {"time", 3}};
  // Missing goods are listed ahead of people and action points, whatever the order of the cost.
  // With 4 + 5 = 9 wood against 10 and 1 free worker against 2, the text is [wood:1][people:1].
  const std::vector<Case> cases = {
      {"wood 4 + 7 covers 10; one worker short", {{"wood", 4}}, {{"wood", 7}}, 1, 100, full, false, "[people:1]"},
      {"wood 4 + 5 is one short too", {{"wood", 4}}, {{"wood", 5}}, 1, 100, full, false, "[wood:1][people:1]"},
      {"everything there", {{"wood", 4}}, {{"wood", 7}}, 2, 100, full, true, ""},
      {"action points short", {{"wood", 10}}, {}, 2, 3, full, false, "[active:2]"},
      {"only time is always affordable", {}, {}, 0, 0, {{"time", 99}}, true, ""},
      {"goods missing everywhere come first", {}, {}, 0, 0, {{"active", 1}, {"stone", 2}}, false, "[stone:2][active:1]"},
      {"each warehouse is asked for what the one before lacked",
       {{"wood", 10}},
       {{"stone", 3}},
       0,
       0,
       {{"wood", 10}, {"stone", 3}},
       true,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Build adds the same ids for each case, so the manager and the state are replaced first;
    // otherwise stock from the previous case would still be there.
    GameManager::Reset();
    GameManager::pdata = NewState();
    Build(c.stockA, c.stockB, c.freePeople);
    Party("Player")->ActiveValue = c.action;
    // The leftover entry catches a call that only appends to the list or leaves it alone on
    // success: the affordable cases expect an empty text.
    Rewards more = {{"stale", 1}};
    EXPECT_EQ(GTAM::EnoughGoodsListInTotem(10, c.cost, more), c.ok);
    EXPECT_EQ(Text(more), c.more);
  }
}

TEST_F(TribeAssets, ATotemOfAnotherTribeIsTestedAgainstItsOwnTribesActionPoints) {
  AddTotem(20, "Party1", Dot(30, 30), 30, 33, 30, 33);
  GameManager::Init();
  Party("Party1")->ActiveValue = 7;
  Party("Player")->ActiveValue = 100;
  Rewards more;
  // Totem 20 belongs to Party1, which holds exactly 7 points, so 7 passes and 8 fails. This test
  // does not call Build, so there is no stock either.
  EXPECT_TRUE(GTAM::EnoughGoodsListInTotem(20, {{"active", 7}}, more));
  EXPECT_FALSE(GTAM::EnoughGoodsInTotem(20, SingleReward("active", 8))) << "the player's points do not count";
  EXPECT_FALSE(GTAM::EnoughGoodsListInTotem(-1, {{"active", 1}}, more)) << "outside every totem nobody pays";
  // No warehouses: goods are missing whole.
  EXPECT_FALSE(GTAM::EnoughGoodsListInTotem(20, {{"wood", 1}, {"time", 2}}, more));
  EXPECT_EQ(Text(more), "[wood:1]");
}

TEST_F(TribeAssets, PayingTakesFromTheWarehousesInTheirOrder) {
  struct Case {
    const char* what;
    Rewards stockA, stockB;
    std::string afterA, afterB;
  };
  // Ten wood takes 4 from A and the remaining 6 from B's 7, which leaves 1. With 4 and 3 the last
  // 3 are dropped and both stacks stop at 0; they do not go negative as they can with a
  // warehouse's own Use.
  for (const Case& c : std::vector<Case>{{"4 and 7 leave 0 and 1", {{"wood", 4}}, {{"wood", 7}}, "[wood:0]", "[wood:1]"},
                                         {"4 and 3 leave 0 and 0, no error", {{"wood", 4}}, {{"wood", 3}}, "[wood:0]", "[wood:0]"},
                                         {"the first covers it, the second is untouched", {{"wood", 12}}, {{"wood", 7}}, "[wood:2]", "[wood:7]"}}) {
    SCOPED_TRACE(c.what);
    GameManager::Reset();
    GameManager::pdata = NewState();
    Build(c.stockA, c.stockB);
    // The cost names points, people and time to show that this call passes over them: ActiveValue
    // stays at 100 and workPeople at 4. Charging for them takes a different call.
    GTAM::UseTribeAssetExceptPopulation(10, {{"wood", 10}, {"active", 50}, {"people", 1}, {"time", 4}});
    EXPECT_EQ(Stock(*a), c.afterA);
    EXPECT_EQ(Stock(*b), c.afterB);
    EXPECT_EQ(Party("Player")->ActiveValue, 100);
    EXPECT_EQ(house->workPeople, 4);
  }
}

TEST_F(TribeAssets, PayingForABuildingSpendsItsTribesPointsAndHiresItsWorkers) {
  Build({{"wood", 4}}, {{"wood", 7}}, 3);
  Party("Party1")->ActiveValue = 100;
  auto site = std::make_shared<MapBuildingData>("store1", 200000009);
  site->TilePosition = Dot(6, 6);
  // Hired workers remain inhabitants: workPeople goes from 4 to 6 while currentPopulation stays at
  // 7. The site's lock entry records which house lent them and how many.
  GTAM::UseTribeAssets(10, site, {{"active", 5}, {"people", 2}, {"wood", 10}, {"time", 5}});
  EXPECT_EQ(Party("Player")->ActiveValue, 95);
  EXPECT_EQ(house->workPeople, 6);
  EXPECT_EQ(house->currentPopulation, 7);
  ASSERT_EQ(site->PeopleLock().size(), 1u);
  EXPECT_EQ(site->PeopleLock()[0].HouseMid, 100000001);
  EXPECT_EQ(site->PeopleLock()[0].Count, 2);
  EXPECT_EQ(Stock(*a) + Stock(*b), "[wood:0][wood:1]");

  // Recruits leave their houses for good instead; paying never checks, so points go negative.
  GTAM::UseTribeAssetsIncludeKillPeople(10, site, {{"active", 200}, {"people", 1}});
  // The 95 points left by the first payment minus 200 give -105. One of the 7 inhabitants is
  // removed while the 6 at work stay, so the house then has nobody free.
  EXPECT_EQ(Party("Player")->ActiveValue, -105);
  EXPECT_EQ(house->currentPopulation, 6);
  EXPECT_EQ(house->workPeople, 6);
}

TEST_F(TribeAssets, TakingOneGood) {
  Build({{"rice", 3}}, {{"rice", 4}});
  SingleReward more;
  // Takes 3 from A and 2 of B's 4. On success the output still carries the id, with count 0.
  EXPECT_TRUE(GTAM::TryUseAsset(10, SingleReward("rice", 5), more));
  EXPECT_EQ(more, SingleReward("rice", 0));
  // Only 2 rice are left in B. They are taken and the missing 3 reported, so false means partly
  // taken here, not untouched stock.
  EXPECT_FALSE(GTAM::TryUseAsset(10, SingleReward("rice", 5), more));
  EXPECT_EQ(more, SingleReward("rice", 3));
  EXPECT_EQ(Stock(*a) + Stock(*b), "[rice:0][rice:0]");
  EXPECT_FALSE(GTAM::TryUseAsset(10, SingleReward("meat", 2), more));
  EXPECT_EQ(more, SingleReward("meat", 2));
}

TEST_F(TribeAssets, FitChecksAskEachWarehouseForTheRemainder) {
  // A has room for 5 wood and B for 10. The checks store nothing, so the second question meets the
  // same room: 30 - 5 = 25, then 25 - 10 = 15. Rice has its own 100 in each warehouse, hence 500 -
  // 100 - 100 = 300.
  Build({{"wood", 95}}, {{"wood", 90}});
  SingleReward one;
  EXPECT_TRUE(GTAM::CheckGoodCanSetIn(10, SingleReward("wood", 8), one));  // A is short by 3, which B takes
  EXPECT_EQ(one, SingleReward("wood", 0));
  EXPECT_FALSE(GTAM::CheckGoodCanSetIn(10, SingleReward("wood", 30), one));
  EXPECT_EQ(one, SingleReward("wood", 15));  // A short by 25, B short by 15
  Rewards more;
  EXPECT_FALSE(GTAM::CheckGoodCanSetIn(10, Rewards{{"wood", 30}, {"rice", 500}}, more));
  EXPECT_EQ(Text(more), "[wood:15][rice:300]");
  EXPECT_FALSE(GTAM::CheckGoodCanSetIn(99, Rewards{{"wood", 1}}, more));  // no such totem: no warehouses
  EXPECT_EQ(Text(more), "[wood:1]");
}

TEST_F(TribeAssets, StoringAtATileGoesToTheNearestWarehouseOfItsTotem) {
  Build({}, {});
  GTAM::SetGoodIn(Dot(3, 3), SingleReward("wood", 5));  // 3 from A and from B: A comes first
  GTAM::SetGoodIn(Dot(2, 0), Rewards{{"rice", 2}, {"stone", 1}});
  GTAM::SetGoodIn(Dot(50, 50), SingleReward("coin", 9));  // outside every area: lost
  EXPECT_EQ(Stock(*a), "[wood:5]");
  EXPECT_EQ(Stock(*b), "[rice:2][stone:1]");
  // Four refreshes match four entries, 1 + 2 + 1: a list counts once per good, and the lost coin
  // counts although no stock changed.
  EXPECT_EQ(hudRefreshes, 4);

  // Room and state do not matter.
  a->State = BuildingState::Building;
  // 5 + 500 goes far past the room of 100 that the fit checks go by, so a caller that cares about
  // room has to ask CheckGoodCanSetIn first.
  GTAM::SetGoodIn(Dot(1, 3), SingleReward("wood", 500));
  EXPECT_EQ(Stock(*a), "[wood:505]");
}

// A totem whose own tile lies in a neighbour's area (first in the totem list) stores into its
// own warehouses, never into the neighbour's.
TEST_F(TribeAssets, StoringByTotemUsesThatTotemsOwnWarehouses) {
  auto first = AddTotem(10, "Player", Dot(0, 0), 0, 9, 0, 9);
  auto near = AddWarehouse(200000001, Dot(5, 4));
  auto second = AddTotem(20, "Player", Dot(5, 5), 10, 19, 0, 9);  // its tile is in the first area
  auto own = AddWarehouse(200000002, Dot(15, 5));
  auto third = AddTotem(30, "Party1", Dot(40, 40), 40, 45, 40, 45);
  GameManager::Init();
  // Guards the setup: if this tile belonged to the second totem, the test would also pass for a
  // store call that looked up the totem's tile and not its id.
  ASSERT_EQ(GameManager::GetBelongTotemRecord(second->TilePosition), first);

  GTAM::SetGoodIn(20, Rewards{{"wood", 3}, {"rice", 1}});
  EXPECT_EQ(Stock(*own), "[wood:3][rice:1]");
  EXPECT_EQ(Stock(*near), "");
  GTAM::SetGoodIn(10, SingleReward("stone", 2));
  EXPECT_EQ(Stock(*near), "[stone:2]");
  GTAM::SetGoodIn(30, SingleReward("stone", 2));  // no warehouse: nothing stored
  GTAM::SetGoodIn(77, SingleReward("stone", 2));  // no such totem
  EXPECT_EQ(Stock(*near) + Stock(*own), "[stone:2][wood:3][rice:1]");
  // One refresh per entry again: two from the list and one from each of the three single calls,
  // two of which stored nothing.
  EXPECT_EQ(hudRefreshes, 5);
}

TEST_F(TribeAssets, TreasuresAndBooksForThePlayer) {
  // Weapons do not stack: the second axe is an entry of its own with the next number in its
  // OnlyId, and an id that yields no weapon leaves the list as it was.
  GTAM::AddNewWeapon("axe");
  GTAM::AddNewWeapon("axe");
  GTAM::AddNewWeapon("nothing");
  auto& weapons = Party("Player")->Weapons();
  ASSERT_EQ(weapons.size(), 2u);
  EXPECT_EQ(weapons[0]->OnlyId, "axe1");
  EXPECT_EQ(weapons[1]->OnlyId, "axe2");

  // Books stack by id, so 2 + 3 = 5 end up in the first entry and no third entry appears.
  GTAM::AddNewBook("book1", 2);
  GTAM::AddNewBook("book2", 1);
  GTAM::AddNewBook("book1", 3);
  auto& books = Party("Player")->Books();
  ASSERT_EQ(books.size(), 2u);
  EXPECT_EQ(books[0]->GoodsId, "book1");
  EXPECT_EQ(books[0]->Count, 5);
  EXPECT_EQ(books[0]->BookType, BookTypeEnum::ExpBook);
}

TEST_F(TribeAssets, FeedingABookToAHero) {
  // book1 gives 150, "blank" has no experience row.
  WriteTable("BookConfig", herotables::BookTable({{{"GoodsId", "book1"}, {"BookIntValue", "150"}}}));
  // Resetting the reader after the table is written makes later lookups use these rows and not
  // ones read before.
  KivaConfigReader::ConfigReader::Reset();
  auto hero = AddHero("h110000", "h1", "Player");
  auto capped = AddHero("h110001", "h1", "Player");
  capped->Lv = 100;
  capped->Exp = 200;
  GTAM::AddNewBook("book1", 2);
  GTAM::AddNewBook("blank", 1);
  // These are the party's own stacks, so Count read through them shows what UseBook spends.
  auto book = EnemyManager::GetBook("Player", "book1");
  auto blank = EnemyManager::GetBook("Player", "blank");

  ASSERT_TRUE(GTAM::UseBook(hero->OnlyId, "book1"));
  EXPECT_EQ(hero->Lv, 2);
  // The book's 150 experience lifts the hero to level 2 with 50 left over. The level-up is
  // reported before the use of the book.
  EXPECT_EQ(hero->Exp, 50);
  EXPECT_EQ(book->Count, 1);
  EXPECT_EQ(playerEvents, (std::vector<std::string>{"uphero/1/2", "usebook/1/book1"}));

  // At level 100 the book is spent for nothing; the empty stack stays and gives no more.
  ASSERT_TRUE(GTAM::UseBook(capped->OnlyId, "book1"));
  EXPECT_EQ(capped->Exp, 200);
  EXPECT_EQ(book->Count, 0);
  EXPECT_EQ(Party("Player")->Books().size(), 2u);
  EXPECT_FALSE(GTAM::UseBook(hero->OnlyId, "book1"));
  EXPECT_EQ(book->Count, 0);

  // A book without an experience row is not spent; a stack the player lacks is no use.
  EXPECT_FALSE(GTAM::UseBook(hero->OnlyId, "blank"));
  EXPECT_EQ(blank->Count, 1);
  EXPECT_EQ(blank->BookValue(), 0);
  EXPECT_FALSE(GTAM::UseBook(hero->OnlyId, "book9"));
  EXPECT_EQ(hero->Exp, 50);
  // Only one event has been added since the first use: the capped hero's book is still reported,
  // while the three refused calls report nothing.
  EXPECT_EQ(playerEvents.size(), 3u);
}

}  // namespace
