// Trees and stones as records: a gathering pays its cost and works one round, after which the
// whole stock waits on the item as the very same list; the owner's collection stores it all or
// nothing, and removes the item unless its kind grows back and it was gathered the light way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Util.h"
#include "tests/economy/assetmono/AssetMonoWorld.h"

using namespace assetmonotest;

namespace {

// Takes single trees and stones through gathering, waiting and collecting: Get or DeepGet starts
// the work, a round ends it, and ExecuteGetWorkBack moves the goods to the warehouse. The way
// chosen at the start is remembered in tempDeep and matters again at collection, when it helps
// decide whether the item stays. Two parameterised suites cover the kinds; the plain tests take a
// full warehouse, an emptied item, another tribe, a reload and a missing row. The event lists and
// counters belong to the shared fixture, so a test clears or notes them before the step it
// measures.
class AssetMonoGather : public AssetMonoWorld {};

// One way of gathering one kind of item. The people are those expected to be away from the hut
// while the work runs, and the stock is listed in the order in which it must wait on the item.
struct GatherCase {
  const char* name;
  const char* prefab;
  bool deep;
  int actionPointsPaid;
  int peopleAtWork;
  std::vector<SingleReward> stock;
};

// The parameter sits on a derived fixture, so the plain tests on AssetMonoGather can run without
// one.
class Gathering : public AssetMonoGather, public ::testing::WithParamInterface<GatherCase> {};

TEST_P(Gathering, PaysWorksOneRoundThenHoldsTheWholeStockAsOneList) {
  const GatherCase& c = GetParam();
  auto item = AddItem(c.prefab, 900000001, Dot(5, 5));
  Start();
  // The cost is checked as a difference, so the test does not depend on how many points the tribe
  // starts with.
  const int before = ActionPoints();
  if (c.deep) {
    item->DeepGet();
  } else {
    item->Get();
  }
  EXPECT_EQ(item->tempDeep, c.deep);
  EXPECT_EQ(item->State, BuildingState::Working);
  // One round is left out of one, so the single Round below must finish the work.
  EXPECT_EQ(item->FinishTime, 1);
  EXPECT_EQ(item->TargetTime, 1);
  EXPECT_EQ(ActionPoints(), before - c.actionPointsPaid);
  EXPECT_EQ(hut->workPeople, c.peopleAtWork);
  EXPECT_EQ(playerEvents, (std::vector<std::string>{"fell/1/AssetMono"}));
  EXPECT_FALSE(item->ContainAccumulation()) << "nothing waits while the gathering runs";

  Round();
  EXPECT_EQ(item->State, BuildingState::FilishSth);
  EXPECT_EQ(item->FinishTime, 9999);
  // The waiting goods and the item's stock must be one list object; two lists with equal content
  // would pass the comparison that follows but not this check.
  EXPECT_TRUE(OneList(*item));
  EXPECT_EQ(item->AccumulationAssets().View(), c.stock);
  EXPECT_EQ(hut->workPeople, 0) << "the workers are back in their house";
  EXPECT_TRUE(Has(buildLines, "[图腾1]的[" + item->Name() + "]已生产完成")) << ::testing::PrintToString(buildLines);
}

// The figures repeat the rows of the test configuration, so a change to a cost or stock there has
// to be made here as well. Case names become part of the test names and must be unique, using
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Gathering,
    ::testing::Values(GatherCase{"RebornTreeFelled", "tree_oak", true, 3, 2, {{"wood", 30, 0}, {"mat", 5, 0}}},
                      GatherCase{"StoneQuarriedLightly", "stone_rock", false, 2, 0, {{"stone", 12, 0}}},
                      GatherCase{"RebornStoneQuarriedLightly", "stone_boulder", false, 2, 1, {{"stone", 20, 0}, {"wood", 4, 0}}},
                      GatherCase{"RebornStoneWorkedOut", "stone_boulder", true, 2, 1, {{"stone", 20, 0}, {"wood", 4, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The amounts after collection are warehouse totals, not gains, so they include what the warehouse
// held at the start.
struct CollectCase {
  const char* name;
  const char* prefab;
  bool deep;
  bool removed;
  std::vector<std::string> events;  // after the "fell" event
  int woodAfter;
  int stoneAfter;
};

class Collecting : public AssetMonoGather, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(Collecting, StoresEverythingCountsEachGoodAndRemovesUnlessRebornAndLight) {
  const CollectCase& c = GetParam();
  auto item = AddItem(c.prefab, 900000001, Dot(5, 5));
  Start();
  GatherToTheEnd(*item, c.deep);
  // This drops the event of the gathering itself, leaving only those of the collection to compare.
  playerEvents.clear();
  // Gathering may already have refreshed the display, so only a rise from this point on counts.
  const int huds = hudRefreshes;
  std::vector<SingleReward> got;
  ASSERT_TRUE(item->ExecuteGetWorkBack(got));
  EXPECT_EQ(playerEvents, c.events);
  EXPECT_EQ(Stock(store, "wood"), c.woodAfter);
  EXPECT_EQ(Stock(store, "stone"), c.stoneAfter);
  EXPECT_GT(hudRefreshes, huds);
  EXPECT_FALSE(item->ContainAsset());
  EXPECT_FALSE(item->ContainAccumulation());
  GameManager::ItemPtr found;
  // The lookup returns false once the item is gone, hence the negation before comparing it with
  // the expected removal.
  EXPECT_EQ(!GameManager::TryGetItemData(item->Mid, found), c.removed);
  if (c.removed) {
    // The manager no longer finds the record, but the test's own pointer still reaches it, so its
    // final state can be read.
    EXPECT_EQ(item->State, BuildingState::Broken);
    EXPECT_TRUE(item->IsGarbage);
  } else {
    EXPECT_EQ(item->State, BuildingState::Idle);
    EXPECT_EQ(item->FinishTime, 9999);
    EXPECT_TRUE(item->AssetNow().empty()) << "the stock never grows back";
  }
  // What was stored is a copy: the item's own list is empty, the result is not.
  EXPECT_FALSE(got.empty());
}

// The warehouse starts with 50 wood and no stone: the oak's 30 wood make 80, the boulder's 4 make
// 54. Each good gives its own event, in the order of the stock. The plain stone goes even though
// it was gathered the light way, because its kind does not grow back.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Collecting,
    ::testing::Values(
        CollectCase{"RebornTreeFelledIsRemoved", "tree_oak", true, true, {"getworkback/30/wood", "getworkback/5/mat"}, 80, 0},
        CollectCase{"PlainStoneIsRemovedAfterItsFirstCollection", "stone_rock", false, true, {"getworkback/12/stone"}, 50, 12},
        CollectCase{"RebornStoneQuarriedLightlyStaysEmpty", "stone_boulder", false, false,
                    {"getworkback/20/stone", "getworkback/4/wood"}, 54, 20},
        CollectCase{"RebornStoneWorkedOutIsRemoved", "stone_boulder", true, true,
                    {"getworkback/20/stone", "getworkback/4/wood"}, 54, 20},
        CollectCase{"PlainTreeIsRemoved", "tree_shrub", true, true, {"getworkback/10/wood"}, 60, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetMonoGather, GoodsThatFitOnlyPartlyStoreNothingAndKeepWaiting) {
  auto item = AddItem("tree_oak", 900000001, Dot(5, 5));
  Start();
  GatherToTheEnd(*item, true);
  // 30 wood and 5 mat wait; the warehouse has room for 29 more materials, so the mat would fit
  // but the wood does not (the warehouse checks each good against its free room).
  store->Goods()[1]->Count = 71;
  // Cleared here so that the empty list checked below proves the refused collection reported
  // nothing.
  playerEvents.clear();
  std::vector<SingleReward> got;
  EXPECT_FALSE(item->ExecuteGetWorkBack(got));
  EXPECT_TRUE(got.empty());
  // 71 + 30 would be 101 against a limit of 100. The wood is refused as a whole, not topped up
  // with 29, and the mat that would fit stays out with it.
  EXPECT_EQ(Stock(store, "wood"), 71);
  EXPECT_EQ(Stock(store, "mat"), 0);
  EXPECT_EQ(item->State, BuildingState::FilishSth);
  EXPECT_TRUE(OneList(*item));
  EXPECT_EQ(item->AccumulationAssets().View(), (std::vector<SingleReward>{{"wood", 30, 0}, {"mat", 5, 0}}));
  EXPECT_TRUE(playerEvents.empty());
  // With one more place the same tap goes through.
  store->Goods()[1]->Count = 70;
  EXPECT_TRUE(item->ExecuteGetWorkBack(got));
  // 70 + 30 reaches the limit exactly, which is still allowed, and the full wood does not keep the
  // 5 mat out.
  EXPECT_EQ(Stock(store, "wood"), 100);
  EXPECT_EQ(Stock(store, "mat"), 5);
}

TEST_F(AssetMonoGather, AnEmptiedRebornStoneCostsAgainYieldsNothingAndGoesWhenWorkedOut) {
  auto item = AddItem("stone_boulder", 900000001, Dot(5, 5));
  Start();
  GatherToTheEnd(*item, false);
  std::vector<SingleReward> got;
  ASSERT_TRUE(item->ExecuteGetWorkBack(got));
  ASSERT_EQ(item->State, BuildingState::Idle);
  // Both amounts are noted after the first collection, so what follows measures the second
  // gathering alone.
  const int stone = Stock(store, "stone");
  const int points = ActionPoints();
  GatherToTheEnd(*item, false);
  EXPECT_EQ(ActionPoints(), points - 2) << "the cost is paid again";
  EXPECT_EQ(item->State, BuildingState::FilishSth);
  EXPECT_FALSE(item->ContainAccumulation());
  // Collecting nothing still succeeds and brings the item back to Idle, so a true result does not
  // mean that goods arrived.
  EXPECT_TRUE(item->ExecuteGetWorkBack(got));
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(Stock(store, "stone"), stone);
  EXPECT_EQ(item->State, BuildingState::Idle) << "still there, still empty";
  // Rounds never bring the stock back.
  Rounds(3);
  EXPECT_FALSE(item->ContainAsset());
  GatherToTheEnd(*item, true);
  EXPECT_TRUE(item->ExecuteGetWorkBack(got));
  // The item was empty both times; only the way of gathering differs from the round before, where
  // it stayed.
  EXPECT_TRUE(item->IsGarbage) << "the deep way removes it";
}

TEST_F(AssetMonoGather, AComputerTribesItemCountsNoPlayerEvents) {
  auto theirs = AddTotem(2, "Party1", 20, 29, 20, 29);
  // The other tribe gets a warehouse inside its own area, so the collection has somewhere to put
  // the 12 stone and can succeed.
  AddWarehouse(200000002, Dot(21, 21), {});
  auto item = AddItem("stone_rock", 900000002, Dot(25, 25));
  Start();
  item->heroOnlyId = "nullHero";
  GatherToTheEnd(*item, true);
  std::vector<SingleReward> got;
  EXPECT_TRUE(item->ExecuteGetWorkBack(got));
  // The list is not cleared in this test, so it covers the start of the gathering as well as the
  // collection.
  EXPECT_TRUE(playerEvents.empty()) << ::testing::PrintToString(playerEvents);
  EXPECT_TRUE(buildLines.empty());
  EXPECT_TRUE(item->IsGarbage);
}

TEST_F(AssetMonoGather, AGatheredItemSavedAndLoadedStillHoldsOneListUntilCollected) {
  auto item = AddItem("tree_oak", 900000001, Dot(5, 5));
  Start();
  GatherToTheEnd(*item, true);
  // A clone of the whole game data takes the place of a save and a load. It becomes the current
  // data and Start runs again, so later lookups go to the copy.
  auto loaded = Util::CloneObject(GameManager::pdata);
  ASSERT_TRUE(loaded);
  GameManager::pdata = loaded;
  Start();
  auto back = GameManager::GetItemData<AssetMonoData>(900000001);
  ASSERT_TRUE(back);
  // Different pointers show that the checks below read the loaded item and not the one gathered
  // before.
  ASSERT_NE(back.get(), item.get());
  // Loading has to restore the sharing and not just the contents, or the goods would come back as
  // two separate lists.
  EXPECT_TRUE(OneList(*back));
  EXPECT_EQ(back->AssetNow().View(), (std::vector<SingleReward>{{"wood", 30, 0}, {"mat", 5, 0}}));
  EXPECT_TRUE(back->tempDeep);
  std::vector<SingleReward> got;
  ASSERT_TRUE(back->ExecuteGetWorkBack(got));
  // Both fields are read directly, so this shows that collecting emptied the stock as well as the
  // waiting goods.
  EXPECT_TRUE(back->_assetNow.empty());
  EXPECT_TRUE(back->_accumulationAssets.empty());
}

TEST_F(AssetMonoGather, AnUntouchedItemCopiesItsRowsStockOnFirstRead) {
  auto item = AddItem("stone_boulder", 900000001, Dot(5, 5));
  // Null means the stock has never been read, which is different from empty, meaning it was taken.
  // Treating an emptied item as null would give it the row's goods again.
  EXPECT_TRUE(item->_assetNow.IsNull());
  EXPECT_TRUE(item->ContainAsset());
  EXPECT_EQ(item->AssetNow().View(), (std::vector<SingleReward>{{"stone", 20, 0}, {"wood", 4, 0}}));
  // The item's count is set to 1 while the row must still say 20; with a shared list, gathering
  // one boulder would change the stock of its whole kind.
  item->AssetNow().Items()[0].count = 1;
  EXPECT_EQ(item->MaxAsset()[0].count, 20) << "the row's stock is not the item's";
  EXPECT_FALSE(item->ContainAccumulation());
  // The two lists become one only when a gathering ends, so an untouched item must not report them
  // as shared.
  EXPECT_FALSE(OneList(*item));
}

TEST_F(AssetMonoGather, AnItemWithoutItsRowIsLoggedAndHoldsNothing) {
  auto item = AddItem("tree_ghost", 900000001, Dot(5, 5));
  EXPECT_FALSE(item->Config());
  // The logged message ends with the item's prefab name, which tells a reader of the log which row
  // is absent.
  EXPECT_TRUE(AnyErrorContains("goods配置文件出错tree_ghost"));
  // Without a row the getters answer with empty or false, so callers can ask about stock, needs
  // and regrowth without checking the row first.
  EXPECT_FALSE(item->ContainAsset());
  EXPECT_TRUE(item->GraspNeed().empty());
  EXPECT_FALSE(item->IsRecycle());
}

}  // namespace
