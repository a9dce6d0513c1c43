// What the slot box makes of a slot on disk, and what a deletion removes.
#include "tests/flow/start/FlowFixture.h"

#include "flow/user/SaveSlots.h"

using namespace flowtest;

namespace {

// Checks how slot files are judged, read and deleted by calling SaveSlots directly, with no screen
// open. A slot has two sources, its own file "kiva_N" and a summary in the user file, and the
// table of cases combines them to show which one decides what. The remaining tests cover the name
// a loaded game saves back to, the reason given for a failed read, and the side files that go with
// a slot.
class SaveSlotsTest : public FlowTest {
 protected:
  void SaveGame(int slot) {
    auto game = std::make_shared<PlayerData>();
    game->SaveFileName = SaveSlots::SaveName(slot);
    game->PlayerCustomName = "部落";
    ASSERT_TRUE(Util::Save(SaveSlots::SaveName(slot), game));
  }
  static void Summary(int slot) {
    UserManager::WriteNewSasveInfo(slot, GameTime(1, 3, 1, 7), "部落", SaveSlots::SaveName(slot), "Player", "drama001");
  }
};

struct SlotCase {
  const char* name;
  bool file;
  // Counts only when file is true: it chooses between a real save and bytes that cannot be
  // decoded.
  bool readable;
  bool summary;
  bool used;
  bool damaged;
  SlotState::Problem problem;
};

class SlotInspection : public SaveSlotsTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotInspection, UsedByItsFileAloneAndDamagedOnlyWhenTheFileCannotBeRead) {
  const SlotCase& c = GetParam();
  UserManager::Active();
  if (c.summary) {
    SaveGame(2);  // a summary is only written beside its file
    Summary(2);
    // Leaves the summary standing alone. This has to come before the next block, which puts back a
    // good or a broken file where the case wants one.
    std::filesystem::remove(DataFile("kiva_2"));
  }
  if (c.file) {
    if (c.readable) {
      SaveGame(2);
    } else {
      WriteDataFile("kiva_2", "\x01\x02 broken");
    }
  }
  // Guards the setup: if removing the file had also dropped the summary, the case would test
  // another combination than its name says.
  ASSERT_EQ(UserManager::User->HasSaveInfo(2), c.summary);
  const SlotState s = SaveSlots::Inspect(2, "kiva_2");
  EXPECT_EQ(s.used, c.used);
  EXPECT_EQ(s.damaged(), c.damaged);
  EXPECT_EQ(s.problem, c.problem);
  ASSERT_TRUE(s.info);
  // The info is there in each case, even for an empty slot, but has index 0 when no summary backs
  // it: "unreadableFileAlone" gives index 0 together with the name "kiva_2".
  EXPECT_EQ(s.info->SaveIndex, c.summary ? 2 : 0);
  EXPECT_EQ(std::string(s.info->SaveName), "kiva_2") << "a load reads the slot's own file";
  // The other slots know nothing of it.
  EXPECT_FALSE(SaveSlots::Inspect(1, "kiva_1").used);
}

// The file outranks the summary. A summary alone leaves the slot unused, and a broken file without
// a summary is reported as Unreadable, not as NoSummary.
INSTANTIATE_TEST_SUITE_P(
    Slots, SlotInspection,
    ::testing::Values(SlotCase{"empty", false, false, false, false, false, SlotState::Problem::None},
                      SlotCase{"savedGame", true, true, true, true, false, SlotState::Problem::None},
                      SlotCase{"fileWithoutSummary", true, true, false, true, false, SlotState::Problem::NoSummary},
                      SlotCase{"summaryWithoutFile", false, false, true, false, false, SlotState::Problem::None},
                      SlotCase{"unreadableFile", true, false, true, true, true, SlotState::Problem::Unreadable},
                      SlotCase{"unreadableFileAlone", true, false, false, true, true, SlotState::Problem::Unreadable}),
    [](const ::testing::TestParamInfo<SlotCase>& i) { return std::string(i.param.name); });

TEST_F(SaveSlotsTest, AGameReadFromASlotSavesBackToThatSlotWhateverItsFileSays) {
  // Copies of other slots' files, a file naming the user file, one naming a path, one naming nothing.
  for (const char* inside : {"kiva_2", "kiva_user", "../kiva_1", "", "kiva_3"}) {
    SCOPED_TRACE(inside);
    auto game = std::make_shared<PlayerData>();
    // The empty entry leaves the field as a new PlayerData has it, which covers a file that names
    // no slot.
    if (*inside) game->SaveFileName = inside;
    game->PlayerCustomName = "抄来的";
    ASSERT_TRUE(Util::Save("kiva_3", game));
    auto read = SaveSlots::ReadGame("kiva_3");
    ASSERT_TRUE(read);
    // The name comes from the slot that was asked for, not from the record: a file holding
    // "kiva_2" but read as "kiva_3" must save back to "kiva_3".
    EXPECT_EQ(std::string(read->SaveFileName), "kiva_3");
  }
}

TEST_F(SaveSlotsTest, ReadingAGameGivesTheRecordOrNoneWithTheReason) {
  SaveGame(3);
  auto game = SaveSlots::ReadGame("kiva_3");
  ASSERT_TRUE(game);
  EXPECT_EQ(std::string(game->PlayerCustomName), "部落");
  WriteDataFile("kiva_4", "garbage");
  std::string why;
  EXPECT_FALSE(SaveSlots::ReadGame("kiva_4", &why));
  EXPECT_NE(why.find("kiva_4"), std::string::npos) << why;
  EXPECT_FALSE(SaveSlots::ReadGame("../kiva_3", &why)) << "names from the user file stay plain";
  EXPECT_FALSE(SaveSlots::Exists("../kiva_3"));
}

TEST_F(SaveSlotsTest, DeletingASlotRemovesItsThreeFilesAndNoOtherSlots) {
  SaveGame(1);
  SaveGame(2);
  for (const char* side : {"kiva_1_aiLogic", "kiva_1_aiRecord", "kiva_2_aiLogic", "kiva_2_aiRecord"})
    WriteDataFile(side, "side");
  SaveSlots::DeleteFiles(1);
  EXPECT_FALSE(HasDataFile("kiva_1"));
  EXPECT_FALSE(HasDataFile("kiva_1_aiLogic"));
  EXPECT_FALSE(HasDataFile("kiva_1_aiRecord"));
  EXPECT_TRUE(HasDataFile("kiva_2"));
  EXPECT_TRUE(HasDataFile("kiva_2_aiLogic"));
  EXPECT_TRUE(HasDataFile("kiva_2_aiRecord"));
  // Missing side files are no obstacle.
  std::filesystem::remove(DataFile("kiva_2_aiRecord"));
  // Slot 2 now lacks its aiRecord file. The other two must still go, and the missing one must not
  // be logged as a failed deletion.
  SaveSlots::DeleteFiles(2);
  EXPECT_FALSE(HasDataFile("kiva_2"));
  EXPECT_FALSE(HasDataFile("kiva_2_aiLogic"));
  EXPECT_FALSE(Logged("could not delete"));
}

}  // namespace
