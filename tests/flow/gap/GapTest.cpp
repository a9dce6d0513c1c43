// The loading screen between the scenes: intro, before-load action, percentages, the switch.
#include "tests/flow/start/FlowFixture.h"

#include <stdexcept>

#include "core/state/GameEndHooks.h"
#include "flow/gap/Gap.h"

using namespace flowtest;

namespace {

class GapTest : public FlowTest {
 protected:
  // The loading texts shown frame by frame until the map is up (or `frames` ran out).
  std::vector<std::string> WatchToMap(int frames = 300) {
    // Records a text only while the bar is shown and only when it differs from the last one, so
    // the intro leaves nothing in the list and frames without a change add no entry.
    std::vector<std::string> shown;
    for (int i = 0; i < frames && engine::World::ActiveScene() != "map"; ++i) {
      // Looked up anew in every frame, since the screen disappears when the scene changes.
      if (engine::GameObject* gap = engine::World::Find("Gap")) {
        auto* g = gap->GetComponent<Gap>();
        if (g && g->loadingText && g->barGo && g->barGo->activeSelf() &&
            (shown.empty() || shown.back() != g->loadingText->text))
          shown.push_back(g->loadingText->text);
      }
      Step();
    }
    return shown;
  }
};

TEST_F(GapTest, TheActionRunsAfterTheIntroAndItsGameIsInPlaceWhenTheSceneStarts) {
  Launch();
  auto game = std::make_shared<PlayerData>();
  game->PlayerCustomName = "先到";
  int ran = 0;
  // The lambda runs during later steps and refers to ran and game, so it has to be done before
  // this test ends.
  Util::LoadGap("map", [&] {
    ++ran;
    GameManager::pdata = game;
  });
  engine::GameObject* screen = engine::World::Find("Gap");
  ASSERT_TRUE(screen);
  Gap* gap = screen->GetComponent<Gap>();
  EXPECT_FALSE(gap->barGo->activeSelf()) << "the bar waits for the intro";
  Step();
  EXPECT_EQ(ran, 0) << "the intro plays first";
  const auto shown = WatchToMap();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(mapStarts, 1);
  EXPECT_EQ(gameAtMapStart, game);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "0%");
  EXPECT_EQ(shown.back(), "请稍等");
  for (const std::string& s : shown) {
    // The waiting text has no number and would make stoi throw. For the others stoi stops at the
    // percent sign, so 42% gives 42.
    if (s == "请稍等") continue;
    ASSERT_EQ(s.back(), '%') << s;
    EXPECT_LE(std::stoi(s), 89) << "the percentages stop below 90";
  }
  EXPECT_EQ(RootsNamed("Gap"), 0);
  EXPECT_EQ(RootsNamed("StartPage"), 0) << "the old scene went";
}

TEST_F(GapTest, WithoutAnActionTheIntroLeadsStraightToLoadingAndTheEffectPlaysOncePerChange) {
  Launch();
  // The sound may have played before this point, so the test counts from here.
  const int before = TimesPlayed("gapover");
  Util::LoadGap("map", nullptr);
  EXPECT_EQ(TimesPlayed("gapover"), before + 1) << "at the start of the intro";
  ASSERT_TRUE(WaitForMap());
  EXPECT_EQ(TimesPlayed("gapover"), before + 1);
  // And back: the way the game's end returns to the title goes through the same screen.
  ASSERT_TRUE(GameEndHooks::backToStart);
  GameEndHooks::backToStart();
  EXPECT_EQ(TimesPlayed("gapover"), before + 2);
  for (int i = 0; i < 300 && engine::World::ActiveScene() != "start"; ++i) Step();
  EXPECT_EQ(engine::World::ActiveScene(), "start");
  Step(2);
  EXPECT_TRUE(CanPress("开始游戏")) << "the title is back";
}

TEST_F(GapTest, TheBarFillsWithTheProgressAndIsFullWhileWaiting) {
  Launch();
  Util::LoadGap("map", nullptr);
  Gap* gap = engine::World::Find("Gap")->GetComponent<Gap>();
  ASSERT_TRUE(gap->progressBar);
  // Starts below 0 so that an empty bar passes the first comparison.
  float last = -1;
  bool sawWaiting = false;
  // Stops as soon as the map is active, because the loading screen is gone by then and gap must
  // not be read.
  for (int i = 0; i < 300 && engine::World::ActiveScene() != "map"; ++i) {
    if (gap->barGo->activeSelf()) {
      const float fill = gap->progressBar->fillAmount;
      EXPECT_GE(fill, last) << "never goes back";
      last = fill;
      if (gap->loadingText->text == "请稍等") {
        sawWaiting = true;
        EXPECT_EQ(fill, 1.0f);
        EXPECT_TRUE(gap->a && gap->a->allowSceneActivation);
      } else if (gap->a) {
        EXPECT_FALSE(gap->a->allowSceneActivation) << "held back until the ready point";
      }
    }
    Step();
  }
  EXPECT_TRUE(sawWaiting);
  EXPECT_EQ(engine::World::ActiveScene(), "map");
}

// The scene's name is checked before the action, so a refused change leaves behind nothing that
// the action would have altered.
TEST_F(GapTest, ASceneThatDoesNotExistIsRefusedBeforeTheActionRuns) {
  Launch();
  int ran = 0;
  Util::LoadGap("nowhere", [&] { ++ran; });
  Seconds(2);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(Shows("游戏场景还未准备好，暂时无法进入。"));
  EXPECT_EQ(RootsNamed("Gap"), 0);
  EXPECT_EQ(engine::World::ActiveScene(), "start");
  EXPECT_TRUE(Logged("no scene named nowhere"));
}

// The exception does not reach the caller: the player gets a general message, the exception's own
// text goes to the log, and the title scene stays.
TEST_F(GapTest, AnActionThatFailsEndsTheScreenWithAMessageAndNoSceneChange) {
  Launch();
  Util::LoadGap("map", [] { throw std::runtime_error("scenario gone"); });
  Seconds(2);
  EXPECT_EQ(mapStarts, 0);
  EXPECT_EQ(engine::World::ActiveScene(), "start");
  EXPECT_TRUE(Shows("游戏数据准备失败，暂时无法进入。"));
  EXPECT_EQ(RootsNamed("Gap"), 0);
  EXPECT_TRUE(Logged("scenario gone"));
}

TEST_F(GapTest, AScreenIsMadeForEveryCall) {
  Launch();
  Util::LoadGap("map", nullptr);
  ASSERT_TRUE(WaitForMap());
  Util::LoadGap("map", nullptr);
  EXPECT_EQ(RootsNamed("Gap"), 1);
  // The map is already the active scene, so the loop waits for the second start instead of the
  // scene's name.
  for (int i = 0; i < 300 && mapStarts < 2; ++i) Step();
  EXPECT_EQ(mapStarts, 2) << "the map scene may be loaded again (the battle result does)";
}

}  // namespace
