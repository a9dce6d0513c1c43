// The needs board: a round's first posting of a goods wins, locks are subtracted from needs,
// the pseudo ids "people" and "active" never reach it, locks are released newest first, the
// round empties the needs but keeps the locks, and the locks go to "_aiLogic" and back.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "core/rules/DramaConfig.h"
#include "flow/drama/NewGame.h"
#include "tests/tribes/ai/AiWorld.h"

namespace {

// Adds nothing to AiWorld, whose SetUp and TearDown reset the static board, so no need or lock
// leaks from one test into the next.
class AiBoard : public aiworld::AiWorld {};

TEST_F(AiBoard, TheFirstPostingOfAGoodsInARoundWins) {
  AiDataCenter::SendNeed(SingleReward("food", 10), 2);
  // The second amount is neither added nor preferred for being larger: the board reads 10, not 40
  // or 30.
  AiDataCenter::SendNeed(SingleReward("food", 30), 2);
  EXPECT_EQ(AiDataCenter::GetNeeds(2), (std::vector<SingleReward>{{"food", 10, 0}}));
}

// 50 - 20 reads 30. 50 - 80 would be -30 but reads 0, and the entry stays in the list instead of
// vanishing. The wood has no lock and keeps its 5.
TEST_F(AiBoard, ALockIsSubtractedFromItsNeedDownToZero) {
  struct Case {
    const char* what;
    int lock;
    int reads;
  } cases[] = {{"lock 20 of 50", 20, 30}, {"lock 80 of 50", 80, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Needed in each pass: the first posting wins and locks persist, so the lock of 20 would
    // otherwise still hold in the second case.
    AiDataCenter::Reset();
    AiDataCenter::SendNeed({{"food", 50, 0}, {"wood", 5, 0}}, 2);
    AiDataCenter::SendNeedLock(SingleReward("food", c.lock), 2);
    EXPECT_EQ(AiDataCenter::GetNeeds(2), (std::vector<SingleReward>{{"food", c.reads, 0}, {"wood", 5, 0}}));
  }
}

TEST_F(AiBoard, PeopleAndActiveAreDroppedButTimeIsKept) {
  AiDataCenter::SendNeed({{"people", 3, 0}, {"active", 4, 0}, {"time", 2, 0}, {"coin", 1, 0}}, 2);
  EXPECT_EQ(AiDataCenter::GetNeeds(2), (std::vector<SingleReward>{{"time", 2, 0}, {"coin", 1, 0}}));
}

// Locks are matched by goods id alone: releasing 1 food removes the whole lock of 7. Had the claim
// of 99 been stored as a second entry, a food lock would be left over in the final list.
TEST_F(AiBoard, UnlockDropsOnlyTheLockOfThatGoodsWhateverTheCount) {
  AiDataCenter::SendNeedLock({{"wood", 5, 0}, {"food", 7, 0}, {"coin", 9, 0}}, 2);
  AiDataCenter::SendNeedLock(SingleReward("food", 99), 2);  // already claimed: kept as it was
  AiDataCenter::UnlockNeed(SingleReward("food", 1), 2);
  AiDataCenter::UnlockNeed(SingleReward("stone", 1), 2);  // no such lock
  AiDataCenter::UnlockNeed(SingleReward("wood", 1), 3);   // a totem without locks
  EXPECT_EQ(*AiDataCenter::NeedLock().Find(2), (std::vector<SingleReward>{{"wood", 5, 0}, {"coin", 9, 0}}));
}

TEST_F(AiBoard, TheRoundEmptiesTheNeedsAndKeepsTheLocks) {
  AiDataCenter::SendNeed(SingleReward("food", 50), 2);
  AiDataCenter::SendNeedLock(SingleReward("food", 20), 2);
  AiDataCenter::PassOneRound();
  EXPECT_TRUE(AiDataCenter::GetNeeds(2).empty());
  // The need has to be posted again after the round. It then reads 50 - 20 = 30, which shows that
  // the lock outlived the round.
  AiDataCenter::SendNeed(SingleReward("food", 50), 2);
  EXPECT_EQ(NeedOf(2, "food"), 30);
}

// Totem 2 is locked before totem 1, so the expected order {2, 1} is that of insertion; a board
// sorted by id would give {1, 2}.
TEST_F(AiBoard, LocksGoToTheSideFileAndComeBackInOrder) {
  AiDataCenter::SendNeedLock({{"wood", 5, 0}, {"food", 7, 0}}, 2);
  AiDataCenter::SendNeedLock(SingleReward("stone", 3), 1);
  AiDataCenter::SaveToLocal();
  ASSERT_TRUE(std::filesystem::exists(SideFile("kiva_1_aiLogic")));
  // Empties the board in memory, so that whatever is found after the load came from the file.
  AiDataCenter::Reset();
  AiDataCenter::LoadFromLocal();
  std::vector<int> order;
  AiDataCenter::NeedLock().ForEach([&](int mid, const std::vector<SingleReward>&) { order.push_back(mid); });
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  EXPECT_EQ(*AiDataCenter::NeedLock().Find(2), (std::vector<SingleReward>{{"wood", 5, 0}, {"food", 7, 0}}));
}

TEST_F(AiBoard, NoLocksSaveAnEmptyListAndLoadAnEmptyBoard) {
  AiDataCenter::SaveToLocal();
  std::shared_ptr<AiData> data;
  ASSERT_TRUE(Util::Load("kiva_1_aiLogic", data));
  ASSERT_FALSE(data->lists.IsNull());
  EXPECT_TRUE(data->lists.empty());
  // Puts a lock on the board that the file does not have: loading must replace the board's
  // contents, not merge into them.
  AiDataCenter::SendNeedLock(SingleReward("food", 1), 2);
  AiDataCenter::LoadFromLocal();
  EXPECT_TRUE(AiDataCenter::NeedLock().empty());
}

TEST_F(AiBoard, AMissingOrUnreadableFileLeavesTheBoardEmpty) {
  AiDataCenter::SendNeedLock(SingleReward("food", 1), 2);
  AiDataCenter::LoadFromLocal();  // no file yet
  EXPECT_TRUE(AiDataCenter::NeedLock().empty());
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load below.
  std::ofstream(SideFile("kiva_1_aiLogic"), std::ios::binary) << "not a record";
  // The first load emptied the board, so it needs a lock again; without one the last emptiness
  // check would prove nothing.
  AiDataCenter::SendNeedLock(SingleReward("food", 1), 2);
  AiDataCenter::LoadFromLocal();
  EXPECT_TRUE(AiDataCenter::NeedLock().empty());
  EXPECT_TRUE(AnyErrorContains("need locks were not read"));
}

TEST_F(AiBoard, CollectingAProductReleasesItsLock) {
  auto field = AddBuilding<ProductionBuildingData>("fieldA", 300000002, Dot(24, 4));
  Start();
  AiDataCenter::SendNeed(SingleReward("wheat", 40), 2);
  // The same function is called twice. This call leaves the recipe's 5 wheat locked, so 40 reads
  // 35; the call after the state change collects, and the lock is released through the
  // ProductionHooks::unlockNeed hook that AiWorld::SetUp installs.
  EnemyAiBuildingFunction::AiProductionBuilding(field);
  ASSERT_EQ(NeedOf(2, "wheat"), 35);  // the wheat recipe's 5 are claimed
  field->State = BuildingState::FilishSth;
  EnemyAiBuildingFunction::AiProductionBuilding(field);
  EXPECT_EQ(NeedOf(2, "wheat"), 40);
  // Totem 2 keeps its entry with an empty list, so Find still returns something to dereference
  // here.
  EXPECT_EQ(AiDataCenter::NeedLock().Find(2)->size(), 0u);
}

}  // namespace

namespace {

// A new game in a slot where a game with locks was played: its first save holds none.
TEST(AiBoardNewGame, TheNewGamesFirstSaveHoldsNoLocks) {
  // The process id in the folder name keeps test processes running at the same time out of each
  // other's files. This test has no fixture, so it sets the resources, the paths and the saved
  // classes itself.
  const auto data = std::filesystem::temp_directory_path() / ("kiva-ai-newgame-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  KivaConfigReader::ConfigReader::Reset();
  engine::Paths::SetPersistentDataPath(data);
  tribes::RegisterSavedClasses();
  tribes::UseRecordClasses();
  // One hook clears the board for a new game, the other writes the locks along with a save. Both
  // must be set before Begin, whose first save is what the test reads.
  NewGame::ClearAiBoardHook = &AiDataCenter::Reset;
  Util::SaveAiSideFileHook = &AiDataCenter::SaveToLocal;
  // This lock plays the part of the earlier game's leftovers and must be gone from both the side
  // file and the board.
  AiDataCenter::SendNeedLock(SingleReward("wheat", 24), 2);

  auto state = NewGame::Prepare("drama001", 3);
  ASSERT_NE(state, nullptr);
  const auto row = KivaConfigReader::DramaConfig::Find("drama001");
  ASSERT_NE(row, nullptr);
  NewGame::Begin(state, *row, 3, "青石");
  std::shared_ptr<AiData> saved;
  ASSERT_TRUE(Util::Load("kiva_3_aiLogic", saved));
  EXPECT_TRUE(saved->lists.empty());
  EXPECT_TRUE(AiDataCenter::NeedLock().empty());

  // The hooks are static and would stay set for later tests in the same process.
  NewGame::ClearAiBoardHook = nullptr;
  Util::SaveAiSideFileHook = nullptr;
  GameManager::Reset();
  std::filesystem::remove_all(data);
}

}  // namespace
