// A production building pays a recipe's needs, works for its rounds, fixes its hero's bonus
// when it finishes and waits for the owner to collect.
#include <gtest/gtest.h>

#include "core/rules/Const.h"
#include "tests/economy/production/ProductionWorld.h"

using namespace productiontest;

namespace {

// Here SetUp already calls Start(), so each test begins in a running world with an idle field at
// level 1.
class ProductionCycle : public ProductionWorld {
 protected:
  std::shared_ptr<FieldData> field;

  void SetUp() override {
    ProductionWorld::SetUp();
    field = AddProducer("fieldA", 300000001, Dot(5, 5));
    Start();
  }
};

// Everything is paid at the start: 4 food leave the warehouse, 6 workers are bound in the hut and
// ActiveValue drops to 97. FinishTime counts down from here, while TargetTime keeps the whole for
// the progress bar.
TEST_F(ProductionCycle, StartingPaysTheNeedsAndLocksTheWorkers) {
  std::vector<SingleReward> more;
  auto wheat = std::make_shared<PlantData>("wheat");
  ASSERT_TRUE(field->CanProduce(*wheat, more));
  field->Producing(wheat, Const::nullHeroID);
  EXPECT_EQ(Stock(store, "food"), 46);
  EXPECT_EQ(hut->workPeople, 6);
  EXPECT_EQ(Party("Player")->ActiveValue, 97);
  EXPECT_EQ(field->State, BuildingState::Working);
  EXPECT_EQ(field->FinishTime, 3);
  EXPECT_EQ(field->TargetTime, 3);
  // This compares pointers: the building holds the very recipe object it was given, not a copy.
  EXPECT_EQ(field->currentProduction, wheat);
  EXPECT_EQ(std::string(field->heroOnlyId), "nullHero");
  EXPECT_TRUE(Has(playerEvents, "productionbuildingwork/1/wheat"));
  EXPECT_EQ(hudRefreshes, 1);
}

// `more` lists just the shortfall of each need. Wheat asks for 4 food and 3 are held, so 1 is
// named. It asks for 6 workers and 4 are free while 5 are busy, so 2 are named.
TEST_F(ProductionCycle, NeedsNotHeldAreNamed) {
  store->Goods()[0]->Count = 3;
  hut->workPeople = 5;
  std::vector<SingleReward> more;
  EXPECT_FALSE(field->CanProduce(PlantData("wheat"), more));
  EXPECT_EQ(more, (std::vector<SingleReward>{{"food", 1, 0}, {"people", 2, 0}}));
}

// FinishTime serves two countdowns. It runs from 3 down to the finish, is then set to 999 and goes
// on falling by one per round while the product waits: round 13 is ten rounds after the finish, so
// 999 - 10 = 989.
TEST_F(ProductionCycle, OverItsRoundsThenWaitsForTheCollection) {
  field->Producing(std::make_shared<PlantData>("wheat"), Const::nullHeroID);
  struct Step {
    int round;
    BuildingState state;
    int finishTime;
  };
  const std::vector<Step> steps{{1, BuildingState::Working, 2},
                                {2, BuildingState::Working, 1},
                                {3, BuildingState::FilishSth, 999},
                                {4, BuildingState::FilishSth, 998},
                                {13, BuildingState::FilishSth, 989}};
  int done = 0;
  for (const Step& s : steps) {
    // The rounds in the table are absolute, so only the difference to the previous step is played:
    // 1, 1, 1, 1 and then 9.
    Rounds(s.round - done);
    done = s.round;
    EXPECT_EQ(field->State, s.state) << "after round " << s.round;
    EXPECT_EQ(field->FinishTime, s.finishTime) << "after round " << s.round;
  }
  EXPECT_EQ(hut->workPeople, 0) << "the workers came home when the work was done";
  EXPECT_FLOAT_EQ(field->HeroAdditionPercent, 1.0f);
  ASSERT_TRUE(field->currentProduction) << "the recipe waits with the product";
  // Comparing the whole list shows that the finish is reported once and not again in the ten
  // waiting rounds.
  EXPECT_EQ(buildLines, (std::vector<std::string>{"[图腾1]的[农田]已生产完成"}));
  EXPECT_TRUE(Has(playerEvents, "fieldworkback/1/0")) << "a field counts its finish before any collection";
}

struct YieldCase {
  const char* name;
  const char* prefab;
  const char* recipe;
  const char* hero;  // a hero id of the table, or "" for none
  float factor;
  int collected;
  int estimate;
};

class ProductionYield : public ProductionWorld, public ::testing::WithParamInterface<YieldCase> {};

TEST_P(ProductionYield, WithAndWithoutAHero) {
  const YieldCase& c = GetParam();
  auto b = AddProducer(c.prefab, 300000001, Dot(5, 5));
  std::string hero = Const::nullHeroID;
  // Tests the first character, so "" means no hero. The table id in c.hero picks the hero's
  // values, while Producing is given the hero's own id "h1".
  if (*c.hero) {
    AddHero("h1", c.hero);
    hero = "h1";
  }
  Start();
  ProduceToTheEnd(*b, c.recipe, hero);
  EXPECT_FLOAT_EQ(b->HeroAdditionPercent, c.factor);
  EXPECT_EQ(b->GetCurrentRapeCount(), c.collected);
  // Must stay ahead of the collection, which clears currentProduction and would leave a null
  // pointer to dereference here.
  EXPECT_EQ(b->GetEstimatedCount(*b->currentProduction), c.estimate) << "the screens show no hero bonus";
  std::vector<SingleReward> got;
  ASSERT_TRUE(b->TryGetWorkBack(got));
  EXPECT_EQ(got, (std::vector<SingleReward>{{"wheat", c.collected, 0}}));
  EXPECT_EQ(Stock(store, "wheat"), c.collected);
}

// fieldA doubles, fieldB makes one and a half; wheat yields 5, oats 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProductionYield,
    ::testing::Values(YieldCase{"ProduceTwentyAddsATenth", "fieldA", "wheat", "p20", 1.1f, 11, 10},
                      YieldCase{"NoHero", "fieldA", "wheat", "", 1.0f, 10, 10},
                      YieldCase{"HalvesAreTruncated", "fieldB", "oats", "", 1.0f, 4, 4},
                      YieldCase{"ProduceElevenStillFour", "fieldB", "oats", "p11", 1.05f, 4, 4},
                      YieldCase{"ProduceOneGivesNoBonus", "fieldA", "wheat", "p1", 1.0f, 10, 10},
                      YieldCase{"ProduceMinusThreeTakesAHundredth", "fieldA", "wheat", "pm3", 0.99f, 9, 10},
                      YieldCase{"ADeepNegativeHeroYieldsNothingRatherThanTakes", "fieldA", "wheat", "pm300", -0.5f, 0, 10}),
    [](const ::testing::TestParamInfo<YieldCase>& i) { return std::string(i.param.name); });

