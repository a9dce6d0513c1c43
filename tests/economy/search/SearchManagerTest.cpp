// The exploration of chests on the records: the pity draw every threshold-th time, the
// uniform pity pick, the weighted pick's shared ends, the round's three tries, what each kind
// of reward gives, and the refusals that change nothing.
#include <gtest/gtest.h>

#include <map>

#include "core/state/PlayerData.h"
#include "economy/search/SearchManager.h"
#include "tests/economy/search/ChestWorld.h"

namespace chesttest {
namespace {

class SearchManagerTest : public ChestWorld {
 protected:
  // Explores `n` times with tries and coin to spare; the rewards' ids in order.
  std::vector<std::string> Explore(const std::string& chest, int n) {
    std::vector<std::string> got;
    for (int i = 0; i < n; ++i) {
      GameManager::pdata->SearchingLastTime = 3;
      Coin(1000);
      SingleReward r;
      EXPECT_EQ(SearchManager::Explore(Chest(chest), 7, r), SearchManager::Result::Done) << i;
      got.push_back(r.id);
    }
    return got;
  }
};

TEST_F(SearchManagerTest, WithThresholdTenEveryTenthExplorationIsAPityDraw) {
  Begin();
  std::vector<int> pity;
  for (int i = 1; i <= 30; ++i) {
    // Before the tenth of each run of ten the counter stands at 9 of 10.
    if (i % 10 == 0) EXPECT_EQ(SearchManager::Counter("woods"), 9);
    // The guaranteed book weighs 0: only a pity draw gives it.
    if (Explore("woods", 1).front() == "book1") pity.push_back(i);
    if (i % 10 == 0) EXPECT_EQ(SearchManager::Counter("woods"), 0);
  }
  EXPECT_EQ(pity, (std::vector<int>{10, 20, 30}));
  ASSERT_EQ(GameManager::pdata->_chestCounterData.Count(), 1);
}

TEST_F(SearchManagerTest, APityDrawWithoutGuaranteedRowsIsUniformOverAllRows) {
  Begin();
  std::map<std::string, int> seen;
  for (const std::string& id : Explore("even", 400)) ++seen[id];
  // Weights 1000 and 0 would give wood never; a uniform pick gives it about half the time.
  EXPECT_GT(seen["wood"], 150);
  EXPECT_GT(seen["food"], 150);
}

TEST_F(SearchManagerTest, EqualWeightsGiveTheSharedEndToTheFirstRow) {
  Begin();
  std::map<std::string, int> seen;
  for (const std::string& id : Explore("halves", 2000)) ++seen[id];
  // Rolls 0..9: food wins 0..5 (six of ten), wood 6..9.
  EXPECT_NEAR(seen["food"] / 2000.0, 0.6, 0.04);
  EXPECT_NEAR(seen["wood"] / 2000.0, 0.4, 0.04);
}

TEST_F(SearchManagerTest, ThreeTriesARoundTheFourthIsRefusedAndTheNextRoundRestoresThem) {
  Begin();
  Coin(100);
  SingleReward r;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SearchManager::Explore(Chest("woods"), 7, r), SearchManager::Result::Done);
  EXPECT_EQ(GameManager::pdata->SearchingLastTime, 0);
  EXPECT_EQ(SearchManager::Counter("woods"), 3);
  EXPECT_EQ(SearchManager::Explore(Chest("woods"), 7, r), SearchManager::Result::NoTries);
  EXPECT_STREQ(SearchManager::RefusalText(SearchManager::Result::NoTries), "本回合的探索次数已用完");
  EXPECT_EQ(SearchManager::Counter("woods"), 3);
  EXPECT_EQ(Stock(store, "coin"), 70);
  Round();
  EXPECT_EQ(GameManager::pdata->SearchingLastTime, 3);
  EXPECT_EQ(SearchManager::Explore(Chest("woods"), 7, r), SearchManager::Result::Done);
}

TEST_F(SearchManagerTest, RefusalsLeaveTriesCounterAndStockAsTheyWere) {
  struct Case {
    const char* name;
    const char* chest;
    int coin;
    SearchManager::Result want;
    const char* tip;
  };
  const Case cases[] = {
      {"the cost is not covered", "woods", 9, SearchManager::Result::Short, "这次探索所需的物资不够哦"},
      {"a chest without reward rows", "empty", 50, SearchManager::Result::NoDraw, "这个宝箱暂时无法探索"},
      {"a chest whose weights add up to 0", "kinds", 50, SearchManager::Result::NoDraw, "这个宝箱暂时无法探索"},
  };
  // "kinds" gets one row of weight 0 (and threshold 1000: its next draw is not a pity draw).
  WriteChests("8\tkinds\twood\t0\t5\t0\t0\t0\t0\n");
  Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Coin(c.coin);
    SingleReward r;
    EXPECT_EQ(SearchManager::Explore(Chest(c.chest), 7, r), c.want);
    EXPECT_STREQ(SearchManager::RefusalText(c.want), c.tip);
    EXPECT_EQ(GameManager::pdata->SearchingLastTime, 3);
    EXPECT_EQ(Stock(store, "coin"), c.coin);
    EXPECT_EQ(SearchManager::Counter(c.chest), 0);
    EXPECT_TRUE(GameManager::pdata->_chestCounterData.IsNull());
  }
}

