// The market record: tax over the rounds up to the cap, the hero's bonus, the once-a-round
// change, collecting into the warehouses (whole or in part), the video's coin, the events a
// player's market counts and a computer tribe's does not, and the offer record of the shop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/rules/Const.h"
#include "core/rules/MarketGoodsConfig.h"
#include "economy/market/MarketData.h"
#include "economy/market/MarketShopGoodsData.h"
#include "core/services/Util.h"
#include "tests/economy/market/MarketWorld.h"

namespace markettest {
namespace {

// Checks market records directly, with no dialog or map view in between: a market is added to a
// small world, opened or given coin by hand, and Start and Round then drive its round step. The
// fixture supplies the player's totem over dots 0 to 9 and one warehouse inside it, which is where
// collected coin is read back. Outcomes are read from the record's fields, from playerEvents
// strings and from the logs. A second fixture on the same world adds a goods table for the shop's
// offer records.
class MarketDataTest : public MarketWorld {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> store;

  void SetUp() override {
    MarketWorld::SetUp();
    totem = AddTotem(1, "Player", 0, 9, 0, 9);
    store = AddWarehouse(200000001, Dot(1, 1), {});
  }
};

TEST_F(MarketDataTest, TaxGrowsEachOpenRoundUpToTheCap) {
  // CoinOut 10, cap 50; "p20" has produce value 20: 1 + (20 div 2) / 100 = 1.1.
  const struct {
    const char* what;
    const char* hero;  // "" opens with "nullHero"; "none" names no hero at all
    bool open;
    std::vector<int> rounds;
  } cases[] = {
      {"a hero of produce 20", "h1", true, {11, 22, 33, 44, 50, 50}},
      {"nullHero", "", true, {10, 20, 30, 40, 50, 50}},
      {"a hero id nobody has: the empty hero", "none", true, {10, 20, 30, 40, 50, 50}},
      {"closed: nothing grows", "", false, {7, 7, 7}},
  };
  // Incremented before use, so the first row's market is 100000002 and no two rows share an id.
  int mid = 100000001;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = AddMarket(++mid, Dot(3, 3));
    std::string hero = Const::nullHeroID;
    if (std::string(c.hero) == "h1") {
      AddHero("h1", "p20");
      hero = "h1";
    } else if (std::string(c.hero) == "none") {
      hero = "nobody";
    }
    if (c.open) {
      m->OpenMarkert(hero);
    } else {
      // The closed row sets its coin directly and skips OpenMarkert, so a steady 7 shows that
      // rounds neither add to nor clear a closed market's coin.
      m->AccumulatedCoin = 7;
    }
    Start();
    std::vector<int> seen;
    // Sampling after every round compares the whole curve: with the hero, 11 a round gives 44
    // after four, and the fifth would reach 55 but stops at the cap of 50.
    for (std::size_t i = 0; i < c.rounds.size(); ++i) {
      Round();
      seen.push_back(m->AccumulatedCoin);
    }
    EXPECT_EQ(seen, c.rounds);
    EXPECT_EQ(m->State, BuildingState::Idle) << "a market never works";
    // The next row builds on the same dot and may add "h1" again, so both the market and the
    // heroes go before it runs.
    GameManager::pdata->MapItemDatas.Remove(m);
    GameManager::pdata->heros.Clear();
  }
}

TEST_F(MarketDataTest, OutCoinIsTheSinglePrecisionProductTruncated) {
  // Produce 11 → 1.05; 1.05f × 10 is a hair above 10.5: 10. Produce -3 → -3 div 2 = -1 → 0.99:
  // 9.9 truncates to 9. Produce -300 would make the factor negative: no coin, never a loss.
  const struct {
    const char* heroId;
    // Integer halving drops the odd point: produce 1 gives 1 div 2 = 0, so the factor stays 1 and
    // the coin 10. At level 2, 22 is 1.1 times a base of 20.
    int lv, want;
  } cases[] = {{"p11", 1, 10}, {"pm3", 1, 9}, {"p1", 1, 10}, {"p20", 2, 22}, {"p20", 3, 33}, {"pm300", 1, 0}};
  int mid = 100000001;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.heroId) + " at level " + std::to_string(c.lv));
    // Each row reuses the hero id "h", so the previous hero must go first or the lookup could find
    // his produce value. No round is run, because OutCoin computes from the record and its tables
    // on demand.
    GameManager::pdata->heros.Clear();
    AddHero("h", c.heroId);
    auto m = AddMarket(++mid, Dot(3, 3), c.lv);
    m->OpenMarkert("h");
    EXPECT_EQ(m->OutCoin(), c.want);
  }
}

TEST_F(MarketDataTest, AMarketWithoutItsTaxRowEarnsNothingAndSaysWhy) {
  auto m = AddMarket(100000001, Dot(3, 3), 1, "nocfg");
  m->OpenMarkert(Const::nullHeroID);
  Start();
  Round();
  EXPECT_EQ(m->AccumulatedCoin, 0);
  EXPECT_EQ(m->MaxAccumulatedCoin(), 0);
  // With a cap of 0 a plain coin / cap would be 0 / 0, and the resulting NaN would fail this
  // comparison; the fill has to be exactly 0.
  EXPECT_EQ(m->CoinFill(), 0.0f);
  EXPECT_TRUE(AnyErrorContains("配置未能找到 MarketConfig:nocfg"));
}

