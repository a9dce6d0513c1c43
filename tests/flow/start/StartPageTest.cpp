// The title: consent, the start button, the privacy text, the help panel and the way back.
#include "tests/flow/start/FlowFixture.h"

#include "engine/tween/TweenAnimation.h"
#include "flow/start/StartPage.h"

using namespace flowtest;

namespace {

// Drives the title screen by launches and presses and compares what it shows with the user record
// in memory and on disk. Consent runs through most of the tests: the toggle changes the record in
// memory, and the start button checks that value and writes it out. A second Launch within a test
// plays a restart, so only what has reached the disk is still there afterwards.
class StartPageTest : public FlowTest {};

TEST_F(StartPageTest, AFirstStartRefusesToGoOnUntilConsentIsTicked) {
  Launch();
  EXPECT_FALSE(HasDataFile("kiva_user")) << "nothing is written at start-up";
  auto* tgl = Part<engine::Toggle>("userPrivateTgl");
  ASSERT_TRUE(tgl);
  EXPECT_FALSE(tgl->isOn());
  EXPECT_TRUE(UserManager::User->bgmSwitch && UserManager::User->efmSwitch) << "a new user file has sound on";

  Press("开始游戏");
  EXPECT_TRUE(Shows("请勾选下方用户隐私条例，方可开始游戏。"));
  EXPECT_FALSE(Active("secondPanel")) << "no consent: the slots stay closed";
  EXPECT_FALSE(HasDataFile("kiva_user"));
  Press("了解");
  EXPECT_FALSE(ShowsPart("请勾选下方用户隐私条例"));

  Press("userPrivateTgl");
  EXPECT_TRUE(tgl->isOn());
  Press("开始游戏");
  EXPECT_TRUE(Active("secondPanel/savesList"));
  EXPECT_FALSE(Active("userPrivateGo")) << "the consent block is hidden behind the second screen";
  // Read back from disk, because the toggle has already set the flag in memory and
  // UserManager::User would prove nothing about the write.
  auto onDisk = UserFileOnDisk();
  ASSERT_TRUE(onDisk);
  EXPECT_TRUE(onDisk->UserPrivateSwitch) << "the start button writes the consent";
}

TEST_F(StartPageTest, TheToggleAloneWritesNothingSoTheNextLaunchShowsNoConsent) {
  Launch();
  Press("userPrivateTgl");
  EXPECT_TRUE(UserManager::User->UserPrivateSwitch) << "the consent is kept in memory";
  EXPECT_FALSE(HasDataFile("kiva_user"));
  // With no user file written, this launch starts from a fresh record and the tick made above is
  // gone.
  Launch();
  EXPECT_FALSE(Part<engine::Toggle>("userPrivateTgl")->isOn());
  Press("开始游戏");
  EXPECT_TRUE(Shows("请勾选下方用户隐私条例，方可开始游戏。"));
}

TEST_F(StartPageTest, ConsentGivenOnceIsShownAtTheNextLaunchAndLetsTheStartButtonGoOn) {
  Launch();
  GoToSlots();
  Launch();
  EXPECT_TRUE(Part<engine::Toggle>("userPrivateTgl")->isOn());
  EXPECT_TRUE(StartPageObject()->GetComponent<StartPage>()->IsAllowedStart);
  Press("开始游戏");
  EXPECT_TRUE(Active("secondPanel/savesList"));
}

TEST_F(StartPageTest, TheBackButtonReturnsToTheTitleWithItsBlockAndBindingsRenewed) {
  Launch();
  GoToSlots();
  PressPath("secondPanel/backBtn");
  EXPECT_FALSE(Active("secondPanel"));
  EXPECT_TRUE(Active("userPrivateGo"));
  auto* startBtn = Part<engine::Button>("startBtn");
  ASSERT_TRUE(startBtn);
  // The title has been opened twice by now, at launch and by the back button. Listeners added each
  // time would count 2, and one press would run the handler twice.
  EXPECT_EQ(startBtn->onClick.listenerCount(), 1) << "Open replaces the listeners instead of adding";
  // Unticking on the title keeps the player there again.
  Press("userPrivateTgl");
  Press("开始游戏");
  EXPECT_TRUE(Shows("请勾选下方用户隐私条例，方可开始游戏。"));
  EXPECT_FALSE(Active("secondPanel"));
}

TEST_F(StartPageTest, ThePrivacyTextIsADialogThatClosesAgain) {
  Launch();
  Press("《用户隐私条例》");
  EXPECT_EQ(RootsNamed("UserPrivatePanel"), 1);
  EXPECT_TRUE(Shows("用户隐私条例"));
  EXPECT_FALSE(GameManager::AlllowBuildingClick());
  EXPECT_FALSE(CanPress("开始游戏")) << "the dialog covers the title";
  PressPath("UserPrivatePanel/window/exitBtn");
  // The dialog may take a moment to close, so its root is counted after 0.6 s and not in the frame
  // of the press.
  Seconds(0.6f);
  EXPECT_EQ(RootsNamed("UserPrivatePanel"), 0);
  EXPECT_TRUE(CanPress("开始游戏"));
}

TEST_F(StartPageTest, TheHelpPanelOpensAndCloses) {
  Launch();
  EXPECT_FALSE(Active("qsPanel"));
  Press("帮助");
  EXPECT_TRUE(Active("qsPanel"));
  Press("qsCloseBtn");
  EXPECT_FALSE(Active("qsPanel"));
}

TEST_F(StartPageTest, TheStartButtonRewindsTheTitleAndPlaysItsSound) {
  Launch();
  // Taken before the press and compared as a difference, so sounds played during the launch do not
  // matter.
  const int boos = TimesPlayed("Boo");
  // Lets the logo's tween run first, so that the scale of 0.7 below comes from a rewind and not
  // from a tween that never moved.
  Seconds(1);
  GoToSlots();
  EXPECT_EQ(TimesPlayed("Boo"), boos + 1);
  auto* logo = Part<engine::TweenAnimation>("logo");
  ASSERT_TRUE(logo);
  EXPECT_FALSE(logo->IsPlaying());
  EXPECT_NEAR(StartPageObject()->Find("logo")->localScale.x, 0.7f, 1e-4) << "rewound to its first frame";
}

}  // namespace
