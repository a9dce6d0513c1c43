/*
 * Checks a single warehouse: capacity by category and level, questions about room and stock, and
 * the ways goods enter and leave. The checks answer and list a shortfall, while PutIn and Use act
 * without asking, so a caller has to check first. UsePart and TransporterPutIn move what they can
 * and leave the rest in a list. The building state decides whether anything fits at all, and the
 * last test takes two warehouses through the end of construction.
 */
#include <gtest/gtest.h>

#include "../people/TribeWorld.h"
#include "core/goods/WareHouseData.h"

namespace {

using Warehouses = tribetest::TribeWorld;
using Rewards = std::vector<SingleReward>;

// Makes a warehouse without placing it in the world. Stacks go straight into the goods list, past
// the room checks, so a test can start over capacity, as with 120 wood in a room of 100.
std::shared_ptr<WareHouseData> Holding(const Rewards& stock, BuildingState state = BuildingState::Idle) {
  auto w = std::make_shared<WareHouseData>("store1", 200000001);
  w->State = state;
  for (const SingleReward& r : stock) w->Goods().Add(std::make_shared<GoodsData>(r.id, r.count));
  return w;
}

TEST_F(Warehouses, CapacityPerCategoryAndTheTableRow) {
  auto w = Holding({{"coin", 10}, {"gem", 3}, {"wood", 40}, {"rice", 7}, {"relic", 9}});
  EXPECT_EQ(w->MaxCoinValue(), 100);
  EXPECT_EQ(w->MaxFoodValue(), 100);
  EXPECT_EQ(w->MaxMaterialValue(), 100);
  EXPECT_EQ(w->CurrentCoinValue(), 24);  // 10 x 2 + 3 x 1.5 = 24.5, truncated
  EXPECT_EQ(w->CurrentMaterialValue(), 40);
  EXPECT_EQ(w->CurrentFoodValue(), 7);
  EXPECT_EQ(w->FreeCar(), 2);
  EXPECT_EQ(w->MaxCarSave(), 30);
  // Extra food room is added to the value of the level's row: 200 + 25 = 225 at level 2, while
  // coin stays at 200.
  w->ExFoodSave = 25;
  w->UsingCar = 1;
  w->Lv = 2;
  EXPECT_EQ(w->MaxFoodValue(), 225);
  EXPECT_EQ(w->MaxCoinValue(), 200);
  EXPECT_EQ(w->FreeCar(), 2);
  w->Lv = 9;  // no row: only the extra capacity
  EXPECT_EQ(w->MaxFoodValue(), 25);
  EXPECT_EQ(w->MaxCoinValue(), 0);
  EXPECT_TRUE(AnyErrorContains("store1:9"));
}

// Coin stock taking 90 of 100 (45 coin of space 2); each stack is judged alone.
TEST_F(Warehouses, RoomChecksWithTruncatedShortfalls) {
  struct Case {
    const char* what;
    Rewards stock;
    Rewards in;
    bool fits;
    std::string more;
  };
  // The shortfall is (space needed - space free) / space per piece, cut to a whole number. Three
  // gems lack 0.5 of space, and 0.5 / 1.5 gives 0, so a refusal can come with count 0: go by the
  // returned bool, not the count. With 120 wood the free space is -20, so one stone is short by
  // 21, more than the load itself. Coins need 10 and gems 9 of the same 10 free, yet both pass, so
  // a mixed load can overfill.
  const std::vector<Case> cases = {
      {"five coins need 10 of the 10 free", {{"coin", 45}}, {{"coin", 5}}, true, ""},
      {"six need 12: short by (12 - 10) / 2 = 1", {{"coin", 45}}, {{"coin", 6}}, false, "[coin:1]"},
      {"three gems need 4.5 of 4 free: short by 0 pieces", {{"coin", 48}}, {{"gem", 3}}, false, "[gem:0]"},
      {"stacks are not added up", {{"coin", 45}}, {{"coin", 5}, {"gem", 6}}, true, ""},
      {"only the short stacks are listed", {{"coin", 45}}, {{"wood", 200}, {"coin", 5}, {"rice", 101}}, false, "[wood:100][rice:1]"},
      {"a good of no category never fits", {}, {{"relic", 1}}, false, "[relic:1]"},
      {"over capacity, nothing of the category fits", {{"wood", 120}}, {{"stone", 1}, {"rice", 1}}, false, "[stone:21]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = Holding(c.stock);
    Rewards more;
    EXPECT_EQ(w->CheckCanPutIn(c.in, more), c.fits);
    EXPECT_EQ(Text(more), c.more);
  }
}

TEST_F(Warehouses, TheSingleFormReportsTheEntryOrItsShortfall) {
  auto w = Holding({{"coin", 45}});
  SingleReward more;
  EXPECT_TRUE(w->CheckCanPutIn(SingleReward("coin", 5, 2), more));
  EXPECT_EQ(more, SingleReward("coin", 0, 0));
  // Nine coins need 18 with 10 free, so (18 - 10) / 2 = 4 are short. The reported entry is a new
  // one with kind 0, although the input had kind 2.
  EXPECT_FALSE(w->CheckCanPutIn(SingleReward("coin", 9, 2), more));
  EXPECT_EQ(more, SingleReward("coin", 4, 0));
}

TEST_F(Warehouses, UnderConstructionOrDemolitionEveryPutInIsRefusedWhole) {
  // The warehouse is empty, so the refusal comes from the state and not from lack of room.
  for (BuildingState s : {BuildingState::Building, BuildingState::FilishBuilding, BuildingState::Crashing, BuildingState::FinishCrash}) {
    auto w = Holding({}, s);
    EXPECT_FALSE(w->IsUsing());
    Rewards in = {{"wood", 1, 0}, {"coin", 2, 3}};
    Rewards more;
    EXPECT_FALSE(w->CheckCanPutIn(in, more));
    EXPECT_EQ(more, in);  // kinds kept: it is the input itself
    SingleReward one;
    EXPECT_FALSE(w->CheckCanPutIn(SingleReward("wood", 1, 2), one));
    EXPECT_EQ(one, SingleReward("wood", 1, 2));
  }
  for (BuildingState s : {BuildingState::Idle, BuildingState::Uping, BuildingState::FilishUping, BuildingState::Working,
                          BuildingState::FilishSth, BuildingState::Broken}) {
    EXPECT_TRUE(Holding({}, s)->IsUsing());
  }
}

TEST_F(Warehouses, StockChecksPutInAndUse) {
  auto w = Holding({{"wood", 5}, {"stone", 2}});
  Rewards more;
  // A warehouse holds no stack of people, so they come back missing whole. A caller with a mixed
  // cost list has to settle them elsewhere.
  EXPECT_FALSE(w->CheckEnoughGoods({{"wood", 5}, {"stone", 3}, {"coin", 1}, {"people", 1}}, more));
  EXPECT_EQ(Text(more), "[stone:1][coin:1][people:1]");
  EXPECT_TRUE(w->CheckEnoughGoods({{"wood", 5}}, more));
  EXPECT_TRUE(more.empty());

  // Put-in ignores room and state; a new id starts a stack at the end.
  w->State = BuildingState::Building;
  w->PutIn({{"stone", 500}, {"rice", 3}, {"wood", 1}});
  EXPECT_EQ(Stock(*w), "[wood:6][stone:502][rice:3]");

  // Use subtracts without checking: 6 - 10 leaves -4. Coin has no stack and is passed over without
  // one being created.
  w->Use({{"wood", 10}, {"coin", 4}});
  EXPECT_EQ(Stock(*w), "[wood:-4][stone:502][rice:3]");
  EXPECT_EQ(w->GetGoodsCount("wood"), -4);
  EXPECT_EQ(w->GetGoodsCount("coin"), 0);
  std::shared_ptr<GoodsData> g;
  EXPECT_FALSE(w->TryGetGoods("coin", g));
  EXPECT_TRUE(w->TryGetGoods("rice", g));
  EXPECT_EQ(g->Count, 3);
}

TEST_F(Warehouses, UsePartTakesWhatThereIsAndListsTheRest) {
  auto w = Holding({{"wood", 2}, {"rice", 9}});
  Rewards more;
  // Two of the 5 wood are taken and 3 listed, and rice still goes from 9 to 5 although the call
  // returns false. A retry should therefore ask only for the listed rest.
  EXPECT_FALSE(w->UsePart({{"wood", 5}, {"stone", 3}, {"rice", 4}}, more));
  EXPECT_EQ(Text(more), "[wood:3][stone:3]");
  EXPECT_EQ(Stock(*w), "[wood:0][rice:5]");  // the emptied stack stays
  EXPECT_TRUE(w->UsePart({{"rice", 5}}, more));
  EXPECT_TRUE(more.empty());
}

TEST_F(Warehouses, AWagonUnloadsWhatFitsAndKeepsTheRest) {
  // Material room 100 with 94 stored: 6 of 10 wood fit.
  auto w = Holding({{"stone", 94}});
  w->TransporterPutIn({{"wood", 10}});
  EXPECT_EQ(Stock(*w), "[stone:94][wood:6]");
  EXPECT_EQ(Text(w->moreGoods), "[wood:4]");

  // A load that fits leaves the last overflow as it was.
  w->TransporterPutIn({{"rice", 10}});
  EXPECT_EQ(Stock(*w), "[stone:94][wood:6][rice:10]");
  EXPECT_EQ(Text(w->moreGoods), "[wood:4]");

  // Under construction the whole load is left over; ids not yet stored get empty stacks.
  auto building = Holding({}, BuildingState::Building);
  // The overflow list is null until a load has left something over, so test for that before
  // reading it.
  EXPECT_TRUE(building->moreGoods.IsNull());
  building->TransporterPutIn({{"wood", 3}, {"coin", 2}});
  EXPECT_EQ(Stock(*building), "[wood:0][coin:0]");
  EXPECT_EQ(Text(building->moreGoods), "[wood:3][coin:2]");
}

TEST_F(Warehouses, FinishingAPlayersWarehouseCountsForTheTutorial) {
  AddTotem(10, "Player", Dot(0, 0), 0, 3, 0, 3);
  auto mine = AddWarehouse(200000001, Dot(2, 2));
  AddTotem(11, "Party1", Dot(10, 10), 10, 13, 10, 13);
  auto theirs = AddWarehouse(200000002, Dot(11, 11));
  GameManager::Init();
  for (const auto& w : {mine, theirs}) {
    w->StartBuilding();
    // A finish time of 0 makes the construction due at once, so JudgeIsFilished moves the state on
    // without waiting. ExecuteFilishBuilding then carries out the completion.
    w->FinishTime = 0;
    w->JudgeIsFilished();
    EXPECT_EQ(w->State, BuildingState::FilishBuilding);
    w->ExecuteFilishBuilding();
  }
  EXPECT_EQ(locationRefreshes, 2);
  int counted = 0;
  // Exact matches are counted because the list may hold other events too. Both warehouses refresh
  // the location, but only the player's own adds this event.
  for (const auto& e : playerEvents) counted += e == "buildwarehousefinish/1/10";
  EXPECT_EQ(counted, 1);
}

}  // namespace
