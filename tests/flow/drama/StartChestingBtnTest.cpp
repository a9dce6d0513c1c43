// The hidden developer button of the title.
#include "tests/flow/start/FlowFixture.h"

#include "flow/drama/StartChestingBtn.h"

using namespace flowtest;

namespace {

class StartChestingBtnTest : public FlowTest {};

// Fifty taps only count; the 51st acts and sets the count back to 0, so the next tap to act is 51
// + 51 = 102.
TEST_F(StartChestingBtnTest, The51stTapUnlocksTheTwoChaptersAndStartsTheCountAgain) {
  Launch();
  for (int i = 0; i < 50; ++i) Press("chestingBtn");
  EXPECT_FALSE(UserManager::IsFinishedDrama("drama001")) << "the 50th tap does nothing";
  EXPECT_FALSE(HasDataFile("kiva_user"));
  Press("chestingBtn");
  EXPECT_TRUE(UserManager::IsFinishedDrama("drama001"));
  EXPECT_TRUE(UserManager::IsFinishedDrama("drama002"));
  EXPECT_TRUE(UserFileOnDisk()->DramaFinished().Count() == 2);
  EXPECT_TRUE(Shows("unlock all dramas"));
  EXPECT_EQ(Part<StartChestingBtn>("chestingBtn")->time, 0);
  for (int i = 0; i < 50; ++i) Press("chestingBtn");
  EXPECT_EQ(UserManager::User->DramaFinished().Count(), 2);
  Press("chestingBtn");
  // The same two ids are added a second time, so the list of finished scenarios grows from 2 to 4.
  EXPECT_EQ(UserManager::User->DramaFinished().Count(), 4) << "the 102nd tap unlocks again";
}

// Switching the button off and on must not pile up click listeners, or one tap would be counted
// several times.
TEST_F(StartChestingBtnTest, ShowingTheButtonAgainLeavesOneListener) {
  Launch();
  engine::GameObject* go = StartPageObject()->Find("chestingBtn");
  go->SetActive(false);
  go->SetActive(true);
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(go->GetComponent<engine::Button>()->onClick.listenerCount(), 1);
}

}  // namespace
