// The scenario list of an empty slot, the scenario's detail and the tutorial suggestion.
#include "tests/flow/start/FlowFixture.h"

#include "engine/ui/Image.h"
#include "flow/drama/DramaLister.h"
#include "flow/drama/DramaPanelItem.h"
#include "flow/start/DramaMapDetail.h"

using namespace flowtest;

namespace {

// These texts are repeated here in full and compared with what the screen shows, so a change of
// wording in the game has to be made here too.
constexpr const char* kSuggestion =
    "您还没有完成新手任务，建议先体验新手教程，熟悉游戏玩法再开始游玩正式剧本，当然您也可以直接进入这个剧本。这样可能会导致您不熟悉游戏玩法。是否直接进入这个剧本？";
constexpr const char* kLocked = "通关上一个剧本解锁这个剧本";
constexpr const char* kComingSoon = "暂未开发，可以关注微信公众号【青石工坊】获取最新进展哦。";

// Rows of a small table written by the test: released without predecessor, released after
// "a", unreleased without predecessor, and the first main scenario.
constexpr const char* kTable =
    "编号\t剧本\t名字\t年\t月\t周\t简介\t已开放\t前置剧本\t新手提示\t难度\t镜头X最小\t镜头X最大\t镜头Z最小\t镜头Z最大\n"
    "Id\tDramaId\tDramaName\tYear\tMonth\tWeek\tContent\tIsDeveloperBuild\tNeedFinishDramaId\tDramaNewIntro\tDramaHard\tCameraXMin\tCameraXMax\tCameraZMin\tCameraZMax\n"
    "1\ta\t甲剧本\t3\t7\t2\t甲的简介\t1\t0\t甲的提示\t简单\t0\t1\t0\t1\n"
    "2\tb\t乙剧本\t4\t1\t4\t乙的简介\t1\ta\t乙的提示\t普通\t0\t1\t0\t1\n"
    "3\tc\t丙剧本\t5\t2\t3\t丙的简介\t0\t0\t丙的提示\t困难\t0\t1\t0\t1\n"
    "4\tdrama001\t第一章：河谷争雄\t1\t3\t1\t河谷\t1\t0\t提示\t普通\t0\t1\t0\t1\n";

// Tests that want the small table call UseTable before Launch; the others run on the shipped one.
// OpenList then brings up the list, and Rows reads what it shows.
class DramaListTest : public FlowTest {
 protected:
  void OpenList(int slot = 1) {
    GoToSlots();
    PressPath("savesList/s" + std::to_string(slot));
    ASSERT_TRUE(Active("secondPanel/dramaList"));
  }
  // Collects the active rows in pool order, which the tests take as table order. The result is
  // empty when the list panel is not found. The rows belong to the scene, so these pointers must
  // not be dereferenced once the list has been rebuilt.
  static std::vector<DramaPanelItem*> Rows() {
    std::vector<DramaPanelItem*> out;
    auto* list = Part<DramaLister>("secondPanel/dramaList");
    if (!list) return out;
    for (const auto& r : list->_pool)
      if (r && r->activeSelf()) out.push_back(r->GetComponent<DramaPanelItem>());
    return out;
  }
  static engine::Color Bg(DramaPanelItem* row) { return row->btn->GetComponent<engine::Image>()->color; }
  // A test table in place of the shipped one, with a scenario file for every released row.
  void UseTable() {
    WriteResource("Configs/DramaConfig.txt", kTable);
    // copy_file without options throws if the target exists, so UseTable can run only once per
    // resource folder. The ids a, b and c get the tutorial's file under their own names; drama001
    // gets none here.
    for (const char* id : {"a", "b", "c"})
      std::filesystem::copy_file(res / "Dramas" / "freshmandrama.bytes", res / "Dramas" / (std::string(id) + ".bytes"));
    // Drops the tables read so far, so that the next lookup sees the table written above.
    KivaConfigReader::ConfigReader::Reset();
  }
};

// With nothing finished, row 1 is locked by its predecessor a, and row 2 counts as unreleased
// because its IsDeveloperBuild cell is 0. Year 3, month 7 and week 2 become 3年7月2周.
TEST_F(DramaListTest, RowsFollowTheTableWithNameDateAndLocks) {
  UseTable();
  Launch();
  OpenList();
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->nameTxt->text, "甲剧本");
  EXPECT_EQ(rows[0]->timeTxt->text, "3年7月2周");
  EXPECT_EQ(rows[1]->nameTxt->text, "乙剧本");
  EXPECT_EQ(rows[2]->nameTxt->text, "(未开发)丙剧本");
  EXPECT_EQ(rows[2]->timeTxt->text, "5年2月3周");
  // Colours: released and unlocked rows normal, the others disabled.
  EXPECT_EQ(Bg(rows[0]), rows[0]->normalBgColor);
  EXPECT_EQ(rows[0]->nameTxt->color, rows[0]->normalTxtColor);
  EXPECT_EQ(Bg(rows[1]), rows[1]->disableBgColor);
  EXPECT_EQ(rows[1]->timeTxt->color, rows[1]->disableTxtColor);
  EXPECT_EQ(Bg(rows[2]), rows[2]->disableBgColor);
  for (auto* r : rows) EXPECT_FALSE(r->finishedGo->activeSelf());

