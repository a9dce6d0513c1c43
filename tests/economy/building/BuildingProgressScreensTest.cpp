// The construction and upgrade progress screens: what they show, the finish-at-once video and
// its refusals, and the tutorial that hides it.
#include <gtest/gtest.h>

#include <string>

#include "economy/building/BuildingBuildingPanel.h"
#include "economy/building/UpingPanel.h"
#include "engine/platform/PlatformKits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/economy/building/BuildingScreensWorld.h"

namespace {

using screenstest::BuildingScreensWorld;

// Fixture for the two progress screens. Each test puts the hut into a state with StartBuilding or
// StartUping, opens the matching screen on that record and then drives it through its buttons.
class ProgressScreensTest : public BuildingScreensWorld {
 protected:
  void SetUp() override {
    BuildingScreensWorld::SetUp();
    // The video has to be initialised before a finish button is pressed, and again whenever
    // Configure swaps the platform kits, as the failing-ad test does.
    engine::Platform::RewardedVideo().Init();
  }
  // Presses the finish button, agrees to the video and lets it play to its end.
  void WatchVideo() {
    Click("addTimeBtn");
    Click("好的");
    // The wait has to outlast the video, because callers check the outcome straight afterwards.
    Seconds(2.5f);
  }
  // A null component counts as hidden, and so does an active button under an inactive parent,
  // because the whole hierarchy is asked.
  static bool Shown(engine::Behaviour* b) { return b && b->gameObject()->activeInHierarchy(); }
};

TEST_F(ProgressScreensTest, TheConstructionScreenShowsRoundsLeftNameAndPicture) {
  hut->StartBuilding();
  // FinishTime holds the rounds left, so setting 2 here fixes the number the text must end with.
  hut->FinishTime = 2;
  auto* p = Open<BuildingBuildingPanel>(PanelName::BuildingBuildingPanel, hut);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->lastTime->text, "剩余时间:2");
  EXPECT_EQ(p->nameTxt->text, "茅屋");
  EXPECT_EQ(p->img->sprite, "Art/buildingIcon/hut");
  EXPECT_TRUE(Shown(p->addTimeBtn));
}

TEST_F(ProgressScreensTest, AnUpgradeJustStartedWithoutAHeroShowsNothingDone) {
  hut->StartUping(10);
  // The record goes in as a pointer to its base type, while other tests pass hut as it is, so the
  // screen has to accept both.
  auto* p = Open<UpingPanel>(PanelName::UpingPanel, std::shared_ptr<MapItemData>(hut));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->lastTime->text, "0/10(周)");
  EXPECT_FLOAT_EQ(p->bar->fillAmount, 0.0f);
  EXPECT_EQ(p->nameTxt->text, "茅屋");
  EXPECT_TRUE(Shown(p->addTimeBtn));
}

TEST_F(ProgressScreensTest, TheDoneShareIsGuardedAndClamped) {
  struct Row {
    int finish, target;
    float share;
  };
  // The share is (target - finish) / target, held within 0 and 1, with 0 for a target of 0. So 9
  // of 10 left gives 0.1, 12 of 10 would give -0.2 and becomes 0, and -3 of 10 would give 1.3 and
  // becomes 1.
  for (const Row& r : {Row{10, 10, 0.0f}, Row{9, 10, 0.1f}, Row{0, 10, 1.0f}, Row{0, 0, 0.0f}, Row{5, 0, 0.0f},
                       Row{12, 10, 0.0f}, Row{-3, 10, 1.0f}, Row{9999, 3, 0.0f}}) {
    MapBuildingData d;
    d.FinishTime = r.finish;
    d.TargetTime = r.target;
    EXPECT_FLOAT_EQ(UpingPanel::DoneShare(d), r.share) << r.finish << "/" << r.target;
  }
}

TEST_F(ProgressScreensTest, TheTutorialHidesBothFinishButtons) {
  UseTutorial();
  hut->StartBuilding();
  auto* building = Open<BuildingBuildingPanel>(PanelName::BuildingBuildingPanel, hut);
  ASSERT_NE(building, nullptr);
  EXPECT_FALSE(Shown(building->addTimeBtn));
  building->Close();
  Step();
  hut->StartUping(10);
  auto* uping = Open<UpingPanel>(PanelName::UpingPanel, hut);
  ASSERT_NE(uping, nullptr);
  EXPECT_FALSE(Shown(uping->addTimeBtn));
}

