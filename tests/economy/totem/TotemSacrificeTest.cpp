// Sacrifice and prayer: what the panel may start, paying the cost from the area, the end of the
// sacrifice a round later, and the weekly clearing of the sacrifice and prayer marks.
#include <algorithm>

#include "tests/economy/totem/TotemWorld.h"

namespace totemtest {
namespace {

// Follows a sacrifice through the totem record's own methods: the status that gates it, the check
// and payment of its cost, the start of the work and the round that ends it. Paying and starting
// are separate calls, so some tests start a sacrifice without paying. Build sets up one totem area
// with a store and a house, and the tests read the effects from those records. The later tests add
// another tribe's totem beside it to show which effects belong to the player alone.
class TotemSacrifice : public TotemWorld {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> store;
  std::shared_ptr<HouseData> house;

  // The player's totem with 15 wood in store and 3 free people: one sacrifice at level 1
  // costs 10 wood, 2 people and 5 action points.
  void Build(int wood = 15, int people = 3) {
    totem = AddTotem(7, "Player", 0, 4, 0, 4);
    store = AddWarehouse(200000001, Dot(1, 1), {{"wood", wood}});
    house = AddHouse(100000001, Dot(2, 2), people);
    // Start comes last because it builds the caches from the records placed above.
    Start();
  }
};

TEST_F(TotemSacrifice, TheStatusTellsThePanelWhetherASacrificeMayStart) {
  Build();
  struct Case {
    const char* name;
    int lv;
    BuildingState state;
    bool marked;
    TotemData::SacrificeStatus want;
  };
  // The rows overlap on purpose. Level 5 that is both working and marked gives MaxLevel, and level
  // 2 that is working and marked gives Sacrificing, which fixes the order of the checks.
  const Case cases[] = {
      {"idle below the highest level", 1, BuildingState::Idle, false, TotemData::SacrificeStatus::Open},
      {"the highest level wins over everything", 5, BuildingState::Working, true, TotemData::SacrificeStatus::MaxLevel},
      {"while it works", 2, BuildingState::Working, true, TotemData::SacrificeStatus::Sacrificing},
      {"marked this season", 2, BuildingState::Idle, true, TotemData::SacrificeStatus::SacrificedThisSeason},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    totem->Lv = c.lv;
    totem->State = c.state;
    totem->wasSacrificed = c.marked;
    EXPECT_EQ(totem->GetSacrificeStatus(), c.want);
    // This depends on the state alone, so it is true in the level-5 row even though the status
    // there is MaxLevel.
    EXPECT_EQ(totem->IsSacrificing(), c.state == BuildingState::Working);
  }
}

TEST_F(TotemSacrifice, PayingTakesGoodsWorkersAndActionPointsFromTheArea) {
  Build();
  std::vector<SingleReward> more;
  ASSERT_TRUE(totem->CanPaySacrifice(more));
  // The list reports what is missing, so it stays empty when the cost is covered.
  EXPECT_TRUE(more.empty());
  ASSERT_TRUE(totem->PaySacrifice());
  EXPECT_EQ(store->GetGoodsCount("wood"), 5);
  EXPECT_EQ(house->workPeople, 2);
  EXPECT_EQ(Party("Player")->ActiveValue, 95);
  // The lock remembers the workers taken from the house, so that the end of the sacrifice can give
  // them back. Both come from one house, hence a single entry with a count of 2.
  ASSERT_EQ(totem->PeopleLock().Count(), 1);
  EXPECT_EQ(totem->PeopleLock()[0].Count, 2);
}

TEST_F(TotemSacrifice, AShortCostOrAClosedSacrificePaysNothing) {
  struct Case {
    const char* name;
    int wood;
    int people;
    int lv;
    bool marked;
    std::vector<SingleReward> missing;  // empty: the cost is covered
  };
  const Case cases[] = {
      {"too little wood", 9, 3, 1, false, {{"wood", 1}}},
      {"too few people", 15, 1, 1, false, {{"people", 1}}},
      {"at the highest level", 100, 3, 5, false, {}},
      {"marked this season", 15, 3, 1, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::Reset();
    GameManager::pdata = NewState("drama001");
    Build(c.wood, c.people);
    totem->Lv = c.lv;
    totem->wasSacrificed = c.marked;
    std::vector<SingleReward> more;
    // The cost check ignores level and season mark. At level 5 the 100 wood cover the cost of 50,
    // so it succeeds while the payment below is still refused.
    EXPECT_EQ(totem->CanPaySacrifice(more), c.missing.empty());
    // The list holds the shortfall and not the full cost: 9 wood against 10 leaves 1 missing.
    EXPECT_EQ(more, c.missing);
    EXPECT_FALSE(totem->PaySacrifice());
    // Payment is all or nothing. In the row with too few people the 15 wood would be enough, yet
    // none of it is taken.
    EXPECT_EQ(store->GetGoodsCount("wood"), c.wood);
    EXPECT_EQ(house->workPeople, 0);
    EXPECT_EQ(Party("Player")->ActiveValue, 100);
  }
}

TEST_F(TotemSacrifice, ARoundEndsTheSacrificeGivesTheAuraAndTheWorkersBack) {
  Build();
  auto hero = AddHero("hMany10000", "hMany", "Player");
  ASSERT_TRUE(totem->PaySacrifice());
  totem->PutHeroIn("hMany10000");
  totem->StartSacrifice();
  EXPECT_EQ(totem->State, BuildingState::Working);
  EXPECT_EQ(totem->FinishTime, 1);
  GameManager::PassOneRound(1);
  EXPECT_EQ(totem->State, BuildingState::Idle);
  EXPECT_EQ(totem->FinishTime, 9999);
  EXPECT_EQ(totem->CurrentExp(), 25);
  EXPECT_EQ(house->workPeople, 0);
  EXPECT_TRUE(totem->PeopleLock().empty());
  EXPECT_EQ(hero->LocalMid, 0);
  // The totem's rows in BuildingInfoConfig carry a HeroExp of 30, so 0 shows that this value is
  // not granted for a sacrifice.
  EXPECT_EQ(hero->Exp, 0) << "a sacrifice gives the hero no experience";
  EXPECT_EQ(buildLines, (std::vector<std::string>{"[图腾7]的[祭祀]已完成,灵气+25"}));
  EXPECT_TRUE(playerEvents.empty()) << "the sacrifice counter runs in the tutorial only";
  EXPECT_FALSE(totem->wasSacrificed) << "a sacrifice leaves the season mark alone";
}

TEST_F(TotemSacrifice, TheTutorialCountsTheEndOfASacrifice) {
  UseTutorial();
  Build();
  totem->StartSacrifice();
  GameManager::PassOneRound(1);
  // Counting the one entry leaves room for other events that a tutorial round may record.
  EXPECT_EQ(std::count(playerEvents.begin(), playerEvents.end(), "sacrifice/1/0"), 1);
}

TEST_F(TotemSacrifice, AnotherTribesSacrificeIsNotReported) {
  auto theirs = AddTotem(8, "Party1", 10, 12, 0, 2);
  Start();
  theirs->StartSacrifice();
  GameManager::PassOneRound(1);
  // The aura arrives, so the empty report below is due to the owner and not to a sacrifice that
  // failed to end.
  EXPECT_EQ(theirs->CurrentExp(), 25);
  EXPECT_TRUE(buildLines.empty());
}

TEST_F(TotemSacrifice, TheSeasonMarkClearsOnlyInTheFirstWeekOfYearsThreeSixNineAndTwelve) {
  struct Case {
    const char* name;
    int year;
    int month;
    int week;
    bool cleared;
  };
  // Year 15 is a multiple of three and still keeps the mark, so the years are a fixed set and not
  // a rule of division.
  const Case cases[] = {
      {"year 3", 3, 1, 1, true},     {"year 6", 6, 1, 1, true},     {"year 9", 9, 1, 1, true},
      {"year 12", 12, 1, 1, true},   {"year 4", 4, 1, 1, false},    {"year 15", 15, 1, 1, false},
      {"second month", 3, 2, 1, false}, {"second week", 3, 1, 2, false},
  };
  Build();
  auto theirs = AddTotem(8, "Party1", 10, 12, 0, 2);
  // Build has already called Start, so the second totem needs another one to enter the caches.
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A row that clears the mark would leave nothing for the next one to test, so both marks are
    // set again for each date.
    totem->wasSacrificed = true;
    theirs->wasSacrificed = true;
    SetDate(c.year, c.month, c.week);
    GameManager::PassOneRound(1);
    EXPECT_EQ(totem->wasSacrificed, !c.cleared);
    EXPECT_TRUE(theirs->wasSacrificed) << "other tribes' marks stay";
  }
}

TEST_F(TotemSacrifice, EveryRoundClearsThePlayersPrayerMark) {
  Build();
  auto theirs = AddTotem(8, "Party1", 10, 12, 0, 2);
  Start();
  totem->wasPrayed = true;
  theirs->wasPrayed = true;
  // The game stands in month 3, week 2 of year 1, a date that does not clear the season mark, so
  // the prayer mark does not depend on that calendar rule.
  GameManager::PassOneRound(1);
  EXPECT_FALSE(totem->wasPrayed);
  EXPECT_TRUE(theirs->wasPrayed);
  // Level 1 yields 5 x 1 food. The mark does not enter into it, as this reads the table's yield
  // and grants nothing.
  EXPECT_EQ(totem->PrayYield(), (std::vector<SingleReward>{{"food", 5}}));
}

}  // namespace
}  // namespace totemtest
