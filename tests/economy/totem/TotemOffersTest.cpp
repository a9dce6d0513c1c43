// The shop offers: the weighted pick, which rows an area may be offered, how many offers a
// draw makes, the tutorial's fixed offers and the monthly renewal.
#include <algorithm>
#include <set>

#include "core/rules/MarketGoodsConfig.h"
#include "economy/totem/TotemOffers.h"
#include "tests/economy/totem/TotemWorld.h"

namespace totemtest {
namespace {

// Checks the offer draw from the inside out: first the pure pick over a list of powers, then the
// filter that decides which table rows an area may get, then whole draws with LoadNewGoods, and
// last the game round that triggers a draw. The tests after the first run in the totem world and
// often swap MarketGoodsConfig for a small table so that the eligible rows are known. Where the
// outcome depends on chance, the seed is set before the draw, and results are read back in the
// order they were drawn.
TEST(TotemOfferPick, TheFirstRowWhoseClosedRangeHoldsTheValueWins) {
  struct Case {
    const char* name;
    std::vector<int> powers;
    int r;
    int want;
  };
  // Each row covers a closed range that starts where the previous one ended. Powers 10, 0, 10 give
  // 0 to 10, 10 to 10 and 10 to 20, so r = 10 stops at row 0 and r = 11 lands in row 2. Powers 3
  // and 4 end at 7, so r = 8 finds nothing and gives -1.
  const Case cases[] = {
      {"inside the first row", {10, 10}, 3, 0},
      {"the shared boundary goes to the earlier row", {10, 10}, 10, 0},
      {"just past the boundary", {10, 10}, 11, 1},
      {"a leading power-0 row takes r = 0", {0, 10}, 0, 0},
      {"a leading power-0 row takes nothing else", {0, 10}, 1, 1},
      {"a power-0 row in the middle is never reached", {10, 0, 10}, 10, 0},
      {"a power-0 row in the middle is skipped", {10, 0, 10}, 11, 2},
      {"all power 0: the first row", {0, 0, 0}, 0, 0},
      {"no rows", {}, 0, -1},
      {"past every range", {3, 4}, 8, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TotemOffers::Pick(c.powers, c.r), c.want);
  }
}

class TotemOffersWorld : public TotemWorld {};

TEST_F(TotemOffersWorld, AnAreaIsOfferedTheRowsItsMarketsValueAndHeroesAllow) {
  struct Case {
    const char* name;
    int marketLv;       // 0: no market
    int extraHouses;    // each adds a building value of 4
    bool tutorial;
    const char* hero;   // a hero already in the game, or ""
    std::vector<int> want;
  };
  // The totem is worth 10 and a market 50.
  const Case cases[] = {
      {"no market: level-1 rows without value", 0, 0, false, "", {1, 2, 3, 6, 7}},
      {"a level-2 market adds its row", 2, 0, false, "", {1, 2, 3, 4, 6, 7}},
      {"building value 100 is enough for the gem", 1, 10, false, "", {1, 2, 3, 5, 6, 7}},
      {"building value 96 is not", 1, 9, false, "", {1, 2, 3, 6, 7}},
      {"no heroes in the tutorial", 2, 10, true, "", {1, 2, 3, 4, 5}},
      {"a hero that exists only once is gone", 1, 0, false, "hOnce", {1, 2, 3, 7}},
      {"a hero that may exist many times stays", 1, 0, false, "hMany", {1, 2, 3, 6, 7}},
  };
  // The building values add up over the area: the totem's 10, a market's 50 and ten houses at 4
  // make exactly the 100 that row 5 asks for, while nine houses make 96. Rows 19991 to 19994 ask
  // for a level-99 market, so they appear in none of the expected lists.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::Reset();
    GameManager::pdata = NewState(c.tutorial ? "freshmandrama" : "drama001");
    auto totem = AddTotem(7, "Player", 0, 4, 0, 4);
    if (c.marketLv > 0) AddMarket(600000001, Dot(1, 1), c.marketLv);
    // Ten houses fill x 2 to 3 and y 0 to 4, which keeps them inside the totem's area and off the
    // tiles of the totem and the market.
    for (int i = 0; i < c.extraHouses; ++i) AddHouse(100000001 + i, Dot(2 + i / 5, i % 5), 0);
    if (*c.hero) AddHero(std::string(c.hero) + "10000", c.hero, "Player");
    Start();
    std::vector<int> ids;
    totem->GetGoodsCanGet().ForEach([&](int id, const auto& row) {
      // The collection's key must be the row's own Id. The comparison after the loop also fixes
      // the order, which is ascending by Id here.
      EXPECT_EQ(row->Id, id);
      ids.push_back(id);
    });
    EXPECT_EQ(ids, c.want);
  }
}

TEST_F(TotemOffersWorld, ADrawMakesOneOfferPerMarketBetweenTwoAndAHundred) {
  // 120 rows of equal weight, so no count is cut short by the table.
  std::vector<OfferRow> rows;
  // The rows need a level-1 market and no building value, so all 120 are eligible even with no
  // market, and the upper limit of 100 offers can be reached.
  for (int i = 1; i <= 120; ++i) rows.push_back({i, "g" + std::to_string(i), 0, 1, 5, 0});
  ReplaceTable("MarketGoodsConfig", OfferTable(rows));
  struct Case {
    const char* name;
    int markets;
    int want;
  };
  const Case cases[] = {
      {"no market", 0, 2}, {"one market", 1, 2}, {"three markets", 3, 3}, {"150 markets", 150, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::Reset();
    GameManager::pdata = NewState("drama001");
    auto totem = AddTotem(7, "Player", 0, 14, 0, 14);
    // With 14 markets to a column, 150 of them take x 1 to 11 and y 0 to 13, all within the 15 by
    // 15 area and clear of the totem at x 0.
    for (int i = 0; i < c.markets; ++i) AddMarket(600000001 + i, Dot(1 + i / 14, i % 14));
    Start();
    totem->LoadNewGoods();
    EXPECT_EQ(totem->ShopGoods().Count(), c.want);
    auto ids = OfferRows(*totem);
    // The set drops duplicates, so equal sizes mean that a drawn row left the pool before the next
    // draw.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << "a row is offered once per draw";
  }
}

TEST_F(TotemOffersWorld, ADrawStopsWhenTheEligibleRowsRunOut) {
  ReplaceTable("MarketGoodsConfig", OfferTable({{1, "wood", 0, 1, 20, 0}, {2, "stone", 0, 1, 20, 0},
                                                {3, "iron", 0, 3, 20, 0}}));
  auto totem = AddTotem(7, "Player", 0, 4, 0, 4);
  // Four level-1 markets ask for four draws, but iron needs a level-3 market, which leaves wood
  // and stone.
  for (int i = 0; i < 4; ++i) AddMarket(600000001 + i, Dot(1, i));
  Start();
  SetDate(1, 4, 1);
  GameManager::PassOneRound(1);  // the first round of a month renews the offers
  auto ids = OfferRows(*totem);
  // The order of the two draws is random, so the ids are sorted before they are compared.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{1, 2})) << "four draws, two eligible rows";
  // Running out of rows is a normal end of the draw and must not be logged as an error.
  EXPECT_TRUE(errors.empty());

  // With no eligible row at all the totem has no offers, and the round goes on.
  ReplaceTable("MarketGoodsConfig", OfferTable({{3, "iron", 0, 3, 20, 0}}));
  GameManager::PassOneRound(1);
  // The previous round left two offers, so a count of 0 shows that this round renewed them too and
  // that an empty result replaces the old list.
  EXPECT_EQ(totem->ShopGoods().Count(), 0);
}

// Rows: B (10), Z (0), C (10). Z covers only the boundary it shares with B, which goes to B;
// once B is drawn Z comes first and takes r = 0.
TEST_F(TotemOffersWorld, APowerZeroRowIsDrawnOnlyWhenItComesFirstAndTheValueIsZero) {
  ReplaceTable("MarketGoodsConfig", OfferTable({{1, "B", 0, 1, 10, 0}, {2, "Z", 0, 1, 0, 0}, {3, "C", 0, 1, 10, 0}}));
  auto totem = AddTotem(7, "Player", 0, 2, 0, 2);
  Start();
  int zDrawn = 0;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    engine::Random::Seed(seed);
    totem->LoadNewGoods();
    auto goods = OfferGoods(*totem);
    // Both entries are indexed below, so a shorter list has to stop the test here. Without a
    // market a draw makes two offers.
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_NE(goods[0], "Z");
    if (goods[1] == "Z") {
      ++zDrawn;
      // If C went first, B would still stand before Z and take r = 0, so Z in second place implies
      // that B was drawn first.
      EXPECT_EQ(goods[0], "B");
    }
  }
  EXPECT_GT(zDrawn, 0);
  // If the values of r are equally likely, B comes first in about half of the draws and Z then
  // gets about one value in eleven, which is near 20 of 400. The limit of 60 leaves wide room.
  EXPECT_LT(zDrawn, 60);

  // Rows of power 0 only: every draw takes the first row left.
  ReplaceTable("MarketGoodsConfig", OfferTable({{1, "x", 0, 1, 0, 0}, {2, "y", 0, 1, 0, 0}, {3, "z", 0, 1, 0, 0}}));
  totem->LoadNewGoods();
  EXPECT_EQ(OfferGoods(*totem), (std::vector<std::string>{"x", "y"}));
}

TEST_F(TotemOffersWorld, TheSameSeedDrawsTheSameOffersAndEachOfferNamesItsTotemRowAndDate) {
  auto totem = AddTotem(7, "Player", 0, 4, 0, 4);
  for (int i = 0; i < 3; ++i) AddMarket(600000001 + i, Dot(1, i));
  Start();
  engine::Random::Seed(99);
  totem->LoadNewGoods();
  auto first = OfferRows(*totem);
  // Seeding again replays the same random sequence. The second draw replaces the first list, as
  // the three offers still present afterwards show.
  engine::Random::Seed(99);
  totem->LoadNewGoods();
  EXPECT_EQ(OfferRows(*totem), first);
  ASSERT_EQ(first.size(), 3u);
  for (const auto& offer : totem->ShopGoods()) {
    // The line id joins the totem's Mid, the goods id and the date. The expected date has 0 as its
    // last part, while the clock set by NewState holds 1 there.
    EXPECT_EQ(offer->GoodLineId, "7-" + offer->GoodId + "-" + GameTime(1, 3, 2, 0).ToString());
  }
}

TEST_F(TotemOffersWorld, AHeroOfferLeavesTheDrawsOnceThatHeroExists) {
  ReplaceTable("MarketGoodsConfig", OfferTable({{1, "hOnce", 1, 1, 50, 0}, {2, "wood", 0, 1, 1, 0},
                                                {3, "stone", 0, 1, 1, 0}}));
  auto totem = AddTotem(7, "Player", 0, 2, 0, 2);
  Start();
  totem->LoadNewGoods();
  EXPECT_EQ(totem->ShopGoods().Count(), 2);
  // The hero joins after Start and nothing is rebuilt, so the next draw has to see it in the
  // current state.
  AddHero("hOnce10000", "hOnce", "Player");
  // With power 50 against 1 and 1, hOnce would turn up in nearly all of these draws if it were
  // still eligible.
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    engine::Random::Seed(seed);
    totem->LoadNewGoods();
    auto goods = OfferGoods(*totem);
    EXPECT_EQ(std::count(goods.begin(), goods.end(), "hOnce"), 0);
  }
}

