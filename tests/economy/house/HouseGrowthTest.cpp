// A house whose recruiting is on gains newcomers every round, by the size of its totem, up to
// its capacity; upgrades raise the capacity, the rewarded video fills it.
#include <gtest/gtest.h>

#include <set>

#include "core/rules/HouseConfig.h"
#include "tests/economy/house/HouseWorld.h"

using namespace housetest;

namespace {

// The totem covers tiles 0 to 9 both ways, and its only warehouse holds 100 food and nothing else,
// so food is Goods()[0]. That is plenty for every house here: a meal falls short only where a test
// lowers the count itself.
class HouseGrowth : public HouseWorld {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> store;

  void SetUp() override {
    HouseWorld::SetUp();
    totem = AddTotem(1, "Player", 0, 9, 0, 9);
    store = AddWarehouse(200000001, Dot(1, 1), {{"food", 100, 0}});
  }
};

// gains is the complete set of head counts that one AddPeople call may add, not a sample of them.
struct DrawCase {
  const char* name;
  int totemPopulation;  // all in one hall of capacity 500
  int huts;             // empty huts, 100 building value each
  std::set<int> gains;
};

class NewcomersByTotemSize : public HouseGrowth, public ::testing::WithParamInterface<DrawCase> {};

// The gains are compared as a set, so a draw outside the range fails the test just as one that
// never turns up does. AddPeople is called directly, so neither the recruiting switch nor the
// round's meal plays a part.
TEST_P(NewcomersByTotemSize, EveryDrawAppears) {
  const DrawCase& c = GetParam();
  auto hall = AddHouse(100000001, Dot(2, 2), c.totemPopulation, 0, "hall");
  // Two huts bring the totem's building value to 2 * 100 + 10 = 210. They are empty, so the
  // totem's population is still that of the hall alone.
  for (int i = 0; i < c.huts; ++i) AddHouse(100000010 + i, Dot(3, 3 + i), 0);
  Start();
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    // The count is put back before each draw. Otherwise 49 people and a first gain of 50 would
    // make 99, and the next call would draw from the range for fifty and more.
    hall->currentPopulation = c.totemPopulation;
    hall->AddPeople();
    seen.insert(hall->currentPopulation - c.totemPopulation);
  }
  EXPECT_EQ(seen, c.gains);
}

// The totem itself is worth 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewcomersByTotemSize,
    ::testing::Values(DrawCase{"FewerThanFiftyBringFiftyToFiftyTwo", 49, 0, {50, 51, 52}},
                      DrawCase{"FromFiftyThirtyAndTwoDraws", 50, 0, {30, 31, 32, 33, 34}},
                      DrawCase{"JustBelowOneHundredFifty", 149, 0, {30, 31, 32, 33, 34}},
                      DrawCase{"FromOneHundredFiftyTheBuildingValueCounts", 150, 2, {4, 5, 6, 7, 8}},
                      DrawCase{"ALowValueBringsOnlyTheDraws", 400, 0, {0, 1, 2, 3, 4}}),
    [](const ::testing::TestParamInfo<DrawCase>& i) { return std::string(i.param.name); });

struct GrowthCase {
  const char* name;
  int population;
  bool on;
  BuildingState state;
  int food;
  int after;
};

class OneRoundOfGrowth : public HouseGrowth, public ::testing::WithParamInterface<GrowthCase> {};

// The totem holds fewer than 50 people in each case, so a hut that may grow draws at least 50
// newcomers and ends at 40. A hut that starts below 40 and keeps its count was therefore refused.
// With 25 people and no food the meal of 2 falls short and blocks growth; 9 people need 9 / 10 = 0
// food and grow.
TEST_P(OneRoundOfGrowth, OfAHut) {
  const GrowthCase& c = GetParam();
  store->Goods()[0]->Count = c.food;
  auto hut = AddHouse(100000001, Dot(2, 2), c.population);
  hut->isOn = c.on;
  hut->State = c.state;
  // A round takes 1 off an upgrade's remaining time, so from 5 the hut is still upgrading when the
  // single round ends.
  hut->FinishTime = 5;
  Start();
  Round();
  EXPECT_EQ(hut->currentPopulation, c.after);
}

// A hut holds 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneRoundOfGrowth,
    ::testing::Values(GrowthCase{"CappedAtTheCapacity", 30, true, BuildingState::Idle, 100, 40},
                      GrowthCase{"AFullHutGainsNobody", 40, true, BuildingState::Idle, 100, 40},
                      GrowthCase{"RecruitingOffGainsNobody", 3, false, BuildingState::Idle, 100, 3},
                      GrowthCase{"AHungryRoundGainsNobody", 25, true, BuildingState::Idle, 0, 25},
                      GrowthCase{"NineNeedNoFoodAndGrow", 9, true, BuildingState::Idle, 0, 40},
                      GrowthCase{"UnderUpgradeGainsNobody", 3, true, BuildingState::Uping, 100, 3},
                      GrowthCase{"AtWorkGainsNobody", 3, true, BuildingState::Working, 100, 3}),
    [](const ::testing::TestParamInfo<GrowthCase>& i) { return std::string(i.param.name); });

// An upgrade holds back newcomers but not meals: 30 people eat 3 of the 100 food while the timer
// goes from 3 to 2.
TEST_F(HouseGrowth, UnderUpgradeItStillEats) {
  auto hut = AddHouse(100000001, Dot(2, 2), 30);
  hut->isOn = true;
  hut->State = BuildingState::Uping;
  hut->FinishTime = 3;
  Start();
  Round();
  EXPECT_EQ(Stock(store, "food"), 97);
  EXPECT_EQ(hut->FinishTime, 2);
}

