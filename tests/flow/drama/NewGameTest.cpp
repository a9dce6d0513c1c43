// The tribe-name entry and the new game it starts: the name rules, the state the map scene
// finds, the slot file and its summary.
#include "tests/flow/start/FlowFixture.h"

#include "core/rules/DramaConfig.h"
#include "flow/user/SaveSlots.h"

using namespace flowtest;

namespace {

class NewGameTest : public FlowTest {
 protected:
  // The name entry for the tutorial in `slot`.
  void OpenNameEntry(int slot = 1, const std::string& dramaName = "新手教程：部落的黎明") {
    // The tutorial is the default because its confirm button leads straight to the name entry; the
    // first chapter would stop at the suggestion and fail the ASSERT.
    GoToSlots();
    ChooseDrama(slot, dramaName);
    ASSERT_TRUE(Active("secondPanel/loginPage")) << engine::UiQuery::Dump();
  }
  std::string Typed() { return Part<engine::InputField>("loginPage/window/ipf")->text(); }
};

// One case of the name rules. The name field becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct Name {
  const char* name;
  const char* typed;
  const char* refusal;  // none: accepted
};

class NameRules : public NewGameTest, public ::testing::WithParamInterface<Name> {};

// A refusal leaves no loading screen and no slot file. An accepted name is read back from the game
// the map scene found at its start, so that branch has to wait for the map first.
TEST_P(NameRules, LengthCountsUtf16UnitsAndARefusalKeepsTheEntryOpen) {
  Launch();
  OpenNameEntry();
  // The empty case leaves the field untouched.
  if (*GetParam().typed) Type(GetParam().typed);
  Press("开始");
  if (GetParam().refusal) {
    EXPECT_TRUE(Shows(GetParam().refusal));
    EXPECT_TRUE(Active("secondPanel/loginPage"));
    EXPECT_EQ(Typed(), GetParam().typed) << "the text stays";
    EXPECT_EQ(RootsNamed("Gap"), 0);
    EXPECT_FALSE(HasDataFile("kiva_1"));
  } else {
    EXPECT_EQ(RootsNamed("Gap"), 1);
    ASSERT_TRUE(WaitForMap());
    EXPECT_EQ(std::string(gameAtMapStart->PlayerCustomName), GetParam().typed) << "kept as typed";
  }
}

