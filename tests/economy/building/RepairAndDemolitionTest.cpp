// The repair and demolition-countdown screens, and a demolition after an upgrade: hero and
// workers go free and nothing paid comes back.
#include <gtest/gtest.h>

#include <string>

#include "core/rules/Const.h"
#include "economy/building/BrokenPanel.h"
#include "economy/building/BuildingUpPanel.h"
#include "economy/building/CrashingPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/economy/building/BuildingScreensWorld.h"

namespace {

using screenstest::BuildingScreensWorld;

// Drives the repair and countdown screens on one hut and checks the hut's state and the stocks
// against fixed numbers. The two plain tests put the hut straight into the state a screen needs.
// The table-driven suite first runs an upgrade through its dialog and the hero chooser, so that
// wood, action points, workers and perhaps a hero are tied up before the hut is demolished.
class RepairAndDemolitionTest : public BuildingScreensWorld {};

TEST_F(RepairAndDemolitionTest, TheRepairScreenRestartsConstructionForFree) {
  hut->State = BuildingState::Broken;
  auto* p = Open<BrokenPanel>(PanelName::brokenHousePanel, hut);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->nameTxt->text, "茅屋");
  EXPECT_EQ(p->introduction->text, "住着一家人的小屋");
  EXPECT_EQ(p->img->sprite, "Art/buildingIcon/hut");
  // Repair is not instant: the hut goes back to Building with 3 rounds to run, while wood, action
  // points and free people keep their starting 1000, 100 and 10.
  Click("fixBtn");
  EXPECT_EQ(hut->State, BuildingState::Building);
  EXPECT_EQ(hut->FinishTime, 3) << "the level-1 build time";
  EXPECT_EQ(hut->TargetTime, 3);
  EXPECT_EQ(Wood(), 1000);
  EXPECT_EQ(ActionPoints(), 100);
  EXPECT_EQ(FreePeople(), 10);
  EXPECT_FALSE(IsOpen("brokenHousePanel"));
}

TEST_F(RepairAndDemolitionTest, TheCountdownShowsDaysLeftAndName) {
  hut->StartCrash(4);
  // This screen is handed the map id, whereas the repair screen gets the record itself.
  auto* p = Open<CrashingPanel>(PanelName::CrashingPanel, hut->Mid);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->lastTime->text, "剩余天数:4");
  EXPECT_EQ(p->nameTxt->text, "茅屋");
}

struct DemolitionCase {
  const char* name;
  const char* heroId;  // "" to upgrade without a hero
  int woodPaid;
};

class Demolition : public RepairAndDemolitionTest, public ::testing::WithParamInterface<DemolitionCase> {};

// Demolition is what the building's view runs at once after the dialog's confirmation.
TEST_P(Demolition, ReleasesHeroAndWorkersAndRefundsNothing) {
  const DemolitionCase& c = GetParam();
  AddHero("spare", "hPlain", "Player");
  if (*c.heroId) AddHero("chosen", c.heroId, "Player");
  Open<BuildingUpPanel>(PanelName::BuildingUpPanel, Request());
  Click("okBtn");
  ASSERT_EQ(chooser.size(), 1u);
  // An empty heroId in the row is answered with nullHeroID, the choice of no hero.
  chooser[0].answer(*c.heroId ? "chosen" : Const::nullHeroID);
  // These must hold first, or the checks after the demolition would prove nothing: the upgrade has
  // taken 2 of the 10 people and the wood.
  ASSERT_EQ(hut->State, BuildingState::Uping);
  ASSERT_EQ(FreePeople(), 8);
  ASSERT_EQ(Wood(), 1000 - c.woodPaid);

  hut->ExecuteFinishCrash();
  EXPECT_EQ(GameManager::GetItemData(hut->Mid), nullptr) << "the building leaves the game at once";
  EXPECT_EQ(FreePeople(), 10) << "the workers go home";
  if (*c.heroId) {
    EXPECT_TRUE(GameManager::GetHero("chosen")->IsFree());
  }
  EXPECT_EQ(Wood(), 1000 - c.woodPaid) << "no refund";
  // The upgrade cost 5 of the 100 action points.
  EXPECT_EQ(ActionPoints(), 95) << "no refund";
}

INSTANTIATE_TEST_SUITE_P(Table, Demolition,
                         ::testing::Values(DemolitionCase{"WithoutAHero", "", 100},
                                           DemolitionCase{"WithTheBuilderHero", "hCivil30", 100},
                                           DemolitionCase{"WithAThriftyHero", "hEco41", 80}),
                         [](const ::testing::TestParamInfo<DemolitionCase>& i) { return std::string(i.param.name); });

}  // namespace