  Press("乙剧本");
  EXPECT_TRUE(Shows(kLocked));
  EXPECT_TRUE(Active("map/nullMask")) << "a locked row chooses nothing";
  Press("了解");
  Press("(未开发)丙剧本");
  EXPECT_TRUE(Shows(kComingSoon));
  Press("了解");
  EXPECT_FALSE(rows[1]->selectGo->activeSelf());
}

// UnlockDrama records an id as finished: finishing a opens b, whose NeedFinishDramaId is a.
// Scenario c is marked finished as well, to show that the mark and the released flag are
// independent.
TEST_F(DramaListTest, FinishingAScenarioMarksItAndUnlocksItsSuccessorButNotAnUnreleasedOne) {
  UseTable();
  Launch();
  UserManager::UnlockDrama("a");
  UserManager::UnlockDrama("c");
  OpenList();
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(rows[0]->finishedGo->activeSelf());
  EXPECT_FALSE(rows[1]->finishedGo->activeSelf());
  EXPECT_TRUE(rows[2]->finishedGo->activeSelf()) << "an unreleased row still shows its own mark";
  EXPECT_EQ(Bg(rows[1]), rows[1]->normalBgColor);
  EXPECT_EQ(rows[2]->nameTxt->text, "(未开发)丙剧本");
  Press("(未开发)丙剧本");
  EXPECT_TRUE(Shows(kComingSoon));
  Press("了解");
  Press("甲剧本");
  EXPECT_FALSE(Active("map/nullMask")) << "a finished scenario stays selectable";
}

TEST_F(DramaListTest, ChoosingARowShowsItsDetailAndMovesTheOneSelectionMark) {
  UseTable();
  Launch();
  OpenList();
  Press("甲剧本");
  auto rows = Rows();
  EXPECT_TRUE(rows[0]->selectGo->activeSelf());
  EXPECT_EQ(TextOf("map/dramaName"), "甲剧本");
  EXPECT_EQ(TextOf("map/dramaContentName"), "甲的简介");
  EXPECT_EQ(TextOf("map/dramaNewIntroduction"), "甲的提示");
  EXPECT_EQ(TextOf("map/dramaHardText"), "难度:简单");
  EXPECT_TRUE(Active("map/sureBtn"));
  EXPECT_FALSE(Active("map/deleteSaveBtn")) << "a scenario cannot be deleted";
  // The fourth row has 0 as its predecessor, so it can be chosen at once and takes the mark from
  // the first.
  Press("第一章：河谷争雄");
  EXPECT_FALSE(rows[0]->selectGo->activeSelf());
  EXPECT_TRUE(rows[3]->selectGo->activeSelf());
  // Reopening the list rebuilds every row.
  PressPath("secondPanel/backBtn");
  PressPath("savesList/s1");
  auto again = Rows();
  ASSERT_EQ(again.size(), 4u);
  for (auto* r : again) EXPECT_FALSE(r->selectGo->activeSelf());
  // Only the two addresses are compared; the old row may be gone by now and must not be
  // dereferenced.
  EXPECT_NE(again[0], rows[0]);
}