// The empty totem draws 50 to 52 newcomers and only 40 fit; the player event and the report both
// carry the 40 who moved in, not the number drawn.
TEST_F(HouseGrowth, FillsUpOverRoundsAndReportsTheNewcomers) {
  auto hut = AddHouse(100000001, Dot(2, 2), 0);
  hut->isOn = true;
  Start();
  Round();
  int first = hut->currentPopulation;
  EXPECT_GE(first, 40) << "fewer than 50 in the totem bring at least 50, capped at 40";
  EXPECT_EQ(first, 40);
  EXPECT_TRUE(Has(playerEvents, "hirepeople/40/0"));
  EXPECT_TRUE(Has(reports, "newcomers/1/40"));
  Rounds(3);
  EXPECT_EQ(hut->currentPopulation, 40);
  EXPECT_TRUE(hut->IsFull());
}

// The capacity is looked up by prefab and level. Without a row the key ruin:1 is logged and the
// capacity is 0, which leaves no room for any newcomer.
TEST_F(HouseGrowth, AHouseWithoutItsRowNeverGrows) {
  auto ruin = AddHouse(100000001, Dot(2, 2), 0, 0, "ruin");
  ruin->isOn = true;
  Start();
  Rounds(3);
  EXPECT_EQ(ruin->MaxPopulation(), 0);
  EXPECT_EQ(ruin->currentPopulation, 0);
  EXPECT_TRUE(AnyErrorContains("cant find houseconfig:ruin:1"));
}

// At level 2 there are 20 more places. The round feeds the 40 people with 4 food, draws at least
// 50 newcomers for a totem below fifty, and cuts them to those 20.
TEST_F(HouseGrowth, AnUpgradeRaisesTheCapacity) {
  auto hut = AddHouse(100000001, Dot(2, 2), 40);
  hut->isOn = true;
  hut->State = BuildingState::FilishUping;
  Start();
  ASSERT_TRUE(hut->IsFull());
  hut->ExecuteFilishUping();
  EXPECT_EQ(hut->Lv, 2);
  EXPECT_EQ(hut->MaxPopulation(), 60);
  EXPECT_FALSE(hut->IsFull());
  Round();
  EXPECT_EQ(hut->currentPopulation, 60);
}

TEST_F(HouseGrowth, RecruitingOnAndOff) {
  auto hut = AddHouse(100000001, Dot(2, 2), 10);
  // Zeroed first, so that the 9999 expected below can only come from SetRecruiting.
  hut->FinishTime = 0;
  Start();
  hut->SetRecruiting(true);
  EXPECT_TRUE(hut->isOn);
  EXPECT_EQ(hut->State, BuildingState::Idle);
  EXPECT_EQ(hut->FinishTime, 9999);
  EXPECT_EQ(playerEvents, (std::vector<std::string>{"buildwork/1/hut"}));
  EXPECT_EQ(hudRefreshes, 1);
  hut->SetRecruiting(false);
  EXPECT_FALSE(hut->isOn);
  EXPECT_EQ(playerEvents.size(), 1u) << "switching off counts nothing";
  EXPECT_EQ(hudRefreshes, 2);
}

// The second house stands on (20, 20), outside the totem's area. Accepting it still makes it Idle,
// but there is no totem to count it for.
TEST_F(HouseGrowth, AcceptingAPlayersHouseCountsItsTotem) {
  auto hut = AddHouse(100000001, Dot(2, 2), 0);
  hut->State = BuildingState::FilishBuilding;
  auto other = AddHouse(100000002, Dot(20, 20), 0);
  other->State = BuildingState::FilishBuilding;
  Start();
  hut->ExecuteFilishBuilding();
  EXPECT_EQ(hut->State, BuildingState::Idle);
  EXPECT_TRUE(Has(playerEvents, "buildhousefinish/1/1"));
  // Emptied so that the last check speaks of the second house alone.
  playerEvents.clear();
  other->ExecuteFilishBuilding();
  EXPECT_EQ(other->State, BuildingState::Idle);
  EXPECT_TRUE(playerEvents.empty()) << "a wild house counts nothing";
}

struct FillCase {
  const char* name;
  std::string prefab;
  int population;
  int workers;
  float people;
  float work;
};

class HouseFills : public HouseGrowth, public ::testing::WithParamInterface<FillCase> {};

// Both shares are taken of MaxPopulation: 20 of 40 is 0.5, and 10 workers of 40 are 0.25. 50 of 40
// would be 1.25 and is cut to 1; a capacity of 0 gives 0 for both.
TEST_P(HouseFills, AreSharesOfTheCapacity) {
  const FillCase& c = GetParam();
  auto h = AddHouse(100000001, Dot(2, 2), c.population, c.workers, c.prefab);
  EXPECT_FLOAT_EQ(h->PopulationFill(), c.people);
  EXPECT_FLOAT_EQ(h->WorkFill(), c.work);
}

INSTANTIATE_TEST_SUITE_P(Cases, HouseFills,
                         ::testing::Values(FillCase{"Half", "hut", 20, 10, 0.5f, 0.25f},
                                           FillCase{"NoCapacityIsEmpty", "ruin", 20, 10, 0.0f, 0.0f},
                                           FillCase{"OverfullStopsAtOne", "hut", 50, 0, 1.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<FillCase>& i) { return std::string(i.param.name); });

// Neither the recruiting switch nor a round is needed: 33 people move in at once, and the 3
// workers stay 3, so all the newcomers are free.
TEST_F(HouseGrowth, FastMoveInFillsToTheCapacity) {
  auto hut = AddHouse(100000001, Dot(2, 2), 7, 3);
  Start();
  hut->FastMoveIn();
  EXPECT_EQ(hut->currentPopulation, 40);
  EXPECT_EQ(hut->workPeople, 3);
  EXPECT_EQ(hudRefreshes, 1);
}

}  // namespace