// LocalMid ties the hero to the building's Mid while the work runs and returns to 0 at the finish,
// when the field lets go of the hero too.
TEST_F(ProductionCycle, TheHeroEarnsTheRoundsPlusOneTimesTheBuildingsExperience) {
  auto hero = AddHero("h1", "p20");
  field->Producing(std::make_shared<PlantData>("wheat"), "h1");
  EXPECT_EQ(hero->LocalMid, field->Mid);
  Rounds(3);
  EXPECT_EQ(hero->Exp, 40) << "3 rounds x 10, and 10 more from the finish";
  EXPECT_EQ(hero->LocalMid, 0) << "the hero is free again";
  EXPECT_FALSE(field->ContainHero());
}

// The cut from 3 rounds to 1 applies to FinishTime and TargetTime alike, so WorkingFill starts at
// 1 - 1/1 = 0. ProducingFill divides by the recipe's own 3 rounds and therefore starts at about
// 0.67.
TEST_F(ProductionCycle, TheTutorialShortensLongRecipesToOneRound) {
  UseTutorial();
  field->Producing(std::make_shared<PlantData>("wheat"), Const::nullHeroID);
  EXPECT_EQ(field->FinishTime, 1);
  EXPECT_EQ(field->TargetTime, 1);
  EXPECT_EQ(tips, (std::vector<std::string>{"在新手教程中，生产时间已为您缩短了"}));
  EXPECT_FLOAT_EQ(field->WorkingFill(), 0.0f);
  EXPECT_FLOAT_EQ(field->ProducingFill(), 1.0f - 1.0f / 3.0f) << "the dialog measures against the recipe's time";
  Round();
  EXPECT_EQ(field->State, BuildingState::FilishSth);
}

// Oats already take one round, so there is nothing to shorten and no tip may appear.
TEST_F(ProductionCycle, TheTutorialLeavesOneRoundRecipesAlone) {
  UseTutorial();
  field->Producing(std::make_shared<PlantData>("oats"), Const::nullHeroID);
  EXPECT_EQ(field->FinishTime, 1);
  EXPECT_TRUE(tips.empty());
}