// Runs on the shipped table. The suggestion stands between the confirm button and the name entry:
// 返回 goes back to the detail, 进入 goes on to the name entry.
TEST_F(DramaListTest, TheFirstMainScenarioSuggestsTheTutorialUntilItIsFinished) {
  Launch();
  OpenList();
  Press("第一章：河谷争雄");
  PressPath("map/sureBtn");
  EXPECT_TRUE(Shows("开始剧本"));
  EXPECT_TRUE(Shows(kSuggestion));
  EXPECT_FALSE(Active("secondPanel/loginPage"));
  Press("返回");
  EXPECT_FALSE(Shows(kSuggestion));
  EXPECT_FALSE(Active("secondPanel/loginPage"));
  EXPECT_EQ(TextOf("map/dramaName"), "第一章：河谷争雄") << "the detail stays as it was";
  PressPath("map/sureBtn");
  Press("进入");
  EXPECT_TRUE(Active("secondPanel/loginPage"));
  PressPath("loginPage/window/exit");

  // The tutorial straight away, and the first chapter once the tutorial is done.
  Press("新手教程：部落的黎明");
  PressPath("map/sureBtn");
  EXPECT_TRUE(Active("secondPanel/loginPage"));
  EXPECT_FALSE(Shows(kSuggestion));
  PressPath("loginPage/window/exit");
  // Marked while the list is already in use, so the finished scenarios have to be looked up after
  // this point and not once at launch.
  UserManager::UnlockDrama("freshmandrama");
  Press("第一章：河谷争雄");
  PressPath("map/sureBtn");
  EXPECT_FALSE(Shows(kSuggestion));
  EXPECT_TRUE(Active("secondPanel/loginPage"));
}

// Scenario a has no file and drama001 has one that cannot be read. Neither row is locked, so the
// refusal comes from the file check, before a loading screen or the name entry appears.
TEST_F(DramaListTest, AScenarioWhoseFileIsMissingOrBrokenIsRefusedBeforeAnyLoading) {
  UseTable();
  std::filesystem::remove(res / "Dramas" / "a.bytes");
  WriteResource("Dramas/drama001.bytes", "broken scenario");
  Launch();
  OpenList();
  for (const char* name : {"甲剧本", "第一章：河谷争雄"}) {
    SCOPED_TRACE(name);
    Press(name);
    PressPath("map/sureBtn");
    EXPECT_TRUE(Shows(DramaMapDetail::kBadDramaMessage));
    EXPECT_FALSE(Active("secondPanel/loginPage"));
    EXPECT_EQ(RootsNamed("Gap"), 0);
    // Dismissed inside the loop so that the first round's message cannot satisfy the check of the
    // second.
    Press("了解");
  }
}

TEST_F(DramaListTest, TheShippedTableLeavesTheTutorialAndFirstChapterOpenOnAFreshDevice) {
  Launch();
  OpenList();
  auto rows = Rows();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0]->nameTxt->text, "新手教程：部落的黎明");
  EXPECT_EQ(Bg(rows[0]), rows[0]->normalBgColor);
  // The first chapter is open although the tutorial is unfinished: the tutorial is suggested, not
  // required.
  EXPECT_EQ(Bg(rows[1]), rows[1]->normalBgColor);
  EXPECT_EQ(Bg(rows[2]), rows[2]->disableBgColor) << "the second chapter waits for the first";
}

}  // namespace