TEST_F(ProgressScreensTest, AWatchedVideoFinishesAConstructionTheViewStillShows) {
  hut->StartBuilding();
  // The view is what lets the video take effect on a construction: the next test leaves this call
  // out and the state stays Building.
  ShowView(hut);
  Open<BuildingBuildingPanel>(PanelName::BuildingBuildingPanel, hut);
  Click("addTimeBtn");
  EXPECT_TRUE(Shows("立即完成"));
  EXPECT_TRUE(Shows("看一段小广告？立即完成此次任务！"));
  Click("好的");
  Seconds(2.5f);
  EXPECT_EQ(hut->State, BuildingState::FilishBuilding) << "it waits to be accepted";
  EXPECT_EQ(locationRefreshes, 1);
  EXPECT_TRUE(Shows("时间已缩短"));
  EXPECT_FALSE(IsOpen("BuildingBuildingPanel"));
}

TEST_F(ProgressScreensTest, WithoutAViewShowingTheConstructionTheVideoChangesNothing) {
  hut->StartBuilding();
  // StartBuilding chooses the time itself, so it is read here rather than written as a number.
  const int before = hut->FinishTime;
  Open<BuildingBuildingPanel>(PanelName::BuildingBuildingPanel, hut);
  WatchVideo();
  EXPECT_EQ(hut->State, BuildingState::Building);
  EXPECT_EQ(hut->FinishTime, before);
  EXPECT_EQ(locationRefreshes, 0);
  EXPECT_TRUE(Shows("该建筑已经建设完成了"));
  EXPECT_FALSE(IsOpen("BuildingBuildingPanel"));
}

// Unlike a construction, an upgrade finishes without ShowView. It stops at FilishUping, so the
// level gain still waits for the owner's tap.
TEST_F(ProgressScreensTest, AWatchedVideoFinishesARunningUpgrade) {
  hut->StartUping(10);
  Open<UpingPanel>(PanelName::UpingPanel, hut);
  Click("addTimeBtn");
  EXPECT_TRUE(Shows("立即建成"));
  Click("好的");
  Seconds(2.5f);
  EXPECT_EQ(hut->State, BuildingState::FilishUping);
  EXPECT_EQ(locationRefreshes, 1);
  EXPECT_TRUE(Shows("时间已缩短"));
  EXPECT_FALSE(IsOpen("UpingPanel"));
}

TEST_F(ProgressScreensTest, AnUpgradeThatEndedMeanwhileIsLeftAlone) {
  hut->StartUping(10);
  Open<UpingPanel>(PanelName::UpingPanel, hut);
  Click("addTimeBtn");
  Click("好的");
  // The state is changed between agreeing and the video's end, so the screen must look at the
  // record again when the video is over. A FinishTime still at 9999 proves that nothing was
  // written.
  hut->StartIdle(9999);  // the upgrade was accepted while the video played
  Seconds(2.5f);
  EXPECT_EQ(hut->State, BuildingState::Idle);
  EXPECT_EQ(hut->FinishTime, 9999);
  EXPECT_TRUE(Shows("该建筑已经建设完成了"));
}

TEST_F(ProgressScreensTest, AFailedOrRefusedVideoChangesNothingAndTheScreenStays) {
  hut->StartUping(10);
  Open<UpingPanel>(PanelName::UpingPanel, hut);
  Click("addTimeBtn");
  Click("不");
  // Waiting as long as a video would take shows that declining started nothing that ends later.
  Seconds(2.5f);
  EXPECT_EQ(hut->FinishTime, 10);
  EXPECT_TRUE(IsOpen("UpingPanel"));

  engine::PlatformKits kits;
  kits.adSucceeds = false;
  engine::Platform::Configure(kits);
  engine::Platform::RewardedVideo().Init();
  // The same screen is used again, which works only because declining left it open.
  WatchVideo();
  EXPECT_EQ(hut->State, BuildingState::Uping);
  EXPECT_EQ(hut->FinishTime, 10);
  EXPECT_TRUE(Shows("暂无广告，请等等再试"));
  EXPECT_TRUE(IsOpen("UpingPanel"));
}

}  // namespace