TEST_F(MarketDataTest, OpeningAndStoppingUseUpTheRoundsChange) {
  auto m = AddMarket(100000001, Dot(3, 3));
  Start();
  int locations = 0;
  // Installed after Start, so the count holds just the refreshes caused by opening and stopping,
  // one apiece.
  StateHooks::refreshLocationPanel = [&] { ++locations; };
  EXPECT_FALSE(m->wasSet);
  m->OpenMarkert(Const::nullHeroID);
  EXPECT_TRUE(m->IsOn);
  EXPECT_TRUE(m->wasSet);
  EXPECT_EQ(std::string(m->heroOnlyId), "nullHero");
  EXPECT_EQ(locations, 1) << "the HUD's shop button follows open markets";
  Round();
  EXPECT_FALSE(m->wasSet) << "the round step allows the next change";
  // Overwrites the tax the round has just added, so the 30 checked below can't be confused with a
  // round's earnings.
  m->AccumulatedCoin = 30;
  m->StopMarket();
  EXPECT_FALSE(m->IsOn);
  EXPECT_TRUE(m->wasSet);
  EXPECT_EQ(m->AccumulatedCoin, 30) << "stopping keeps the coin";
  EXPECT_EQ(locations, 2);
  Round();
  EXPECT_EQ(m->AccumulatedCoin, 30) << "a stopped market earns nothing";
}

TEST_F(MarketDataTest, CollectingStoresWhatFitsAndKeepsTheRest) {
  // One warehouse holds 100 coin.
  const struct {
    const char* what;
    int held, inStore;
    bool ok;
    int stored, left, storeAfter;
  } cases[] = {
      {"all fits", 50, 0, true, 50, 0, 50},
      {"100 coin, room for 60", 100, 40, true, 60, 40, 100},
      {"no room at all", 30, 100, false, 0, 30, 100},
      {"exactly full afterwards", 60, 40, true, 60, 0, 100},
  };
  int mid = 100000001;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    store->Goods().Clear();
    if (c.inStore) stateworld::Stock(*store, {{"coin", c.inStore, 0}});
    auto m = AddMarket(++mid, Dot(3, 3));
    // Sets the flag directly instead of calling OpenMarkert, and no round is run, so the held coin
    // is exactly the row's figure when it is collected.
    m->IsOn = true;
    m->AccumulatedCoin = c.held;
    Start();
    // Drops whatever was recorded while setting up, so the failing row can demand that no event at
    // all was sent.
    playerEvents.clear();
    // Starts with a leftover reward to show that the call replaces the list's contents: one coin
    // entry on success, an empty list on failure, never an append.
    std::vector<SingleReward> got{{"stale", 1, 0}};
    EXPECT_EQ(m->ExecuteGetWorkBack(got), c.ok);
    if (c.ok) {
      ASSERT_EQ(got.size(), 1u);
      EXPECT_EQ(got[0], SingleReward("coin", c.stored, 0));
      // The number in the event is 1 per collection, not the coin moved: the row that stores 60
      // sends "get/1/coin" as well.
      EXPECT_TRUE(Has(playerEvents, "get/1/coin"));
      EXPECT_TRUE(Has(playerEvents, "tax/1/0")) << "the tutorial's tax mission";
    } else {
      EXPECT_TRUE(got.empty());
      EXPECT_TRUE(playerEvents.empty());
    }
    EXPECT_EQ(m->AccumulatedCoin, c.left);
    EXPECT_EQ(Coin(store), c.storeAfter);
    GameManager::pdata->MapItemDatas.Remove(m);
  }
}

TEST_F(MarketDataTest, AComputerTribesMarketCountsNoPlayerEvent) {
  // The second totem's land covers dots 20 to 29, which takes in both the warehouse at (21, 21)
  // and the market at (23, 23); that position decides which warehouse receives the coin.
  AddTotem(2, "Party1", 20, 29, 20, 29);
  auto theirs = AddWarehouse(200000002, Dot(21, 21), {});
  auto m = AddMarket(100000002, Dot(23, 23));
  m->OpenMarkert(Const::nullHeroID);
  Start();
  Rounds(2);
  std::vector<SingleReward> got;
  ASSERT_TRUE(m->ExecuteGetWorkBack(got));
  // Two rounds at the plain rate of 10, with no hero bonus.
  EXPECT_EQ(Coin(theirs), 20);
  EXPECT_EQ(Coin(store), 0) << "the coin goes to the market's own totem";
  EXPECT_TRUE(playerEvents.empty());
  m->AccumulatedCoin = 0;
  EXPECT_FALSE(m->ExecuteGetWorkBack(got)) << "nothing to collect";
}

