// The box of the four slots and a saved game's detail: what each slot shows, loading a game,
// and deleting a slot after two confirmations.
#include "tests/flow/start/FlowFixture.h"

#include "engine/ui/Image.h"
#include "flow/start/DramaMapDetail.h"
#include "flow/user/SaveSlots.h"

using namespace flowtest;

namespace {

// Walks through the second screen, where the box lists four slots and the parts under "map" show
// the detail of the chosen one. Saves and summaries are written before Launch, and the tests then
// press their way to the box. An empty slot leads on to the scenario list, while a used one fills
// the detail, from which its game is loaded or deleted. Deletion is checked on screen and on disk,
// since both have to change together.
constexpr const char* kFirstWarning =
    "请两次(第一次)确认是否删除这个存档，删除存档后可以在这个存档位置放入新的剧本存档，删除存档后操作将无法撤回。";
// Differs from the first warning only in the bracketed count, so the whole text is compared to
// tell which confirmation is up.
constexpr const char* kSecondWarning =
    "请两次(第二次)确认是否删除这个存档，删除存档后可以在这个存档位置放入新的剧本存档，删除存档后操作将无法撤回。";

class SlotBoxTest : public FlowTest {
 protected:
  static std::string SlotTime(int k) { return TextOf("savesList/s" + std::to_string(k) + "/timeTxt"); }
  static std::string SlotPicture(int k) {
    auto* img = Part<engine::Image>("savesList/s" + std::to_string(k) + "/img");
    return img ? img->sprite : "<none>";
  }
};

TEST_F(SlotBoxTest, FourEmptySlotsEachLeadToTheScenarioListForTheirNumber) {
  Launch();
  GoToSlots();
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(SlotPicture(k), "Art/ui/null");
    EXPECT_EQ(SlotName(k), "");
    EXPECT_EQ(SlotTime(k), "");
  }
  EXPECT_TRUE(Active("map/nullMask")) << "nothing chosen yet";
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    PressPath("savesList/s" + std::to_string(k));
    EXPECT_FALSE(Active("secondPanel/savesList"));
    EXPECT_TRUE(Active("secondPanel/dramaList"));
    Press("第二章：群山之盟");  // locked on a fresh device: only its pop-up
    Press("了解");
    Press("新手教程：部落的黎明");
    EXPECT_FALSE(Active("map/nullMask"));
    // The slot number travels with the list: the name entry is for this slot.
    PressPath("map/sureBtn");
    ASSERT_TRUE(Active("secondPanel/loginPage"));
    // Two steps back: exit leaves the name entry, then the back button leaves the scenario list.
    // The next round of the loop needs the box on screen again.
    PressPath("loginPage/window/exit");
    PressPath("secondPanel/backBtn");
    EXPECT_TRUE(Active("secondPanel/savesList"));
    EXPECT_TRUE(Active("map/nullMask")) << "changing views clears the detail";
  }
}

TEST_F(SlotBoxTest, AUsedSlotShowsScenarioTribeDateAndPictureAndOpensItsDetail) {
  SaveGame(2, "青石", "drama001", GameTime(1, 4, 2, 7));
  Launch();
  GoToSlots();
  EXPECT_EQ(SlotName(2), "第一章：河谷争雄(青石)");
  // GameTime(1, 4, 2, 7) reads as year 1, month 4, day 2: the third number is printed as the day,
  // and the fourth is not shown.
  EXPECT_EQ(SlotTime(2), "(1年4月2日)");
  EXPECT_EQ(SlotPicture(2), "Art/enemyPic/Player");
  EXPECT_EQ(SlotName(1), "");
  PressPath("savesList/s2");
  EXPECT_TRUE(Active("secondPanel/savesList")) << "a used slot keeps the box";
  EXPECT_EQ(TextOf("map/dramaName"), "第一章：河谷争雄(青石)");
  EXPECT_EQ(TextOf("map/dramaHardText"), "难度:普通");
  EXPECT_TRUE(Active("map/deleteSaveBtn"));
  EXPECT_TRUE(Active("map/sureBtn"));
  EXPECT_FALSE(Active("map/nullMask"));
  EXPECT_FALSE(Active("map/freeDramaBtn"));
}

TEST_F(SlotBoxTest, AScenarioTheTableNoLongerHasIsNamedAsAnError) {
  SaveGame(1, "老部落", "drama999", GameTime(3, 1, 1, 7));
  Launch();
  GoToSlots();
  // When the scenario's title cannot be found, its id is shown after "错误", so the slot can still
  // be told apart and opened.
  EXPECT_EQ(SlotName(1), "错误drama999(老部落)");
  PressPath("savesList/s1");
  EXPECT_EQ(TextOf("map/dramaName"), "错误drama999(老部落)");
  EXPECT_EQ(TextOf("map/dramaContentName"), "") << "no texts left over from another detail";
}

TEST_F(SlotBoxTest, LoadingASlotMakesItsGameTheRunningOneBeforeTheMapStarts) {
  SaveGame(3, "河伯", "drama001", GameTime(1, 5, 3, 7));
  Launch();
  GoToSlots();
  PressPath("savesList/s3");
  // Forgets the calls recorded during start-up, so the count of ad loads below covers this load
  // alone.
  engine::Platform::ClearCalls();
  PressPath("map/sureBtn");
  // Looked at right after the press, while the game is still loading. Once the map has started,
  // the same root must be gone.
  EXPECT_EQ(RootsNamed("Gap"), 1);
  ASSERT_TRUE(WaitForMap());
  EXPECT_EQ(mapStarts, 1);
  // Checks the game as the map found it at its start. Looking at the running game only now would
  // not show that it was set in time.
  ASSERT_TRUE(gameAtMapStart);
  EXPECT_EQ(std::string(gameAtMapStart->PlayerCustomName), "河伯");
  EXPECT_EQ(gameAtMapStart->gameTime.month, 5);
  EXPECT_EQ(KitCallsStartingWith("ads.load"), 1) << "a video is preloaded for the game";
  EXPECT_EQ(RootsNamed("StartPage"), 0);
  EXPECT_EQ(RootsNamed("Gap"), 0) << "the loading screen went with the start scene";
}

