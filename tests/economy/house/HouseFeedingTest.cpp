// A house eats a tenth of its inhabitants in food every round; going short marks the round as
// hungry, and long hunger in a large totem costs free inhabitants.
#include <gtest/gtest.h>

#include "tests/economy/house/HouseWorld.h"

using namespace housetest;

namespace {

class HouseFeeding : public HouseWorld {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> store;

  void SetUp() override {
    HouseWorld::SetUp();
    totem = AddTotem(1, "Player", 0, 9, 0, 9);
  }
  void AddStore(int food) {
    std::vector<SingleReward> stock{{"wood", 10, 0}};
    if (food >= 0) stock.emplace_back("food", food, 0);
    store = AddWarehouse(200000001, Dot(1, 1), stock);
  }
};

struct MealCase {
  const char* name;
  int population;
  int food;  // -1: the warehouse keeps no food at all
  int hungryBefore;
  int foodAfter;
  int hungryAfter;
  bool mark;
};

class HouseMeal : public HouseFeeding, public ::testing::WithParamInterface<MealCase> {};

TEST_P(HouseMeal, EatsATenthOfItsPeople) {
  const MealCase& c = GetParam();
  AddStore(c.food);
  auto house = AddHouse(100000001, Dot(2, 2), c.population);
  house->hungryRound = c.hungryBefore;
  Start();
  Round();
  EXPECT_EQ(Stock(store, "food"), c.foodAfter);
  EXPECT_EQ(house->hungryRound, c.hungryAfter);
  EXPECT_EQ(house->roundHavePeopleOut, c.mark);
  EXPECT_EQ(house->currentPopulation, c.population) << "nobody is lost in a short hunger";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HouseMeal,
    ::testing::Values(MealCase{"NineEatNothingEvenWithoutAFoodStack", 9, -1, 0, 0, 0, false},
                      MealCase{"TenEatOne", 10, 5, 0, 4, 0, false},
                      MealCase{"TwentyFiveEatTwo", 25, 5, 0, 3, 0, false},
                      MealCase{"AFullMealEndsTheHunger", 25, 5, 6, 3, 0, false},
                      MealCase{"ShortEatsWhatIsThere", 25, 1, 0, 0, 1, true},
                      MealCase{"ShortAgainCountsOn", 25, 0, 4, 0, 5, true},
                      MealCase{"AnEmptyHouseForgetsItsHunger", 0, 5, 3, 5, 0, false}),
    [](const ::testing::TestParamInfo<MealCase>& i) { return std::string(i.param.name); });

TEST_F(HouseFeeding, TheHungerMarkLastsOneRound) {
  AddStore(1);
  auto house = AddHouse(100000001, Dot(2, 2), 25);
  Start();
  Round();
  ASSERT_TRUE(house->roundHavePeopleOut);
  store->Goods()[1]->Count = 10;
  Round();
  EXPECT_FALSE(house->roundHavePeopleOut);
  EXPECT_EQ(house->hungryRound, 0);
  EXPECT_EQ(Stock(store, "food"), 8);
}

TEST_F(HouseFeeding, ThePlayersHousesReportFoodAndHunger) {
  AddStore(3);
  AddHouse(100000001, Dot(2, 2), 25);
  AddHouse(100000002, Dot(3, 3), 30);
  Start();
  Round();
  // The last item steps first: 30 people eat 3 of the 3, then 25 people find nothing.
  EXPECT_EQ(reports, (std::vector<std::string>{"food/1/3", "food/1/0", "hungry/1/20"}));
}

TEST_F(HouseFeeding, AnotherTribesHousesReportNothing) {
  totem->_partyId = "Party1";
  AddStore(0);
  auto house = AddHouse(100000001, Dot(2, 2), 25);
  Start();
  Round();
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(house->hungryRound, 1) << "they go hungry all the same";
}

TEST_F(HouseFeeding, AHouseOutsideEveryAreaGoesHungry) {
  AddStore(50);
  auto house = AddHouse(100000001, Dot(20, 20), 25);
  Start();
  Round();
  EXPECT_EQ(house->hungryRound, 1);
  EXPECT_EQ(Stock(store, "food"), 50) << "no totem's warehouses feed it";
}

// Long hunger: 100 free people beside a hall of 150 workers (who keep the totem large and
// are never lost), with no food at all.
TEST_F(HouseFeeding, LongHungerCostsFreePeopleFromTheNinthRound) {
  AddStore(0);
  auto house = AddHouse(100000001, Dot(2, 2), 100);
  auto hall = AddHouse(100000002, Dot(3, 3), 150, 150, "hall");
  Start();
  struct Step {
    int round;
    int population;
    int hungry;
  };
  // 10 % in round 9, 20 % of what is left in round 10, ...; below ten people the house needs
  // no food and its hunger ends.
  const std::vector<Step> steps{{1, 100, 1}, {8, 100, 8}, {9, 90, 9},  {10, 72, 10}, {11, 51, 11},
                                {12, 31, 12}, {13, 16, 13}, {14, 7, 14}, {15, 7, 0}};
  int done = 0;
  for (const Step& s : steps) {
    Rounds(s.round - done);
    done = s.round;
    EXPECT_EQ(house->currentPopulation, s.population) << "after round " << s.round;
    EXPECT_EQ(house->hungryRound, s.hungry) << "after round " << s.round;
  }
  EXPECT_EQ(hall->currentPopulation, 150) << "workers are never lost";
  EXPECT_EQ(hall->hungryRound, 15);
  EXPECT_TRUE(Has(reports, "dead/1/10"));
  EXPECT_TRUE(Has(reports, "dead/1/18"));
}

struct SparedCase {
  const char* name;
  bool tutorial;
  int population;
  int workers;
  int hallWorkers;  // a hall of workers only; 0 for none
  int after12Rounds;
};

class HungerSpares : public HouseFeeding, public ::testing::WithParamInterface<SparedCase> {};

TEST_P(HungerSpares, TwelveHungryRounds) {
  const SparedCase& c = GetParam();
  if (c.tutorial) UseTutorial();
  AddStore(0);
  auto house = AddHouse(100000001, Dot(2, 2), c.population, c.workers);
  if (c.hallWorkers > 0) AddHouse(100000002, Dot(3, 3), c.hallWorkers, c.hallWorkers, "hall");
  Start();
  Rounds(12);
  EXPECT_EQ(house->currentPopulation, c.after12Rounds);
  EXPECT_EQ(house->hungryRound, 12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HungerSpares,
    ::testing::Values(SparedCase{"NobodyInTheTutorial", true, 100, 0, 150, 100},
                      SparedCase{"NobodyInATotemOfNinetyNine", false, 99, 0, 0, 99},
                      SparedCase{"NobodyWhenAllWork", false, 100, 100, 0, 100},
                      // 100 in all: round 9 takes 6, then the totem holds 94 and hunger kills no more.
                      SparedCase{"UntilTheTotemDropsBelowAHundred", false, 60, 0, 40, 54}),
    [](const ::testing::TestParamInfo<SparedCase>& i) { return std::string(i.param.name); });

TEST_F(HouseFeeding, ALossNeverTakesWorkers) {
  AddStore(0);
  auto house = AddHouse(100000001, Dot(2, 2), 100, 95);
  AddHouse(100000002, Dot(3, 3), 150, 150, "hall");
  Start();
  Rounds(20);
  EXPECT_EQ(house->currentPopulation, 95);
  EXPECT_EQ(house->FreePeople(), 0);
}

}  // namespace