TEST_F(TotemOffersWorld, TheTutorialOffersAreFixedAndGrowWithAMarketAboveLevelOne) {
  UseTutorial();
  auto totem = AddTotem(7, "Player", 0, 4, 0, 4);
  auto market = AddMarket(600000001, Dot(1, 1));
  Start();
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    engine::Random::Seed(seed);
    totem->LoadNewGoods();
    // These rows have power 0 and a market level of 99, so the normal filter would exclude them.
    // The tutorial takes them by another way, and the seed makes no difference.
    EXPECT_EQ(OfferRows(*totem), (std::vector<int>{19991, 19992}));
  }
  // The level is changed on the record itself without another Start, and the next draw must
  // already follow it.
  market->Lv = 2;
  totem->LoadNewGoods();
  EXPECT_EQ(OfferRows(*totem), (std::vector<int>{19991, 19992, 19993, 19994}));
}

TEST_F(TotemOffersWorld, ThePlayersOffersAreRenewedInTheFirstWeekOfAMonthAndEveryTutorialRound) {
  struct Case {
    const char* name;
    bool tutorial;
    const char* owner;
    int week;
    bool renewed;
  };
  const Case cases[] = {
      {"the player's totem in week 1", false, "Player", 1, true},
      {"the player's totem in week 3", false, "Player", 3, false},
      {"another tribe's totem in week 1", false, "Party1", 1, false},
      {"the tutorial in week 3", true, "Player", 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::Reset();
    GameManager::pdata = NewState(c.tutorial ? "freshmandrama" : "drama001");
    auto totem = AddTotem(7, c.owner, 0, 2, 0, 2);
    Start();
    auto old = std::make_shared<MarketShopGoodsData>();
    old->GoodLineId = "old";
    // A hand-made offer marks the list, so that a renewal can be told from a list left alone.
    totem->ShopGoods().Add(old);
    SetDate(2, 5, c.week);
    GameManager::PassOneRound(1);
    // The count is tested first so that an empty list is not indexed. The pointer comparison asks
    // for the very same offer object, not an equal one.
    bool stillOld = totem->ShopGoods().Count() == 1 && totem->ShopGoods()[0] == old;
    EXPECT_EQ(!stillOld, c.renewed);
    if (c.renewed) {
      // Two is the minimum for an area without a market and also the number of fixed tutorial
      // offers at that stage.
      EXPECT_EQ(totem->ShopGoods().Count(), 2);
    }
  }
}

TEST_F(TotemOffersWorld, ATotemWithoutAnItemListDrawsAsAnEmptyArea) {
  // The record is made by hand and not added to the state. The draw logs the lack of an item list
  // and goes on with the minimum of two offers, as for an area with no market.
  auto totem = std::make_shared<TotemData>("totem1", 9);
  totem->_partyId = "Player";
  Start();
  totem->LoadNewGoods();
  EXPECT_EQ(totem->ShopGoods().Count(), 2);
  EXPECT_TRUE(AnyErrorContains("totem 9 has no item list"));
}

}  // namespace
}  // namespace totemtest
