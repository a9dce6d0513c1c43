// Map ids: per-kind counters over the kind's base, skipping every id a record still carries.
#include <gtest/gtest.h>

#include "core/rules/BuildingType.h"
#include "core/rules/Const.h"
#include "tests/core/state/StateFixture.h"

using namespace statetest;

namespace {

// Checks how GameManager::GetMid hands out map ids: a counter per kind is raised, added to the
// kind's base, and raised again while a record in the list holds the result. Tests place records
// first, then call GameManager::Init, then ask for ids. The counters live in the shared pdata, so
// each call depends on the ones before it.
class GetMid : public StateTest {
 protected:
  // Keeps overwriting the value, so the last counter of that name wins, as it does in GetMid; -1
  // means there is none.
  static int Counter(const std::string& name) {
    int value = -1;
    for (const auto& c : GameManager::pdata->_idSpwaner) {
      if (c->Type == name) value = c->NowCount;
    }
    return value;
  }
};

TEST_F(GetMid, NewGameSkipsTheScenarioHousesAndCountsOn) {
  int base = Const::GetMidTitle(BuildingType::House);
  ASSERT_EQ(base, 100000000);
  for (int i = 1; i <= 3; ++i) AddBuilding<HouseData>("house1", base + i, Dot(i, 0));
  GameManager::Init();
  EXPECT_TRUE(GameManager::pdata->_idSpwaner.IsNull()) << "a new game has no counters";
  EXPECT_EQ(GameManager::GetMid(BuildingType::House), base + 4);
  EXPECT_EQ(Counter("House"), 4);
  EXPECT_EQ(GameManager::GetMid(BuildingType::House), base + 5) << "an id not registered yet is not reused either";
  EXPECT_EQ(GameManager::GetMid(BuildingType::Wall), 1600000001);
  EXPECT_EQ(Counter("Wall"), 1);
}

TEST_F(GetMid, KindsSharingBaseZeroSkipEachOther) {
  // Totem ids 1 and 2 block both kinds. Each kind has its own counter, so both stop at 3 while no
  // record holds 3.
  AddTotem(1, "Player", Dot(0, 0), 0, 0, 0, 0);
  AddTotem(2, "Party1", Dot(5, 5), 5, 5, 5, 5);
  GameManager::Init();
  EXPECT_EQ(GameManager::GetMid(BuildingType::DefenceBuilding), 3);
  EXPECT_EQ(GameManager::GetMid(BuildingType::Totem), 3) << "ids handed out but not yet registered can repeat across kinds";
}

TEST_F(GetMid, TheLastCounterOfANameIsUsed) {
  GameManager::pdata->_idSpwaner.Add(std::make_shared<IdCounter>("House", 10));
  GameManager::pdata->_idSpwaner.Add(std::make_shared<IdCounter>("House", 50));
  GameManager::Init();
  EXPECT_EQ(GameManager::GetMid(BuildingType::House), 100000051);
  EXPECT_EQ(GameManager::pdata->_idSpwaner[0]->NowCount, 10);
}

TEST_F(GetMid, IdsOfGarbageStillInTheListAreSkipped) {
  auto gone = AddBuilding<HouseData>("house1", 100000001, Dot(1, 1));
  gone->IsGarbage = true;
  GameManager::Init();
  EXPECT_EQ(GameManager::GetMid(BuildingType::House), 100000002);
  // Once the round has dropped it, its id is free again for a counter that starts over.
  GameManager::PassOneRound(1);
  // The counter already stands at 2, so without this reset the next id would be 100000003.
  GameManager::pdata->_idSpwaner.Reset();
  EXPECT_EQ(GameManager::GetMid(BuildingType::House), 100000001);
}

TEST_F(GetMid, NeverReturnsAnIdInUseEvenAfterTwoThousandSkips) {
  for (int i = 1; i <= 2500; ++i) AddBuilding<HouseData>("house1", 100000000 + i, Dot(i, 0));
  GameManager::Init();
  EXPECT_EQ(GameManager::GetMid(BuildingType::House), 100002501);
}

}  // namespace
