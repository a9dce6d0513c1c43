// The acts' two-line dialogues: which file lines each builder takes, the player's last line,
// the two lines' speakers, and files without the lines the builders look for.
#include "tests/tribes/friends/RelationsWorld.h"

#include <functional>
#include <set>

namespace relationstest {
namespace {

class ActDialoguesTest : public RelationsWorld {
 protected:
  // Every answer a builder gives over many draws, as the ids in the texts.
  static std::set<std::string> Answers(const std::function<std::shared_ptr<AChatData>()>& build) {
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
      auto chat = build();
      EXPECT_EQ(chat->data.size(), 2u);
      if (chat->data.size() == 2) seen.insert(chat->data[1]->content);
    }
    return seen;
  }
};

TEST_F(ActDialoguesTest, EachBuilderTakesOnlyTheLinesOfItsTags) {
  using Set = std::set<std::string>;
  struct Case {
    const char* what;
    std::function<std::shared_ptr<AChatData>()> build;
    Set answers;
  };
  const Case cases[] = {
      {"alliance, success: yes and c7", [] { return AlliancePanel::ConstructChat("alliance", 7, "rock", "Party1", nullptr, true); },
       Set{"yes_c7_1-text", "yes_c7_2-text"}},
      {"alliance, failure: no and c7", [] { return AlliancePanel::ConstructChat("alliance", 7, "rock", "Party1", nullptr, false); },
       Set{"no_c7_1-text"}},
      {"gift of tier 3: yes, c3 and a 7", [] { return GivePanel::ConstructChat("giving", 3, 7, "rock", "Party1", nullptr); },
       Set{"yes_c3_7_1-text", "yes_c3_7_2-text"}},
      {"gift of tier 5", [] { return GivePanel::ConstructChat("giving", 5, 7, "rock", "Party1", nullptr); }, Set{"yes_c5_7_1-text"}},
      {"break: yes and c7", [] { return BreakPanel::ConstructChat("break", 7, "rock", "Party1", nullptr); }, Set{"yes_c7_1-text"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Answers(c.build), c.answers) << c.what;
}

TEST_F(ActDialoguesTest, TheHeroSpeaksTheLastPlayerLineAndTheTribeAnswersBothOnTheLeft) {
  // Two "player" lines: the second one's text is the one spoken.
  Write("Csv/chats/enemyChat/break.txt",
        "id\tcontent\tanswer\tpic\tright\nplayer\t先说的\t继续\t0\t1\nyes_c7_1\t回答\t好\t0\t1\nplayer\t后说的\t继续\t0\t1\n");
  int finished = 0;
  auto chat = BreakPanel::ConstructChat("break", 7, "rock", "Party1", [&finished] { ++finished; });
  ASSERT_EQ(chat->data.size(), 2u);
  EXPECT_TRUE(chat->id.empty());
  const ChatData& hero = *chat->data[0];
  const ChatData& tribe = *chat->data[1];
  EXPECT_EQ(hero.id, "1");
  EXPECT_EQ(hero.iconPath, "Art/HeroPic/rock");
  EXPECT_EQ(hero.content, "后说的");
  EXPECT_EQ(tribe.id, "2");
  EXPECT_EQ(tribe.iconPath, "Art/enemyPic/Party1");
  EXPECT_EQ(tribe.content, "回答");
  for (const ChatData* l : {&hero, &tribe}) {
    EXPECT_EQ(l->answer, "继续");
    EXPECT_FALSE(l->isRight);
  }
  ASSERT_TRUE(chat->OnFilish);
  chat->OnFilish();
  EXPECT_EQ(finished, 1);
}

TEST_F(ActDialoguesTest, WithoutPlayerLineCandidateOrFileTheTextsAreEmptyAndTheResultStillShows) {
  Write("Csv/chats/enemyChat/giving.txt", ChatFile({"ask_c1_7_1", "yes_c2_7_1"}));
  auto chat = GivePanel::ConstructChat("giving", 1, 7, "rock", "Party1", nullptr);
  ASSERT_EQ(chat->data.size(), 2u);
  EXPECT_EQ(chat->data[0]->content, "");
  EXPECT_EQ(chat->data[1]->content, "");
  auto none = AlliancePanel::ConstructChat("no-such-file", 7, "rock", "Party1", nullptr, true);
  ASSERT_EQ(none->data.size(), 2u);
  EXPECT_EQ(none->data[1]->content, "");

  // Through the panel: the two empty lines are pressed through and the result tip follows.
  Start();
  GameManager::CurrentCameraFocusTotemMid(1);
  auto* p = OpenAct<GivePanel>(PanelName::GivingPanel, "Party1");
  Appoint(p->heroBox);
  p->Go();
  Step(2);
  Click("是的", 2);
  FinishDialogue();
  EXPECT_TRUE(Shows("赤岩部落与我们的关系有了变化，现在我们的关系为90（10）"));
}

}  // namespace
}  // namespace relationstest