TEST_F(MarketDataTest, TheVideosCoinIsUncappedUntilTheNextRound) {
  auto m = AddMarket(100000001, Dot(3, 3));
  m->OpenMarkert(Const::nullHeroID);
  m->AccumulatedCoin = 30;
  Start();
  hudRefreshes = 0;
  m->FastTax();
  // The video adds one full cap to what is held: 30 + 50 = 80, beyond the cap of 50.
  EXPECT_EQ(m->AccumulatedCoin, 80);
  EXPECT_EQ(m->FinishTime, 0);
  EXPECT_TRUE(Has(playerEvents, "fasttax/1/0"));
  EXPECT_GE(hudRefreshes, 1);
  Round();
  EXPECT_EQ(m->AccumulatedCoin, 50) << "the round step cuts it to the cap";
  EXPECT_EQ(m->State, BuildingState::Idle);
}

TEST_F(MarketDataTest, AMarketNeverWorksAndCountsItsUpgrades) {
  auto m = AddMarket(100000001, Dot(3, 3));
  Start();
  // The call is refused with a log line: the state stays Idle and the 3 passed in never reaches
  // FinishTime.
  m->StartWorking(3);
  EXPECT_EQ(m->State, BuildingState::Idle);
  EXPECT_EQ(m->FinishTime, 9999);
  EXPECT_TRUE(stateworld::AnyContains(logs, "有地方设置的 market 在work，market不应该work"));

  m->StartUping(1);
  Round();
  ASSERT_EQ(m->State, BuildingState::FilishUping);
  // The round step only brings the upgrade to FilishUping; the level rises and the event is sent
  // when this call completes it.
  m->ExecuteFilishUping();
  EXPECT_EQ(m->Lv, 2);
  EXPECT_TRUE(Has(playerEvents, "marketup/1/2"));
  EXPECT_EQ(m->MaxAccumulatedCoin(), 100) << "the new level's cap";
}

TEST_F(MarketDataTest, MarketRecordsSurviveASaveWithTheirFields) {
  auto m = AddMarket(100000001, Dot(3, 3));
  m->OpenMarkert("nullHero");
  m->AccumulatedCoin = 42;
  // Works on a copy made from the record, so a field that the copying leaves out would come back
  // with its default, for example 0 instead of 42.
  auto copy = Util::CloneObject(m);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsOn);
  EXPECT_TRUE(copy->wasSet);
  EXPECT_EQ(copy->AccumulatedCoin, 42);
  EXPECT_EQ(copy->outCoinTime, 0);
}

// ---- The shop offer record.

class ShopOfferTest : public MarketWorld {
 protected:
  void SetUp() override {
    MarketWorld::SetUp();
    WriteTable("MarketGoodsConfig",
               "id\tgoods\tcount\tname\tintro\tprice\ttype\tminlv\tpower\tminvalue\ttotem\n"
               "Id\tMarketGoodsId\tCount\tName\tIntroduce\tPrice\tType\tMarketMinLv\tPower\tMinMarketValue\tTotemLimit\n"
               "7\twood\t50\t一车木材\t盖房子用\tcoin*30\t0\t1\t10\t0\t0\n");
    // Has to follow the write, so that the lookups in the tests read the new table and not one
    // loaded earlier.
    KivaConfigReader::ConfigReader::Reset();
  }
};

TEST_F(ShopOfferTest, AnOfferIsNamedByTotemGoodsAndDateAndReadsItsRow) {
  GameManager::pdata->gameTime = GameTime(3, 5, 2, 1);
  auto row = KivaConfigReader::MarketGoodsConfig::Find(7);
  ASSERT_NE(row, nullptr);
  MarketShopGoodsData offer(*row, 12);
  // The name joins the totem's id, the goods id and the year, month and day; the fourth GameTime
  // value, 1, does not appear, so offers of the same goods by one totem on one day share a name.
  EXPECT_EQ(std::string(offer.GoodLineId), "12-wood-(3年5月2日)");
  EXPECT_EQ(offer.LibId, 7);
  EXPECT_EQ(std::string(offer.GoodId), "wood");
  EXPECT_TRUE(offer.HasConfig());
  ASSERT_TRUE(offer.Price().has_value());
  EXPECT_EQ(*offer.Price(), SingleReward("coin", 30, 0));
  EXPECT_EQ(offer.Type(), 0);
  EXPECT_EQ(offer.Count(), 50);
  EXPECT_EQ(offer.Name(), "一车木材");
  EXPECT_EQ(offer.Intro(), "盖房子用");
}

TEST_F(ShopOfferTest, AnOfferWhoseRowIsGoneReadsAsNothingToSell) {
  MarketShopGoodsData offer;
  offer.LibId = 99;
  offer.GoodId = "oldgoods";
  EXPECT_FALSE(offer.HasConfig());
  EXPECT_FALSE(offer.Price().has_value());
  // -1 keeps a missing row apart from the real type 0 that the wood offer has.
  EXPECT_EQ(offer.Type(), -1);
  EXPECT_EQ(offer.Count(), 0);
  EXPECT_EQ(offer.Name(), "");
  // The log names the offer's goods id, not the row number 99 that failed to match.
  EXPECT_TRUE(AnyErrorContains("配置未能找到 MarketConfig:oldgoods"));
}

}  // namespace
}  // namespace markettest