TEST_F(SearchManagerTest, AllWeightsZeroStillDrawsWhenTheNextDrawIsAPityDraw) {
  // "empty" gets two rows of weight 0 and, with no threshold row, every draw is a pity draw.
  WriteChests("8\tempty\twood\t0\t5\t0\t0\t0\t0\n9\tempty\tfood\t0\t5\t0\t0\t0\t0\n");
  WriteTable("ChestMaxTimeConfig", "id\tchest\tmax\nId\tChestType\tMaxValue\n1\twoods\t10\n");
  KivaConfigReader::ConfigReader::Reset();
  Begin();
  EXPECT_EQ(SearchManager::GetMaxValue("empty"), 0);
  EXPECT_TRUE(stateworld::AnyContains(logs, "can fint ChestMaxTimeConfig==empty"));
  const auto got = Explore("empty", 1);
  EXPECT_TRUE(got.front() == "wood" || got.front() == "food");
  EXPECT_EQ(Stock(store, got.front()), 5);
}

TEST_F(SearchManagerTest, EachKindOfRewardGivesItsOwn) {
  struct Case {
    const char* name;
    const char* row;  // RewardId, SpecialIndex, OutValue
    const char* goods;
    int goodsAfter;
    int heroes;
    int treasures;
    int books;
  };
  const Case cases[] = {
      {"goods give their amount, without a room check", "wood\t0\t500", "wood", 510, 0, 0, 0},
      {"a hero comes alone", "hA\t1\t3", "wood", 10, 1, 0, 0},
      {"a treasure comes alone", "w1\t2\t3", "wood", 10, 0, 1, 0},
      {"a book comes alone", "book1\t3\t5", "wood", 10, 0, 0, 1},
      {"another kind gives nothing", "x\t7\t5", "wood", 10, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteChests(std::string("8\tkinds\t") + c.row + "\t0\t5\t0\t0\n");
    GameManager::Reset();
    GameManager::pdata = NewState("drama001");
    totem = AddTotem(7, "Player", 0, 9, 0, 9);
    store = AddWarehouse(200000001, Dot(1, 0), {{"coin", 1}, {"wood", 10}});
    GameManager::pdata->SearchingLastTime = 3;
    Begin();
    SingleReward r;
    ASSERT_EQ(SearchManager::Explore(Chest("kinds"), 7, r), SearchManager::Result::Done);
    EXPECT_EQ(Stock(store, c.goods), c.goodsAfter);
    EXPECT_EQ(Stock(store, "coin"), 0);
    EXPECT_EQ(Heroes("hA"), c.heroes);
    EXPECT_EQ(Treasures("w1"), c.treasures);
    EXPECT_EQ(Books("book1"), c.books);
    EXPECT_EQ(GameManager::pdata->SearchingLastTime, 2);
  }
}

}  // namespace
}  // namespace chesttest
