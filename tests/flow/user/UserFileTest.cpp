// The user file: defaults, what every change writes, the slot summaries, and a file that cannot
// be read.
#include "tests/flow/start/FlowFixture.h"

#include <initializer_list>

#include "map/MapHooks.h"

using namespace flowtest;

namespace {

// Checks the user record through UserManager: Active() loads it, the manager's calls change it and
// write it, and the tests compare memory with the file. A second Active() stands for the next
// start of the game, so what it yields comes from disk. ExpectWritten compares whole serialized
// records, SlotFiles creates the files that summaries need to be kept, and Summaries turns the
// list into strings in list order. Edits made straight on the record skip the write and reach the
// disk with a later save.
class UserFileTest : public FlowTest {
 protected:
  // Every change is on disk at once: what is loaded back equals what is in memory.
  void ExpectWritten() {
    auto disk = UserFileOnDisk();
    // An ASSERT in a helper leaves the helper only; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(disk);
    std::vector<std::uint8_t> a, b;
    // Comparing serialized bytes covers the saved fields and the order of both lists without
    // naming them here.
    ASSERT_TRUE(engine::serial::Write(disk, a));
    ASSERT_TRUE(engine::serial::Write(UserManager::User, b));
    EXPECT_EQ(a, b);
  }
  // Slot files for the slots a test gives summaries: a summary without its file is dropped.
  void SlotFiles(std::initializer_list<int> slots) const {
    // The content is no real save; these tests need just the file's existence.
    for (int k : slots) WriteDataFile("kiva_" + std::to_string(k), "a game");
  }
  static std::vector<std::string> Summaries() {
    std::vector<std::string> out;
    for (const auto& s : UserManager::Current()._saveInfos)
      out.push_back(std::to_string(s->SaveIndex) + ":" + std::string(s->UserName) + ":" + std::string(s->SaveName) +
                    ":" + s->Time.ToString());
    return out;
  }
};

TEST_F(UserFileTest, WithoutAFileANewOneHasSoundOnAndEverythingElseOff) {
  UserManager::Active();
  const UserData& u = *UserManager::User;
  EXPECT_TRUE(u.bgmSwitch);
  EXPECT_TRUE(u.efmSwitch);
  EXPECT_FALSE(u.dailyHelpBtnSwith || u.battleLogPanelSwitch || u.totemLineAlwaysLight || u.UserPrivateSwitch);
  EXPECT_EQ(std::string(u.addictionRandomSeedWhenInit), "");
  // Both lists start as null, not as empty lists, so code that reads the raw fields has to allow
  // for null.
  EXPECT_TRUE(u._dramaFinished.IsNull());
  EXPECT_TRUE(u._saveInfos.IsNull());
  EXPECT_FALSE(HasDataFile("kiva_user")) << "loading writes nothing";
  EXPECT_FALSE(Logged("存档不在")) << "a first start is no error";
}

TEST_F(UserFileTest, UnlockingAppendsEvenWhenFinishedAndIsWrittenAtOnce) {
  UserManager::Active();
  EXPECT_TRUE(UserManager::IsUnlockDrama("0")) << "no predecessor, even with an empty list";
  EXPECT_FALSE(UserManager::IsUnlockDrama("drama001"));
  UserManager::UnlockDrama("drama001");
  ExpectWritten();
  // Unlocking the same id again adds a second entry, hence the count of 2 below; lookups by id
  // have to cope with duplicates.
  UserManager::UnlockDrama("drama001");
  ExpectWritten();
  EXPECT_EQ(UserManager::User->DramaFinished().Count(), 2);
  EXPECT_TRUE(UserManager::IsFinishedDrama("drama001"));
  EXPECT_TRUE(UserManager::IsUnlockDrama("drama001"));
  EXPECT_FALSE(UserManager::IsFinishedDrama("drama002"));
  UserManager::Active();
  EXPECT_EQ(UserManager::User->DramaFinished().Count(), 2) << "read back at the next start";
}

TEST_F(UserFileTest, ANewGamesSummaryReplacesEveryOlderSummaryOfItsSlot) {
  SlotFiles({1, 2});
  UserManager::Active();
  // A file written before the rule could hold two summaries of slot 2; the first used to win.
  UserManager::WriteNewSasveInfo(2, GameTime(1, 3, 1, 7), "旧部落", "kiva_2", "Player", "drama001");
  // A copy, not the same pointer, so slot 2 has two separate records. By slot the list goes from
  // [2] to [2, 2], then [2, 2, 1], and the last write leaves [1, 2].
  auto stale = std::make_shared<SaveInfo>(*UserManager::User->SaveInfos()[0]);
  UserManager::User->SaveInfos().Add(stale);
  UserManager::WriteNewSasveInfo(1, GameTime(2, 3, 1, 7), "别人", "kiva_1", "Player", "drama002");
  UserManager::WriteNewSasveInfo(2, GameTime(1, 3, 1, 7), "新部落", "kiva_2", "Player", "freshmandrama");
  ExpectWritten();
  EXPECT_EQ(Summaries(), (std::vector<std::string>{"1:别人:kiva_1:(2年3月1日)", "2:新部落:kiva_2:(1年3月1日)"}));
  EXPECT_EQ(std::string(UserManager::User->GetSaveInfo(2)->DramaId), "freshmandrama");
}

TEST_F(UserFileTest, UpdatingStampsTheSlotsSummaryAndOnlyRewritesForAnUnknownName) {
  SlotFiles({3, 4});
  UserManager::Active();
  UserManager::WriteNewSasveInfo(3, GameTime(1, 3, 1, 7), "河谷", "kiva_3", "Player", "drama001");
  // The third number of a GameTime is the week, printed before 日: 1, 3, 2 becomes (1年3月2日).
  UserManager::UpdateSaveInfo("kiva_3", GameTime(1, 3, 2, 7));
  ExpectWritten();
  EXPECT_EQ(Summaries(), (std::vector<std::string>{"3:河谷:kiva_3:(1年3月2日)"}));
  // With the file gone, finding it again proves that the next call wrote it, although kiva_4 has
  // no summary to stamp.
  std::filesystem::remove(DataFile("kiva_user"));
  UserManager::UpdateSaveInfo("kiva_4", GameTime(9, 9, 9, 9));
  EXPECT_TRUE(HasDataFile("kiva_user")) << "the file is written all the same";
  EXPECT_EQ(Summaries(), (std::vector<std::string>{"3:河谷:kiva_3:(1年3月2日)"}));
}

TEST_F(UserFileTest, DeletingASlotsSummaryRemovesEveryCopyAndNothingElse) {
  SlotFiles({1, 2});
  UserManager::Active();
  UserManager::WriteNewSasveInfo(1, GameTime(1, 3, 1, 7), "一", "kiva_1", "Player", "drama001");
  UserManager::WriteNewSasveInfo(2, GameTime(1, 3, 1, 7), "二", "kiva_2", "Player", "drama001");
  // The slots in the list are now 1, 2, 1, so a delete that stopped at the first match would leave
  // the last one.
  UserManager::User->SaveInfos().Add(std::make_shared<SaveInfo>(*UserManager::User->GetSaveInfo(1)));
  UserManager::DeleteSaveInfo(1);
  ExpectWritten();
  EXPECT_EQ(Summaries(), (std::vector<std::string>{"2:二:kiva_2:(1年3月1日)"}));
  UserManager::DeleteSaveInfo(4);
  EXPECT_EQ(Summaries(), (std::vector<std::string>{"2:二:kiva_2:(1年3月1日)"}));
  // The lookup of a slot without summary hands out an empty one and keeps it out of the list.
  auto none = UserManager::User->GetSaveInfo(1);
  EXPECT_EQ(none->SaveIndex, 0);
  EXPECT_TRUE(none->SaveName.IsNull());
  EXPECT_EQ(UserManager::User->SaveInfos().Count(), 1);
}

TEST_F(UserFileTest, AnUnreadableFileIsKeptAsideAndANewOneTakesItsPlace) {
  const std::string garbage = "this is not a user file";
  WriteDataFile("kiva_user", garbage);
  UserManager::Active();
  EXPECT_FALSE(UserManager::User->UserPrivateSwitch);
  // Music being on tells a record with defaults from a merely zeroed one.
  EXPECT_TRUE(UserManager::User->bgmSwitch);
  // The bad file has been moved away and nothing written in its place; that waits for SaveUserFile
  // below.
  EXPECT_FALSE(HasDataFile("kiva_user"));
  ASSERT_TRUE(HasDataFile("kiva_user_damaged"));
  EXPECT_EQ(ReadFile(DataFile("kiva_user_damaged")), garbage);
  EXPECT_TRUE(Logged("kiva_user_damaged.kiva"));

  // Writing the new file leaves the kept one alone; a second bad file takes the next name.
  UserManager::User->UserPrivateSwitch = true;
  ASSERT_TRUE(UserManager::SaveUserFile());
  EXPECT_EQ(ReadFile(DataFile("kiva_user_damaged")), garbage);
  // This overwrites the good file just saved. The name kiva_user_damaged is taken by then, so the
  // second bad file gets the suffix _2.
  WriteDataFile("kiva_user", "second bad file");
  UserManager::Active();
  EXPECT_EQ(ReadFile(DataFile("kiva_user_damaged_2")), "second bad file");
  EXPECT_EQ(ReadFile(DataFile("kiva_user_damaged")), garbage);
}

TEST_F(UserFileTest, AFileWithAnotherRecordCountsAsUnreadable) {
  // The file is well formed but its root is a SaveInfo, so the refusal comes from the record's
  // type, not from broken bytes.
  ASSERT_TRUE(Util::Save("kiva_user", std::make_shared<SaveInfo>()));
  UserManager::Active();
  EXPECT_TRUE(HasDataFile("kiva_user_damaged"));
  EXPECT_TRUE(UserManager::User->bgmSwitch);
}

TEST_F(UserFileTest, ASummaryNamingAnotherFileIsReadAsItsSlotsOwn) {
  SlotFiles({1, 2, 3});
  UserManager::Active();
  UserManager::WriteNewSasveInfo(1, GameTime(1, 3, 1, 7), "一", "kiva_2", "Player", "drama001");
  UserManager::WriteNewSasveInfo(3, GameTime(1, 3, 1, 7), "三", "kiva_user", "Player", "drama001");
  // This reload corrects the names from the slot index: slot 1 with kiva_2 becomes kiva_1, slot 3
  // with kiva_user becomes kiva_3.
  UserManager::Active();
  EXPECT_EQ(std::string(UserManager::User->GetSaveInfo(1)->SaveName), "kiva_1");
  EXPECT_EQ(std::string(UserManager::User->GetSaveInfo(3)->SaveName), "kiva_3");
  // Summaries are matched by save name; had slot 1 kept kiva_2, this call would set its week to 4.
  UserManager::UpdateSaveInfo("kiva_2", GameTime(1, 3, 4, 7));
  EXPECT_EQ(UserManager::User->GetSaveInfo(1)->Time.week, 1) << "slot 2's save does not stamp slot 1";
  UserManager::UpdateSaveInfo("kiva_1", GameTime(1, 3, 2, 7));
  EXPECT_EQ(UserFileOnDisk()->GetSaveInfo(1)->Time.week, 2);
}

TEST_F(UserFileTest, TheSoundSwitchesAreTheUserFiles) {
  flow::SetUpFlow();
  UserManager::Active();
  // Nothing is saved or reloaded after this, so the switch must read the record in memory at each
  // call.
  UserManager::User->bgmSwitch = false;
  EXPECT_FALSE(SoundSwitches::Music());
  EXPECT_TRUE(SoundSwitches::Effects());
  UserManager::User->efmSwitch = false;
  EXPECT_FALSE(SoundSwitches::Effects());
}

TEST_F(UserFileTest, TheRoundsSaveStampsTheSlotSummaryThroughTheMapsHook) {
  flow::SetUpFlow();
  SlotFiles({1});
  UserManager::Active();
  UserManager::WriteNewSasveInfo(1, GameTime(1, 3, 1, 7), "河谷", "kiva_1", "Player", "drama001");
  // An unset hook ends the test here instead of being called on the next line.
  ASSERT_TRUE(MapHooks::updateSaveInfo);
  MapHooks::updateSaveInfo("kiva_1", GameTime(1, 3, 2, 7));
  EXPECT_EQ(UserFileOnDisk()->GetSaveInfo(1)->Time.week, 2);
}

}  // namespace