// Only a slot file that cannot be read is damaged, with or without its summary.
struct Damage {
  const char* name;
  bool summary;
  // Expected in the row's time text, where a readable slot shows its date.
  const char* reason;
};

class DamagedSlot : public SlotBoxTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSlot, ShowsAsDamagedRefusesToLoadWithAPopUpAndCanBeDeleted) {
  const Damage& d = GetParam();
  UserManager::Active();
  WriteDataFile("kiva_4", "not a saved game");
  // The summary itself is sound, with a date and a scenario, yet the row must show the damage in
  // both cases: the state of the file wins.
  if (d.summary) UserManager::WriteNewSasveInfo(4, GameTime(1, 3, 1, 7), "残部", "kiva_4", "Player", "drama001");
  WriteDataFile("kiva_4_aiRecord", "side");
  Launch();
  GoToSlots();
  EXPECT_EQ(SlotName(4), "存档已损坏");
  EXPECT_EQ(SlotTime(4), d.reason);
  PressPath("savesList/s4");
  EXPECT_EQ(TextOf("map/dramaName"), "存档已损坏");
  PressPath("map/sureBtn");
  EXPECT_TRUE(Shows(DramaMapDetail::kDamagedSaveMessage));
  EXPECT_EQ(RootsNamed("Gap"), 0) << "no loading screen is left hanging";
  // Gives a load that was wrongly started the time to leave the start scene before the scene is
  // checked.
  Seconds(1);
  EXPECT_EQ(engine::World::ActiveScene(), "start");
  Press("了解");

  PressPath("map/deleteSaveBtn");
  Press("继续");
  Press("继续");
  EXPECT_FALSE(HasDataFile("kiva_4"));
  EXPECT_FALSE(HasDataFile("kiva_4_aiRecord"));
  EXPECT_FALSE(UserManager::User->HasSaveInfo(4));
  EXPECT_EQ(SlotName(4), "") << "the slot is empty again";
  EXPECT_EQ(SlotPicture(4), "Art/ui/null");
}

INSTANTIATE_TEST_SUITE_P(
    Slots, DamagedSlot,
    ::testing::Values(Damage{"unreadableFile", true, "存档文件无法读取"},
                      Damage{"unreadableFileWithoutSummary", false, "存档文件无法读取"}),
    [](const ::testing::TestParamInfo<Damage>& i) { return std::string(i.param.name); });

TEST_F(SlotBoxTest, DeletingTakesTwoConfirmationsAndAnyRefusalTouchesNothing) {
  SaveGame(1, "甲", "drama001", GameTime(1, 3, 1, 7));
  // The slot that must survive: its file and its row are checked again after slot 1 is deleted.
  SaveGame(2, "乙", "freshmandrama", GameTime(1, 3, 1, 7));
  WriteDataFile("kiva_1_aiLogic", "locks");
  WriteDataFile("kiva_1_aiRecord", "layout");
  Launch();
  GoToSlots();
  PressPath("savesList/s1");

  PressPath("map/deleteSaveBtn");
  EXPECT_TRUE(Shows("警告"));
  EXPECT_TRUE(Shows(kFirstWarning));
  Press("不");
  EXPECT_FALSE(Shows(kFirstWarning));
  EXPECT_TRUE(HasDataFile("kiva_1") && HasDataFile("kiva_1_aiLogic") && HasDataFile("kiva_1_aiRecord"));

  PressPath("map/deleteSaveBtn");
  Press("继续");
  EXPECT_TRUE(Shows(kSecondWarning));
  EXPECT_FALSE(Shows(kFirstWarning));
  Press("不");
  EXPECT_TRUE(HasDataFile("kiva_1") && HasDataFile("kiva_1_aiLogic") && HasDataFile("kiva_1_aiRecord"));
  // Asked of the file on disk, so a summary removed there too early would show even if the one in
  // memory were still present.
  EXPECT_TRUE(UserFileOnDisk()->HasSaveInfo(1));

  // After a refusal at the second question the whole sequence is gone through again, with both
  // confirmations.
  PressPath("map/deleteSaveBtn");
  Press("继续");
  Press("继续");
  EXPECT_FALSE(HasDataFile("kiva_1"));
  EXPECT_FALSE(HasDataFile("kiva_1_aiLogic"));
  EXPECT_FALSE(HasDataFile("kiva_1_aiRecord"));
  EXPECT_FALSE(UserFileOnDisk()->HasSaveInfo(1));
  EXPECT_TRUE(Shows("存档已删除"));
  EXPECT_TRUE(Active("map/nullMask"));
  // Read without a new launch or a change of view, so the deletion itself has to refresh the rows.
  EXPECT_EQ(SlotName(1), "") << "the box is rebuilt at once";
  EXPECT_EQ(SlotName(2), "新手教程：部落的黎明(乙)");
  EXPECT_TRUE(HasDataFile("kiva_2"));
}

}  // namespace