TEST_F(ProductionCycle, TheTutorialDoesNotHurryAnotherTribe) {
  UseTutorial();
  // The owner has to change before Producing, because the length of the work is settled in that
  // call.
  totem->_partyId = "Party1";
  field->Producing(std::make_shared<PlantData>("wheat"), Const::nullHeroID);
  EXPECT_EQ(field->FinishTime, 3);
  EXPECT_TRUE(tips.empty());
}

// Food and ActiveValue stay spent, but the workers and the hero are released. The hero has worked
// one round and still has 0 experience, so nothing is granted while the work is running.
TEST_F(ProductionCycle, StoppingReturnsNothingPaid) {
  auto hero = AddHero("h1", "p20");
  field->Producing(std::make_shared<PlantData>("wheat"), "h1");
  Round();
  field->StopProducing();
  EXPECT_EQ(field->State, BuildingState::Idle);
  EXPECT_EQ(field->FinishTime, 9999);
  EXPECT_FALSE(field->currentProduction);
  EXPECT_EQ(Stock(store, "food"), 46);
  EXPECT_EQ(Party("Player")->ActiveValue, 97);
  EXPECT_EQ(hut->workPeople, 0);
  EXPECT_EQ(hero->LocalMid, 0);
  EXPECT_EQ(hero->Exp, 0) << "a stopped production earns nothing";
}

// The finish takes effect inside the call, without a round: FinishTime is exactly 999, not yet
// counted down.
TEST_F(ProductionCycle, FinishingNowWaitsForTheCollectionAtOnce) {
  field->Producing(std::make_shared<PlantData>("wheat"), Const::nullHeroID);
  field->FinishNow();
  EXPECT_EQ(field->State, BuildingState::FilishSth);
  EXPECT_EQ(field->FinishTime, 999);
  EXPECT_EQ(field->GetCurrentRapeCount(), 10);
}

// A missing time is logged and read as 0. The building still enters Working and needs one round to
// finish, so starting never completes a recipe by itself.
TEST_F(ProductionCycle, ARecipeWithoutTimeFinishesAtTheNextRound) {
  auto quick = std::make_shared<PlantData>("quick");
  EXPECT_EQ(quick->NeedTime(), 0);
  EXPECT_TRUE(AnyErrorContains("尝试查找时间，列表中没有!!!!!"));
  field->Producing(quick, Const::nullHeroID);
  EXPECT_EQ(field->State, BuildingState::Working);
  EXPECT_FLOAT_EQ(field->WorkingFill(), 1.0f) << "no time to wait is no division by zero";
  Round();
  EXPECT_EQ(field->State, BuildingState::FilishSth);
}

// The level is read on each call, so raising Lv on an existing building unlocks rye at once and
// lifts the multiplier from 2 to 3.
TEST_F(ProductionCycle, ARecipeAboveTheBuildingsLevelIsLocked) {
  PlantData rye("rye");
  EXPECT_TRUE(field->IsLocked(rye));
  EXPECT_FALSE(field->IsLocked(PlantData("wheat")));
  field->Lv = 2;
  EXPECT_FALSE(field->IsLocked(rye));
  EXPECT_FLOAT_EQ(field->AddRes(), 3.0f) << "the multiplier follows the level";
}

struct FillCase {
  const char* name;
  int finishTime;
  int targetTime;
  float fill;
};

class WorkingFill : public ProductionCycle, public ::testing::WithParamInterface<FillCase> {};

// The share is 1 - FinishTime / TargetTime, held between 0 and 1: 3 of 4 left gives 0.25, 9 of 3
// would give -2 and stays at 0, and -2 of 3 would pass 1 and stops there. A whole of 0 counts as
// done, which avoids the division.
TEST_P(WorkingFill, IsTheShareDone) {
  const FillCase& c = GetParam();
  // The fields are set by hand instead of through Producing, so that combinations such as 9 rounds
  // left of 3 can be tried.
  field->State = BuildingState::Working;
  field->FinishTime = c.finishTime;
  field->TargetTime = c.targetTime;
  EXPECT_FLOAT_EQ(field->WorkingFill(), c.fill);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkingFill,
                         ::testing::Values(FillCase{"OneOfFourDone", 3, 4, 0.25f}, FillCase{"JustStarted", 4, 4, 0.0f},
                                           FillCase{"NoWholeCountsAsDone", 0, 0, 1.0f},
                                           FillCase{"MoreLeftThanTheWholeStaysAtZero", 9, 3, 0.0f},
                                           FillCase{"OverrunStopsAtOne", -2, 3, 1.0f}),
                         [](const ::testing::TestParamInfo<FillCase>& i) { return std::string(i.param.name); });

}  // namespace
