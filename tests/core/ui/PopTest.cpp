// The message pop-up: notices and choices, their callbacks, reporters and the input gates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Util.h"
#include "core/ui/ItemUiBase.h"
#include "core/ui/PageBase.h"
#include "core/ui/Pop.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Image.h"
#include "tests/core/ui/UiFrameFixture.h"

namespace {

// Shows message pop-ups through UIManager::ShowPop and presses their buttons to see which callback
// runs and what is left behind. The PopData values come in a fixed order: notice flag, title,
// text, reporter id, kind, OK callback, OK label, cancel label, cancel callback. A test shows the
// pop-up, finds it with Last to read its parts, and runs one Step before it looks for buttons or
// texts on the screen.
class PopTest : public UiFrameFixture {
 protected:
  // Later roots overwrite earlier ones, so the newest pop-up wins. Destroyed objects can still be
  // listed until the frame ends and are passed over.
  static Pop* Last() {
    Pop* last = nullptr;
    for (engine::GameObject* r : engine::World::Roots())
      if (!r->destroyed())
        if (auto* p = r->GetComponent<Pop>()) last = p;
    return last;
  }
  // A button counts as shown only if it exists and its parents are active too.
  static bool Shown(engine::Button* b) { return b && b->gameObject()->activeInHierarchy(); }
};

TEST_F(PopTest, ANoticeRunsItsOkCallbackFromBothTheOkAndTheCloseButton) {
  // Both ways out of a notice must run the OK callback. A cancel callback is given as well, to
  // show that the close button does not use it.
  for (const char* button : {"okBtn", "exit"}) {
    SCOPED_TRACE(button);
    int ok = 0, cancel = 0;
    UIManager::ShowPop(PopData(true, "T", "C", "", PopType::system, [&] { ++ok; }, "OK", "NO", [&] { ++cancel; }));
    Pop* pop = Last();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(Shown(pop->exit));
    EXPECT_FALSE(Shown(pop->cancelBtn)) << "a notice has one button";
    Step();
    Click(button);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(RootsNamed("PopPanel"), 0);
  }
}

TEST_F(PopTest, AChoiceHasNoCloseButtonAndACancelWithoutCallbackJustCloses) {
  int ok = 0;
  UIManager::ShowPop(PopData(false, "T", "C", "", PopType::system, [&] { ++ok; }, "OK", "NO", nullptr));
  Pop* pop = Last();
  EXPECT_FALSE(Shown(pop->exit));
  EXPECT_TRUE(Shown(pop->cancelBtn));
  Step();
  // The button is also missing from what can be pressed on the screen, not just from the pop-up's
  // own field.
  EXPECT_EQ(PressableCount("exit"), 0);
  // The cancel callback is null here: the pop-up must close without calling it and without falling
  // back to the OK callback.
  Click("NO");
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(RootsNamed("PopPanel"), 0);

  int cancel = 0;
  UIManager::ShowPop(PopData(false, "T", "C", "", PopType::system, [&] { ++ok; }, "OK", "NO", [&] { ++cancel; }));
  Step();
  Click("OK");
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(cancel, 0);
  UIManager::ShowPop(PopData(false, "T", "C", "", PopType::system, [&] { ++ok; }, "OK", "NO", [&] { ++cancel; }));
  Step();
  Click("NO");
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(cancel, 1);
}

TEST_F(PopTest, CallbacksRunWhileThePopUpStillExistsAndItGoesAtTheEndOfTheFrame) {
  bool sawItself = false;
  UIManager::ShowPop(PopData(true, "T", "C", "", PopType::system, [&] { sawItself = RootsNamed("PopPanel") == 1; },
                             "OK", "NO", nullptr));
  Pop* pop = Last();
  // Invoked directly and not with Click, which would also run the frame. This way the pop-up can
  // still be counted after its callback and before the Step.
  pop->okBtn->onClick.Invoke();
  EXPECT_TRUE(sawItself);
  EXPECT_EQ(RootsNamed("PopPanel"), 1);
  Step();
  EXPECT_EQ(RootsNamed("PopPanel"), 0);
}

TEST_F(PopTest, TheTitleTextAndLabelsComeFromTheData) {
  UIManager::ShowPop(PopData(false, "Title", "Body text", "", PopType::system, nullptr, "Yes", "No", nullptr));
  Step();
  for (const char* t : {"Title", "Body text", "Yes", "No"}) EXPECT_TRUE(Shows(t)) << t;
}

TEST_F(PopTest, TheReporterPictureAndTextFollowTheKind) {
  const struct {
    PopType type;
    const char* picture;
    const char* reporter;
  } cases[] = {
      {PopType::system, "Art/systemPic/systemIcon", "汇报人:系统"},
      {PopType::friend_, "Art/enemyPic/Wolf", "汇报人:系统"},
      {PopType::hero, "Art/HeroPic/Wolf", "汇报人:村民"},
      {static_cast<PopType>(7), "Art/HeroPic/cm", "汇报人:系统"},  // the template's picture stays
  };
  // The same reporter id is used in each case, so the differences come from the kind. The system
  // picture ignores the id, friend and hero look it up in different folders, and the unlisted kind
  // 7 sets no picture but still gets the system text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    UIManager::ShowPop(PopData(true, "T", "C", "Wolf", c.type, nullptr, "OK", "NO", nullptr));
    Pop* pop = Last();
    EXPECT_EQ(pop->img->sprite, c.picture);
    EXPECT_EQ(pop->reporterTxt->text, c.reporter);
    // Removed without a button press, since the test is about looks, so that the next round starts
    // without it.
    engine::World::Destroy(pop->gameObject());
    Step();
  }
}

