// The dialogue panel: lines typed one by one on elapsed time, the button asleep while a line is
// typed, its label the line's answer, and the finish action once after the last line.
#include "flow/report/TutorialFixture.h"

namespace tuttest {
namespace {

std::shared_ptr<AChatData> Dialogue(const std::vector<std::pair<std::string, std::string>>& lines) {
  auto chat = std::make_shared<AChatData>();
  for (const auto& [text, answer] : lines) {
    auto line = std::make_shared<ChatData>();
    line->content = text;
    line->answer = answer;
    line->iconPath = "Art/HeroPic/h1";
    chat->data.push_back(line);
  }
  return chat;
}

// The panel's button as the player finds it, also while it sleeps.
engine::UiControlInfo Button(ChatPanel* c) {
  for (const auto& info : engine::UiQuery::VisibleControls())
    if (info.object.get() == c->btn->gameObject()) return info;
  ADD_FAILURE() << "the dialogue's button is not on screen";
  return {};
}

class ChatPanelTest : public TutorialTest {};

TEST_F(ChatPanelTest, PressesWhileALineIsTypedDoNothing) {
  const std::string longLine(120, 'x');  // 1.2 s of typing
  UIManager::ShowDialog(Dialogue({{longLine, "下一句"}, {"完", "结束"}}));
  ChatPanel* c = Dialogues().at(0);
  Step(10);
  EXPECT_TRUE(c->Typing());
  engine::UiQuery::Press(Button(c), [] { Step(); });
  EXPECT_EQ(c->currentIndex, 1);
  EXPECT_EQ(c->answer->text, "下一句");
  Step(80);
  EXPECT_FALSE(c->Typing());
  EXPECT_EQ(LineOf(c), longLine);
  Click("下一句");
  EXPECT_EQ(c->currentIndex, 2);
}

TEST_F(ChatPanelTest, TypingShowsNCharactersNHundredthsOfASecondAfterTheLineStarts) {
  const std::string line = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";  // 30 characters
  UIManager::ShowDialog(Dialogue({{line, "好"}}));
  ChatPanel* c = Dialogues().at(0);
  struct Case {
    int frames;  // at 60 frames a second
    int atLeast, atMost;
  };
  const Case cases[] = {{6, 8, 11}, {6, 18, 21}, {12, 30, 30}};
  for (const Case& k : cases) {
    Step(k.frames);
    const int shown = static_cast<int>(LineOf(c).size() / 3);  // three bytes a character
    EXPECT_GE(shown, k.atLeast) << k.frames;
    EXPECT_LE(shown, k.atMost) << k.frames;
    EXPECT_EQ(line.rfind(LineOf(c), 0), 0u);
  }
  EXPECT_FALSE(c->Typing());
}

TEST_F(ChatPanelTest, TheLabelChangesAtEachLineAndTheFinishRunsOnceThenTheDialogueCloses) {
  int finished = 0;
  auto chat = Dialogue({{"第一句", "继续甲"}, {"第二句", "继续乙"}, {"第三句", "收下"}});
  chat->OnFilish = [&finished] { ++finished; };
  UIManager::ShowDialog(chat);
  ChatPanel* c = Dialogues().at(0);
  EXPECT_EQ(c->answer->text, "继续甲");
  // The panel keeps its own copy of the lines.
  chat->data.clear();
  Answer("继续甲");
  EXPECT_EQ(c->answer->text, "继续乙");
  Answer("继续乙");
  EXPECT_EQ(c->answer->text, "收下");
  EXPECT_EQ(finished, 0);
  Step(60);
  auto info = Button(c);
  c->btn->onClick.Invoke();
  c->btn->onClick.Invoke();  // a second press before the panel is gone
  EXPECT_EQ(finished, 1);
  Step(2);
  EXPECT_TRUE(Dialogues().empty());
  (void)info;
}

TEST_F(ChatPanelTest, OneLineDialoguesFinishOnTheFirstPress) {
  struct Case {
    const char* what;
    bool withAction;
  };
  for (const Case& k : {Case{"with a finish action", true}, Case{"without one", false}}) {
    SCOPED_TRACE(k.what);
    int finished = 0;
    auto chat = Dialogue({{"只有一句", "知道了"}});
    if (k.withAction) chat->OnFilish = [&finished] { ++finished; };
    UIManager::ShowDialog(chat);
    Answer("知道了");
    Step(2);
    EXPECT_EQ(finished, k.withAction ? 1 : 0);
    EXPECT_TRUE(Dialogues().empty());
  }
}

TEST_F(ChatPanelTest, ADialogueWithoutLinesIsNotShownAndFinishesAtOnce) {
  int finished = 0;
  auto chat = std::make_shared<AChatData>();
  chat->OnFilish = [&finished] { ++finished; };
  UIManager::ShowDialog(chat);  // straight to the panel
  Step(2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Dialogues().empty());
  GameEventManager::ShowDialog(chat);  // through the service
  EXPECT_EQ(finished, 2);
  GameEventManager::ShowDialog(nullptr);
  UIManager::ShowDialog(std::shared_ptr<AChatData>());
  Step(2);
  EXPECT_TRUE(Dialogues().empty());
}

}  // namespace
}  // namespace tuttest
