// Houses lend their free inhabitants to the buildings that hire them, and get them back when
// those buildings are done with them.
#include <gtest/gtest.h>

#include "core/goods/GameTribeAssetManager.h"
#include "core/rules/DataConstructor.h"
#include "core/state/PeopleHouses.h"
#include "tests/economy/house/HouseWorld.h"

using namespace housetest;

namespace {

// all is the expected return value, last the number of people still wanting after this house, and
// workersAfter the house's workers when it has lent what it can.
struct LendCase {
  const char* name;
  int population;
  int workers;
  int asked;
  bool all;
  int last;
  int workersAfter;
};

class HouseLends : public HouseWorld, public ::testing::WithParamInterface<LendCase> {};

// HirePeople raises workPeople by as many free people as it can and leaves the rest in last. With
// 10 inhabitants, 7 of them at work, and 5 asked for, it lends 3, leaves 2 in last and returns
// false.
TEST_P(HouseLends, ItsFreePeople) {
  const LendCase& c = GetParam();
  HouseData h("hut", 100000001);
  h.currentPopulation = c.population;
  h.workPeople = c.workers;
  // Starts at -1, so that an expected 0 proves that HirePeople wrote it.
  int last = -1;
  EXPECT_EQ(h.HirePeople(c.asked, last), c.all);
  EXPECT_EQ(last, c.last);
  EXPECT_EQ(h.workPeople, c.workersAfter);
  EXPECT_EQ(h.currentPopulation, c.population) << "lending moves nobody out";
}

INSTANTIATE_TEST_SUITE_P(Cases, HouseLends,
                         ::testing::Values(LendCase{"EnoughFree", 10, 0, 5, true, 0, 5},
                                           LendCase{"ExactlyTheFreeOnes", 10, 5, 5, true, 0, 10},
                                           LendCase{"TooFewLendsAllAndSaysTheRest", 10, 7, 5, false, 2, 10},
                                           LendCase{"NobodyFree", 10, 10, 3, false, 3, 10},
                                           LendCase{"AskingForNobodyChangesNothing", 10, 4, 0, true, 0, 4}),
                         [](const ::testing::TestParamInfo<LendCase>& i) { return std::string(i.param.name); });

class HouseWorkers : public HouseWorld {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<HouseData> first, second, third;
  std::shared_ptr<MapBuildingData> site;

  // The houses have 0, 3 and 4 free people, 7 in all. Asking for 5 therefore passes over the
  // first, empties the second and takes only part of the third.
  void SetUp() override {
    HouseWorld::SetUp();
    totem = AddTotem(1, "Player", 0, 9, 0, 9);
    first = AddHouse(100000001, Dot(2, 2), 10, 10);
    second = AddHouse(100000002, Dot(3, 3), 3);
    third = AddHouse(100000003, Dot(4, 4), 10, 6);
    site = AddBuilding<MapBuildingData>("store1", 200000001, Dot(5, 5));
    Start();
  }
};

// Each lock notes how many people its house lent, and Release takes just that number off again: 3
// - 3 = 0 in the second house and 8 - 2 = 6 in the third.
TEST_F(HouseWorkers, AreHiredHouseByHouseAndGivenBack) {
  int more = 0;
  ASSERT_TRUE(GameManager::EnoughFreePeople(1, 5, more));
  GameTribeAssetManager::UseTribeAssets(1, site, {{"people", 5, 0}});
  ASSERT_EQ(site->PeopleLock().Count(), 3);
  EXPECT_EQ(site->PeopleLock()[0].Count, 0) << "a house without free people still gets a lock";
  EXPECT_EQ(site->PeopleLock()[1].Count, 3);
  EXPECT_EQ(site->PeopleLock()[2].Count, 2);
  EXPECT_EQ(second->workPeople, 3);
  EXPECT_EQ(third->workPeople, 8);
  site->Release();
  EXPECT_EQ(first->workPeople, 10);
  EXPECT_EQ(second->workPeople, 0);
  EXPECT_EQ(third->workPeople, 6);
  EXPECT_TRUE(site->PeopleLock().empty());
}

// The fixture's own pointer keeps the demolished record readable. Its lock of 3 gives nothing
// back, and the lock on the third house is still released.
TEST_F(HouseWorkers, OfADemolishedHouseAreNotGivenBack) {
  GameTribeAssetManager::UseTribeAssets(1, site, {{"people", 5, 0}});
  GameManager::CrashBuilding(second->Mid);
  site->Release();
  EXPECT_EQ(second->workPeople, 3) << "the lost house keeps its count";
  EXPECT_EQ(third->workPeople, 6);
}

// Unlike hiring, GetPeople lowers the population itself. The 5 recruits are the 3 free people of
// the second house and 2 of the third.
TEST_F(HouseWorkers, RecruitsLeaveForGoodButWorkersStay) {
  GameManager::GetPeople(1, 5);
  EXPECT_EQ(first->currentPopulation, 10);
  EXPECT_EQ(second->currentPopulation, 0);
  EXPECT_EQ(third->currentPopulation, 8);
  EXPECT_EQ(third->workPeople, 6);
}

TEST_F(HouseWorkers, HousesAreMadeAsHouseRecords) {
  HouseData probe("hut", 100000009);
  auto made = DataConstructor::NewBuildingRecord(probe);
  // The cast looks at the class the record was really made as, since a plain building record would
  // lack the people and the recruiting switch.
  auto house = std::dynamic_pointer_cast<HouseData>(made);
  ASSERT_TRUE(house);
  EXPECT_EQ(house->Lv, 1);
  EXPECT_FALSE(house->isOn);
  EXPECT_TRUE(PeopleHouses::IsHouse(*house));
}

}  // namespace