TEST_F(PopTest, APopUpLeavesTheInputGatesAsTheyAre) {
  UIManager::ShowPop(PopData(true, "T", "C", "", PopType::system, nullptr, "OK", "NO", nullptr));
  EXPECT_TRUE(GameManager::alllowCameraMove);
  EXPECT_TRUE(GameManager::AlllowBuildingClick());
  Step();
  Click("OK");
  EXPECT_TRUE(GameManager::alllowCameraMove);
  EXPECT_TRUE(GameManager::AlllowBuildingClick());

  // Camera off and taps on is a mix that a closing dialog would turn into both on. Keeping it
  // shows that the pop-up does not go through the dialog's closing steps.
  GameManager::alllowCameraMove = false;
  GameManager::AlllowBuildingClick(true);  // as ShowPanel(..., true) leaves them
  UIManager::ShowPop(PopData(false, "T", "C", "", PopType::system, nullptr, "OK", "NO", nullptr));
  Step();
  Click("NO");
  EXPECT_FALSE(GameManager::alllowCameraMove);
  EXPECT_TRUE(GameManager::AlllowBuildingClick());
}

TEST_F(PopTest, SeveralPopUpsStackAndTheLastTakesTheTaps) {
  int first = 0, second = 0;
  UIManager::ShowPop(PopData(true, "A", "C", "", PopType::system, [&] { ++first; }, "OK", "NO", nullptr));
  UIManager::ShowPop(PopData(true, "B", "C", "", PopType::system, [&] { ++second; }, "OK", "NO", nullptr));
  Step();
  // The search returns both buttons, covered or not, with the earlier pop-up first; whether one
  // can be reached is a separate question.
  auto oks = engine::UiQuery::FindPressable("OK");
  ASSERT_EQ(oks.size(), 2u);
  engine::GameObject* covering = nullptr;
  EXPECT_FALSE(engine::UiQuery::Reachable(oks[0], &covering)) << "the earlier one is covered";
  EXPECT_TRUE(engine::UiQuery::Reachable(oks[1]));
  // Press is given the step to run, so that the frame passes and the upper pop-up goes.
  engine::UiQuery::Press(oks[1], [] { Step(); });
  EXPECT_EQ(second, 1);
  // One OK button is left, and with the cover gone it can be pressed by its label.
  Click("OK");
  EXPECT_EQ(first, 1);
}

TEST_F(PopTest, ThePopUpSoundPlaysOnAParallelSource) {
  WriteClip("Boo", 0.5f);
  engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  UIManager::ShowPop(PopData(true, "A", "C", "", PopType::system, nullptr, "OK", "NO", nullptr));
  UIManager::ShowPop(PopData(true, "B", "C", "", PopType::system, nullptr, "OK", "NO", nullptr));
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Audio/Boo", "Audio/Boo"}));
  // No time passes between the two pop-ups, so the first clip of 0.5 s is still playing and the
  // second needs a source of its own.
  EXPECT_EQ(SoundManager::Instance->multefm.size(), 2u) << "the second overlaps the first";
}

TEST_F(PopTest, TheSystemNoticeAndTheReporterHelpersFillTheDataAsTheGameUsesThem) {
  UIManager::ShowSystemPop("Saved.");
  Pop* pop = Last();
  EXPECT_EQ(pop->nameTxt->text, "提示");
  EXPECT_EQ(pop->okT->text, "了解");
  EXPECT_EQ(pop->img->sprite, "Art/systemPic/systemIcon");
  EXPECT_TRUE(Shown(pop->exit));

  // The text comes first and the title last, the other way round from PopData. The false makes it
  // a choice, and no callbacks are set.
  const PopData d = Util::GetReporterPopData("text", false, "title");
  EXPECT_FALSE(d.isTip);
  EXPECT_EQ(d.Name, "title");
  EXPECT_EQ(d.content, "text");
  EXPECT_EQ(d.heroId, "cm");
  EXPECT_EQ(d.type, PopType::hero);
  EXPECT_EQ(d.okString, "了解");
  EXPECT_EQ(d.cancelString, "不");
  EXPECT_FALSE(d.okCall);
  EXPECT_FALSE(d.cancelCall);
}

TEST_F(PopTest, DialogPageAndRowHelpersAskWithTheVillageReporter) {
  // A dialog without buttons or rows is enough here, because just its pop-up helper is used.
  Write("PanelPrefabs/HelpPanel.json",
        R"({"name": "HelpPanel", "components": [{"type": "Canvas"}, {"type": "ProbePanel"}]})");
  auto* panel = UIManager::ShowPanel(PanelName::HelpPanel, {}, false);
  ASSERT_NE(panel, nullptr);
  int ok = 0, cancel = 0;
  panel->ChoicePop("Ask", "Really?", [&] { ++ok; }, [&] { ++cancel; });
  Pop* pop = Last();
  EXPECT_EQ(pop->img->sprite, "Art/HeroPic/cm");
  EXPECT_EQ(pop->reporterTxt->text, "汇报人:村民");
  Step();
  EXPECT_TRUE(Shows("好的"));
  EXPECT_TRUE(Shows("不"));
  Click("不");
  EXPECT_EQ(cancel, 1);

  // A row made on the stack, outside the world: its pop-up helper works without a GameObject.
  ItemUiBase row;
  // The second argument becomes the title, as the check of nameTxt shows.
  row.TipPop("Note", "Heads up");
  pop = Last();
  EXPECT_TRUE(Shown(pop->exit));
  EXPECT_EQ(pop->nameTxt->text, "Heads up");
  EXPECT_EQ(pop->img->sprite, "Art/HeroPic/cm");
  Step();
  Click("好的");
  EXPECT_EQ(RootsNamed("PopPanel"), 0);
  // The notice has the same OK label as the choice before it, but pressing it must not run that
  // choice's callback.
  EXPECT_EQ(ok, 0);
}

}  // namespace