// The limit is six UTF-16 units. Each of these Chinese characters is one unit and a four-byte
// UTF-8 character is two, so ab with two of them is 2 + 4 = 6 and passes, while abc with two is 7
// and is refused. Spaces are accepted and not trimmed.
INSTANTIATE_TEST_SUITE_P(
    Names, NameRules,
    ::testing::Values(Name{"empty", "", "请输入您的部落名字"},
                      Name{"sixChinese", "青石河谷部落", nullptr},
                      Name{"sevenChinese", "青石河谷大部落", "名字请控制在6个内哦"},
                      Name{"onlySpaces", "   ", nullptr},
                      Name{"oneLetter", "A", nullptr},
                      Name{"emojiCountTwice", "ab\xF0\x9F\x98\x80\xF0\x9F\x98\x80", nullptr},
                      Name{"emojiOverTheLimit", "abc\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "名字请控制在6个内哦"}),
    [](const ::testing::TestParamInfo<Name>& i) { return std::string(i.param.name); });

TEST_F(NewGameTest, ANewGameIsBuiltSavedAndSummarisedBeforeTheMapStarts) {
  // Left-overs of an earlier game in the slot must not reach the new one.
  WriteDataFile("kiva_2_aiRecord", "old layout");
  WriteDataFile("kiva_2_aiLogic", "old locks");
  std::vector<std::string> order;
  Launch();
  // The hook runs while the new game is being built. The missing slot file shows that nothing has
  // been saved yet, and the comparison of order further down shows that the hook ran exactly once.
  NewGame::ClearAiBoardHook = [&] {
    order.push_back("board");
    EXPECT_FALSE(HasDataFile("kiva_2")) << "the board is emptied before the first save";
  };
  GoToSlots();
  ChooseDrama(2, "第一章：河谷争雄");
  ASSERT_FALSE(Active("secondPanel/loginPage")) << "the tutorial is suggested first";
  Press("进入");
  // Cleared only after the name entry has opened, because opening it asks for a video. The zero
  // below then shows that typing asks for none.
  engine::Platform::ClearCalls();
  Type("赤岩");
  EXPECT_EQ(KitCallsStartingWith("ads.load"), 0);
  Press("开始");
  ASSERT_TRUE(WaitForMap());
  EXPECT_EQ(order, std::vector<std::string>{"board"});

  // The expected date is read from the table, so a changed start date there does not break the
  // test. The day is not compared with the row; it has to be 7.
  const auto row = KivaConfigReader::DramaConfig::Find("drama001");
  ASSERT_TRUE(row);
  const PlayerData& pd = *gameAtMapStart;
  EXPECT_EQ(GameManager::pdata, gameAtMapStart);
  EXPECT_EQ(std::string(pd.CurrentDramaId), "drama001");
  EXPECT_EQ(std::string(pd.SaveFileName), "kiva_2");
  EXPECT_EQ(std::string(pd.PlayerTribeId), "Player");
  EXPECT_EQ(std::string(pd.PlayerCustomName), "赤岩");
  EXPECT_EQ(pd.gameTime.year, row->Year);
  EXPECT_EQ(pd.gameTime.month, row->Month);
  EXPECT_EQ(pd.gameTime.week, row->Week);
  EXPECT_EQ(pd.gameTime.day, 7);
  EXPECT_GT(pd.MapItemDatas.Count(), 0) << "the scenario's world";

  // On disk: the slot, its summary (same date), the tip, and no old side files.
  auto saved = SaveSlots::ReadGame("kiva_2");
  ASSERT_TRUE(saved);
  EXPECT_EQ(std::string(saved->PlayerCustomName), "赤岩");
  EXPECT_EQ(saved->MapItemDatas.Count(), pd.MapItemDatas.Count());
  auto user = UserFileOnDisk();
  ASSERT_TRUE(user->HasSaveInfo(2));
  auto info = user->GetSaveInfo(2);
  EXPECT_EQ(std::string(info->UserName), "赤岩");
  EXPECT_EQ(std::string(info->SaveName), "kiva_2");
  EXPECT_EQ(std::string(info->PlayerPartyId), "Player");
  EXPECT_EQ(std::string(info->DramaId), "drama001");
  EXPECT_EQ(info->Time.ToString(), pd.gameTime.ToString());
  EXPECT_EQ(info->Time.day, 7);
  EXPECT_FALSE(HasDataFile("kiva_2_aiRecord"));
  EXPECT_FALSE(HasDataFile("kiva_2_aiLogic"));
}

TEST_F(NewGameTest, TheNameEntryPreloadsAVideoAndKeepsItsTextWhenReopened) {
  Launch();
  engine::Platform::ClearCalls();
  OpenNameEntry();
  // One load per opening: one here, two after the entry has been closed and opened again.
  EXPECT_EQ(KitCallsStartingWith("ads.load"), 1);
  Type("风");
  PressPath("loginPage/window/exit");
  EXPECT_FALSE(Active("secondPanel/loginPage"));
  PressPath("map/sureBtn");
  EXPECT_TRUE(Active("secondPanel/loginPage"));
  EXPECT_EQ(Typed(), "风");
  EXPECT_EQ(KitCallsStartingWith("ads.load"), 2);
}

TEST_F(NewGameTest, AScenarioFileBrokenAfterTheDetailIsStillRefusedBeforeTheLoadingScreen) {
  Launch();
  OpenNameEntry();
  // Spoiled only now because the detail refuses a bad file itself and the name entry would not
  // open. The start button therefore has to check the file again.
  WriteResource("Dramas/freshmandrama.bytes", "gone bad");
  Type("部落");
  Press("开始");
  EXPECT_TRUE(Shows("剧本文件缺失或已损坏，暂时无法开始这个剧本。"));
  EXPECT_EQ(RootsNamed("Gap"), 0);
  EXPECT_FALSE(HasDataFile("kiva_1"));
  EXPECT_FALSE(UserManager::User->HasSaveInfo(1));
  EXPECT_FALSE(GameManager::pdata);
}

}  // namespace
