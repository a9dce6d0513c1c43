// The soldier-wave editor's screen: enemies, their group rows, and S writing the file back.
#include <gtest/gtest.h>

#include <string>

#include "editor/dev/DevEditorsWorld.h"
#include "editor/dev/EditSoilderManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace {

// Builds n empty groups with commas between them and none at the end: Zeros(3) is "0,0,0". The
// callers add the commas around it, so that each enemy comes to fifteen groups.
std::string Zeros(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? ",0" : "0");
  return s;
}

// Two enemies: e1 with two soldiers in group 1 and one in group 3, e2 with one in group 15.
const std::string kFile = "e1,赤岩,a*3*bowman*40$b*2*master*5,0,c*1*infantry*9," + Zeros(12) + ",\n" +
                          "e2,青山," + Zeros(14) + ",d*4*mauler*12,\n";

class EditSoilderManagerTest : public devtest::DevEditorsWorld {
 protected:
  // The file has to be in place before the scene opens, since the screen reads it while starting.
  EditSoilderManager& Open(const std::string& file) {
    WriteRaw("MAP.txt", file);
    OpenScene("ForEditor/EditSoilderManager");
    EXPECT_NE(EditSoilderManager::Instance, nullptr);
    return *EditSoilderManager::Instance;
  }
  // Takes the group number as the screen counts it, from 1, so group 15 is poolData[14].
  EditSoilderItem& Row(int group) {
    auto& rows = EditSoilderManager::Instance->poolData;
    EXPECT_GE(static_cast<int>(rows.size()), group);
    return *rows[group - 1];
  }
};

// A soldier is written id*level*type*people, and "$" joins the soldiers of a group. The row shows
// the first of them: group 1 gives a, 3, bowman and 40, and nothing of b.
TEST_F(EditSoilderManagerTest, ShowingAnEnemyBindsFifteenRowsToItsGroupsAndReusesThem) {
  EditSoilderManager& m = Open(kFile);
  ASSERT_TRUE(m.Loaded()) << m.LoadError();
  Click("e1", 1);
  ASSERT_EQ(m.poolData.size(), 15u);
  EXPECT_EQ(Row(1).lv->text(), "3");
  EXPECT_EQ(Row(1).people->text(), "40");
  EXPECT_EQ(Row(1).ChosenType(), HeroType::bowman);
  EXPECT_EQ(Row(1).id, "a");
  EXPECT_EQ(Row(3).ChosenType(), HeroType::infantry);
  EXPECT_TRUE(Row(2).data.datas.empty());

  Click("e2", 1);
  // The second enemy is bound to the same fifteen rows. New rows for each enemy would make thirty
  // here.
  EXPECT_EQ(m.poolData.size(), 15u);
  EXPECT_EQ(m.poolGo.size(), 15u);
  EXPECT_EQ(Row(15).ChosenType(), HeroType::mauler);
  EXPECT_EQ(Row(15).lv->text(), "4");
  // Group 1 is empty for e2, so the reused row must go back to 0 and not keep the 3 of e1.
  EXPECT_EQ(Row(1).lv->text(), "0");
}

TEST_F(EditSoilderManagerTest, SGivesEverySoldierOfAGroupTheRowsValuesAndWritesTheFile) {
  EditSoilderManager& m = Open(kFile);
  Click("e1", 1);
  // Edits stay in the row's fields until S copies them into the data.
  Row(1).lv->SetText("7");
  Row(1).people->SetText("30");
  Row(1).tp->SetValue(static_cast<int>(HeroType::cavalryman));
  Row(3).tp->SetValue(8);  // the last option: Null
  PressKey("s");
  // Soldier b takes the id of the row as well as its values, so the group ends as two equal
  // records. Group 3 changes in its type alone, and e2, which isn't shown, is written as read.
  EXPECT_EQ(ReadRaw("MAP.txt"), "e1,赤岩,a*7*cavalryman*30$a*7*cavalryman*30,0,c*1*Null*9," + Zeros(12) + ",\n" +
                                    "e2,青山," + Zeros(14) + ",d*4*mauler*12,\n");
  EXPECT_TRUE(ConsoleHas("ok"));
  EXPECT_EQ(m.data[0].datas[0].datas[1].lv, 7);
}

TEST_F(EditSoilderManagerTest, SWithNoEnemyShownWritesEveryEnemyAsRead) {
  // The byte order mark stands in a literal of its own because the "e" of e1 would otherwise be
  // read as part of the hex escape. Writing drops the mark, ends the line with "\n" and adds a
  // comma after the last group.
  Open("\xEF\xBB\xBF" "e1,n,a*1*bowman*2," + Zeros(14) + "\r\n");
  PressKey("s");
  EXPECT_EQ(ReadRaw("MAP.txt"), "e1,n,a*1*bowman*2," + Zeros(14) + ",\n");
}

// S checks all rows before it applies one. Row 1 is valid and comes first, so applying row by row
// would leave its 9 in the data although the save was refused.
TEST_F(EditSoilderManagerTest, ABadNumberInAnyRowChangesNothingAndNamesTheGroup) {
  EditSoilderManager& m = Open(kFile);
  Click("e1", 1);
  Row(1).lv->SetText("9");
  Row(3).people->SetText("");
  PressKey("s");
  EXPECT_EQ(ReadRaw("MAP.txt"), kFile);
  // Not even the rows before the bad one took their values.
  EXPECT_EQ(m.data[0].datas[0].datas[0].lv, 3);
  EXPECT_TRUE(ShowsPart("第3组的人数不是整数"));
}

TEST_F(EditSoilderManagerTest, SWhileTypingIntoAFieldIsALetterNotASave) {
  Open(kFile);
  Click("e1", 1);
  // With the field active the key belongs to the typing. The 8 set next differs from the file, so
  // a save by mistake would show.
  Row(1).lv->ActivateInputField();
  Row(1).lv->SetText("8");
  PressKey("s");
  EXPECT_EQ(ReadRaw("MAP.txt"), kFile);
}

TEST_F(EditSoilderManagerTest, AMalformedOrMissingFileShowsNoEnemyAndSWritesNothing) {
  EditSoilderManager& m = Open(kFile + "e3,坏,a*1*bowman,0\n");
  EXPECT_FALSE(m.Loaded());
  EXPECT_TRUE(m.data.empty());
  EXPECT_FALSE(CanPress("e1"));
  EXPECT_TRUE(ShowsPart("line 3"));
  // The data is empty after a refusal, and saving it would wipe the file that still needs
  // correcting.
  PressKey("s");
  EXPECT_EQ(ReadRaw("MAP.txt"), kFile + "e3,坏,a*1*bowman,0\n");

  std::filesystem::remove(Raw("MAP.txt"));
  // A missing file counts as a failed read too, and S must not create one from the empty data.
  ASSERT_TRUE(m.ReadConfig() == false);
  PressKey("s");
  EXPECT_FALSE(std::filesystem::exists(Raw("MAP.txt")));
}

}  // namespace
