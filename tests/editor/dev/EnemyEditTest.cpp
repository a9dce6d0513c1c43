// The tribe editor's screen: a row per line of the tribe file, the header of the tribe shown,
// and a save that leaves the file as it was read.
#include <gtest/gtest.h>

#include <string>

#include "core/relations/PartyData.h"
#include "editor/dev/DevEditorsWorld.h"
#include "editor/dev/EnemyEdit.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

// Checks the tribe editor from outside: a test writes enemies.txt or leaves it out, calls Open to
// load the scene, clicks objects by path and then compares the header text, the parsed datas or
// the bytes on disk. The file has to be written before Open, because datas is examined straight
// after it. Open hands back the live component, and Header reads its text at the moment of the
// call, so it has to be called again after a click.
class EnemyEditTest : public devtest::DevEditorsWorld {
 protected:
  // Looks only at components on the root objects themselves. It reports failure with ADD_FAILURE,
  // since the ASSERT macros need a function returning void, so callers check the pointer for null.
  EnemyEdit* Open() {
    OpenScene("ForEditor/EnemyEdit");
    for (engine::GameObject* r : engine::World::Roots())
      if (auto* e = r->GetComponent<EnemyEdit>()) return e;
    ADD_FAILURE() << "no tribe editor";
    return nullptr;
  }
  static std::string Header(EnemyEdit& e) { return e.nameTxt ? e.nameTxt->text : "(no header)"; }
};

TEST_F(EnemyEditTest, EachLineIsATribeWhoseRowShowsItWhenTurnedOnAndWhenTurnedOff) {
  // The blank line makes no tribe, hence two entries, and the level "x" is no number and reads as
  // 0.
  WriteRaw("enemies.txt", "Party1,3,coin*100\n\nParty2,x\n");
  EnemyEdit* e = Open();
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->datas.size(), 2u);
  EXPECT_EQ(std::string(e->datas[0]->PartyId), "Party1");
  EXPECT_EQ(e->datas[0]->Lv, 3);
  EXPECT_EQ(e->datas[1]->Lv, 0);
  const std::string party1 = e->datas[0]->Name() + "lv3:Party1";
  const std::string party2 = e->datas[1]->Name() + "lv0:Party2";

  ClickPath("enemyBox/Party2", 1);
  EXPECT_EQ(Header(*e), party2);
  ClickPath("enemyBox/Party1", 1);
  EXPECT_EQ(Header(*e), party1);
  ClickPath("enemyBox/Party2", 1);
  EXPECT_EQ(Header(*e), party2);
  // Party1's toggle turned off again shows Party1.
  ClickPath("enemyBox/Party1", 1);
  EXPECT_EQ(Header(*e), party1);
}

TEST_F(EnemyEditTest, SaveWritesTheFileBackUnchanged) {
  // A byte-order mark, Windows breaks, a blank line and an unended last line: details a rewrite
  // from the parsed rows could lose.
  const std::string file = "\xEF\xBB\xBF" "Party1,3,a,b\r\nParty2,1\r\n\r\nWild,0";
  WriteRaw("enemies.txt", file);
  EnemyEdit* e = Open();
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->datas.size(), 3u);
  EXPECT_EQ(std::string(e->datas[0]->PartyId), "Party1");
  ClickPath("enemyBox/Party2", 1);
  // Clicked before saving to show that it leaves the file's bytes alone.
  Click("addRelations", 1);
  Click("saveBtn", 1);
  EXPECT_EQ(ReadRaw("enemies.txt"), file);
  EXPECT_TRUE(Shows("save ok"));
}

TEST_F(EnemyEditTest, WithoutAFileTheScreenSaysSoAndSaveWritesNothing) {
  EnemyEdit* e = Open();
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->Loaded());
  EXPECT_TRUE(ShowsPart("读不到部落文件"));
  Click("saveBtn", 1);
  EXPECT_FALSE(std::filesystem::exists(Raw("enemies.txt")));
  EXPECT_FALSE(Shows("save ok"));
}

}  // namespace
