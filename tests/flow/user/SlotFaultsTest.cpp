// Slots under faults: a slot file without its summary, a summary without its file, a user file
// that cannot be read, a copied save, a new game whose first save fails, and the temporary
// files of cut-short writes.
#include "tests/flow/start/FlowFixture.h"

#include "engine/serial/AtomicFile.h"
#include "engine/ui/Image.h"
#include "flow/user/SaveSlots.h"
#include "map/MapHooks.h"

using namespace flowtest;

namespace {

// Spoils the save data, or the writing of it, and then checks both what the start screen shows and
// what is left on disk. Slot files hold the games and the user file holds their summaries, so the
// tests remove or break one side and look at what the other still gives. For a loaded game,
// RoundSave plays a round of the map: it saves under the name held in GameManager::pdata and then
// stamps the summary, so that name decides which slot is written.
class SlotFaults : public FlowTest {
 protected:
  // The write fault is set outside the fixture object and would outlast it. Clearing it here also
  // covers a test that stopped early at a failed ASSERT, so later tests can write again.
  void TearDown() override {
    engine::serial::SetWriteFaultForTesting(nullptr);
    FlowTest::TearDown();
  }
  static std::string SlotTime(int k) { return TextOf("savesList/s" + std::to_string(k) + "/timeTxt"); }
  static std::string SlotPicture(int k) {
    auto* img = Part<engine::Image>("savesList/s" + std::to_string(k) + "/img");
    return img ? img->sprite : "<none>";
  }
  // What the round does once the map has the game: the slot save, then the summary's stamp.
  static void RoundSave(GameTime date) {
    // The date goes into the running game before the save, so the slot file and its summary carry
    // the same one.
    GameManager::pdata->gameTime = date;
    std::string why;
    // ASSERT_TRUE leaves only this function: a failed save skips the summary's stamp, but the
    // calling test runs on.
    ASSERT_TRUE(Util::Save(std::string(GameManager::pdata->SaveFileName), &why)) << why;
    MapHooks::updateSaveInfo(std::string(GameManager::pdata->SaveFileName), date);
  }
  // Every later write fails part-way, as on a full or read-only disk.
  static void FailWrites() {
    // Refuses whatever size it is handed and stays in force until the hook is set back to nullptr.
    engine::serial::SetWriteFaultForTesting([](std::size_t) { return false; });
  }
};

TEST_F(SlotFaults, AFileWithoutSummaryShowsTheEmptySummaryLoadsAndHasItsSummaryBackAfterARound) {
  SaveGame(3, "青石", "drama001", GameTime(1, 4, 2, 7), false);
  Launch();
  GoToSlots();
  // The same form as for an unknown scenario, "错误" with the id and the tribe in brackets, here
  // with both of them empty. The date is likewise all zeros.
  EXPECT_EQ(SlotName(3), "错误()");
  EXPECT_EQ(SlotTime(3), "(0年0月0日)");
  PressPath("savesList/s3");
  EXPECT_EQ(TextOf("map/dramaName"), "错误()");
  EXPECT_TRUE(Active("map/deleteSaveBtn"));
  PressPath("map/sureBtn");
  ASSERT_TRUE(WaitForMap());
  ASSERT_TRUE(gameAtMapStart);
  EXPECT_EQ(std::string(gameAtMapStart->PlayerCustomName), "青石");
  EXPECT_EQ(std::string(gameAtMapStart->SaveFileName), "kiva_3");

  RoundSave(GameTime(1, 4, 3, 7));
  // No earlier summary exists to be updated, so the stamp has to fill in slot, tribe and scenario
  // as well as the new date.
  auto info = UserFileOnDisk()->GetSaveInfo(3);
  EXPECT_EQ(info->SaveIndex, 3);
  EXPECT_EQ(std::string(info->SaveName), "kiva_3");
  EXPECT_EQ(std::string(info->UserName), "青石");
  EXPECT_EQ(std::string(info->DramaId), "drama001");
  EXPECT_EQ(std::string(info->PlayerPartyId), "Player");
  EXPECT_EQ(info->Time.ToString(), "(1年4月3日)");

  Launch();
  GoToSlots();
  EXPECT_EQ(SlotName(3), "第一章：河谷争雄(青石)");
  EXPECT_EQ(SlotTime(3), "(1年4月3日)");
}

TEST_F(SlotFaults, ASummaryWithoutFileIsAnEmptySlotAndGoesAtTheNextWrite) {
  // A new game that died before its first save left this behind.
  SaveGame(2, "半途", "drama001", GameTime(1, 3, 1, 7), true);
  std::filesystem::remove(DataFile("kiva_2"));
  Launch();
  // The launch has read the user file but not written it, so the stale summary is still on disk.
  // It goes only with the write that follows.
  EXPECT_TRUE(UserFileOnDisk()->HasSaveInfo(2)) << "reading changes nothing";
  GoToSlots();  // the consent ticked here is the next write of the user file
  EXPECT_EQ(SlotName(2), "");
  EXPECT_EQ(SlotTime(2), "");
  EXPECT_EQ(SlotPicture(2), "Art/ui/null");
  EXPECT_FALSE(UserFileOnDisk()->HasSaveInfo(2));
  EXPECT_TRUE(UserFileOnDisk()->UserPrivateSwitch) << "the write itself went through";
  PressPath("savesList/s2");
  EXPECT_TRUE(Active("secondPanel/dramaList")) << "it leads to a new game like any empty slot";
}

TEST_F(SlotFaults, AnUnreadableUserFileHasItsSummariesRebuiltFromTheSlotFiles) {
  SaveGame(1, "甲", "drama001", GameTime(1, 5, 1, 7), false);
  SaveGame(2, "乙", "freshmandrama", GameTime(2, 6, 3, 7), false);
  WriteDataFile("kiva_4", "not a saved game");
  WriteDataFile("kiva_user", "\x01\x02 torn user file");
  Launch();
  GoToSlots();
  EXPECT_EQ(SlotName(1), "第一章：河谷争雄(甲)");
  EXPECT_EQ(SlotTime(1), "(1年5月1日)");
  EXPECT_EQ(SlotPicture(1), "Art/enemyPic/Player");
  EXPECT_EQ(SlotName(2), "新手教程：部落的黎明(乙)");
  EXPECT_EQ(SlotTime(2), "(2年6月3日)");
  EXPECT_EQ(SlotName(3), "");
  EXPECT_EQ(SlotName(4), "存档已损坏");
  EXPECT_EQ(ReadFile(DataFile("kiva_user_damaged")), "\x01\x02 torn user file") << "the old file is kept aside";
  auto disk = UserFileOnDisk();
  ASSERT_TRUE(disk);
  // Slots 1 and 2 are the two. Slot 3 has no file and slot 4 cannot be read, so neither gets a
  // summary.
  EXPECT_EQ(disk->SaveInfos().Count(), 2);
  EXPECT_EQ(std::string(disk->GetSaveInfo(2)->SaveName), "kiva_2");
  EXPECT_EQ(std::string(disk->GetSaveInfo(2)->DramaId), "freshmandrama");
  EXPECT_FALSE(disk->HasSaveInfo(4));
}

struct Copied {
  const char* name;
  const char* inside;  // the save name the copied file holds
};

class CopiedSave : public SlotFaults, public ::testing::WithParamInterface<Copied> {};

TEST_P(CopiedSave, LoadsIntoItsOwnSlotAndTheRoundsSaveStaysThere) {
  SaveGame(2, "乙", "drama001", GameTime(1, 3, 1, 7), true);
  // The whole content is kept, so a write to slot 2 that changes anything in it shows up below.
  const std::string slot2Before = ReadFile(DataFile("kiva_2"));
  {
    auto game = std::make_shared<PlayerData>();
    game->SaveFileName = GetParam().inside;
    game->CurrentDramaId = "drama001";
    game->PlayerTribeId = "Player";
    game->PlayerCustomName = "抄";
    game->gameTime = GameTime(1, 3, 1, 7);
    // Stored as "kiva_1" while the record inside names another file, which is what copying a save
    // by hand leaves behind.
    ASSERT_TRUE(Util::Save("kiva_1", game));
    ASSERT_TRUE(UserManager::WriteNewSasveInfo(1, game->gameTime, "抄", "kiva_1", "Player", "drama001"));
  }
  Launch();
  GoToSlots();
  PressPath("savesList/s1");
  PressPath("map/sureBtn");
  ASSERT_TRUE(WaitForMap());
  // The round saves by this field. Had it kept "kiva_2" or "kiva_user" from the copied record, the
  // next line would write over the other slot or the user file.
  EXPECT_EQ(std::string(GameManager::pdata->SaveFileName), "kiva_1");
  RoundSave(GameTime(1, 3, 2, 7));

  EXPECT_EQ(ReadFile(DataFile("kiva_2")), slot2Before) << "the other slot is untouched";
  auto slot1 = SaveSlots::ReadGame("kiva_1");
  ASSERT_TRUE(slot1);
  EXPECT_EQ(slot1->gameTime.week, 2);
  auto disk = UserFileOnDisk();
  ASSERT_TRUE(disk) << "the user file is still the user file";
  // Only slot 1's summary moves on to the round's date, from 1 to 2. Slot 2's stays at 1.
  EXPECT_EQ(disk->GetSaveInfo(1)->Time.week, 2);
  EXPECT_EQ(disk->GetSaveInfo(2)->Time.week, 1);
}

INSTANTIATE_TEST_SUITE_P(Slots, CopiedSave,
                         ::testing::Values(Copied{"anotherSlot", "kiva_2"}, Copied{"theUserFile", "kiva_user"}),
                         [](const ::testing::TestParamInfo<Copied>& i) { return std::string(i.param.name); });

TEST_F(SlotFaults, ANewGameWhoseFirstSaveFailsSaysSoAndStaysOnTheStartScreen) {
  Launch();
  GoToSlots();
  ChooseDrama(1, "新手教程：部落的黎明");
  ASSERT_TRUE(Active("secondPanel/loginPage"));
  Type("青石");
  // Set only now, because GoToSlots has to write the consent first. The writes that fail are then
  // those of the new game.
  FailWrites();
  Press("开始");
  // Time enough for a map start that should not happen to show itself.
  Seconds(2);
  EXPECT_EQ(engine::World::ActiveScene(), "start");
  EXPECT_EQ(mapStarts, 0);
  EXPECT_TRUE(Shows("存档失败"));
  // Matched in part, since the reason that follows depends on how the write failed.
  EXPECT_TRUE(ShowsPart("新的游戏没能保存，请稍后再试。\n原因："));
  EXPECT_FALSE(Shows("存档已保存"));
  EXPECT_FALSE(HasDataFile("kiva_1"));
  EXPECT_FALSE(UserManager::User->HasSaveInfo(1));
  EXPECT_FALSE(GameManager::pdata) << "the unsaved game is not the running one";

  // Once the disk takes writes again the same slot starts a game.
  engine::serial::SetWriteFaultForTesting(nullptr);
  // Launches anew, so the slot is judged by what the failed attempt left on disk.
  Launch();
  GoToSlots();
  EXPECT_EQ(SlotName(1), "");
  ChooseDrama(1, "新手教程：部落的黎明");
  Type("青石");
  Press("开始");
  ASSERT_TRUE(WaitForMap());
  EXPECT_TRUE(HasDataFile("kiva_1"));
  EXPECT_TRUE(UserFileOnDisk()->HasSaveInfo(1));
}

TEST_F(SlotFaults, LeftoverTemporaryFilesOfCutShortWritesGoAndNothingElse) {
  SaveGame(1, "甲", "drama001", GameTime(1, 3, 1, 7), true);
  // The full pattern is a save name, ".kiva.tmp", and two numbers joined by a dash.
  const std::vector<std::string> leftovers = {"kiva_1.kiva.tmp4242-0", "kiva_user.kiva.tmp17-3",
                                              "kiva_1_aiLogic.kiva.tmp9-12"};
  // Real saves and near misses: "notes.tmp" lacks ".kiva", "kiva_2.kiva.tmp" has no numbers, and
  // "kiva.tmp1" has neither a save name before ".kiva" nor a second number.
  const std::vector<std::string> kept = {"kiva_1.kiva", "kiva_user.kiva", "notes.tmp", "kiva_2.kiva.tmp", "kiva.tmp1"};
  for (const auto& n : leftovers) std::ofstream(dataDir / n) << "half a save";
  // Files already there are not written over: kiva_1.kiva is a real save and has to be readable at
  // the end.
  for (const auto& n : kept)
    if (!std::filesystem::exists(dataDir / n)) std::ofstream(dataDir / n) << "the player's";
  // The name fits the pattern, so only its being a directory keeps it. It must not be counted
  // among the 3 either.
  std::filesystem::create_directories(dataDir / "folder.kiva.tmp1-1");
  EXPECT_EQ(Util::RemoveLeftoverTempFiles(), 3);
  for (const auto& n : leftovers) EXPECT_FALSE(std::filesystem::exists(dataDir / n)) << n;
  for (const auto& n : kept) EXPECT_TRUE(std::filesystem::exists(dataDir / n)) << n;
  EXPECT_TRUE(std::filesystem::is_directory(dataDir / "folder.kiva.tmp1-1")) << "only files are ours to remove";
  EXPECT_TRUE(SaveSlots::ReadGame("kiva_1"));
  // A second pass finds nothing more to remove, though the folder and the near misses are still
  // there.
  EXPECT_EQ(Util::RemoveLeftoverTempFiles(), 0);
}

}  // namespace
