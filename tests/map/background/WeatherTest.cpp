// The season effects: the effect of every date, the ground objects of every season, the rounds
// that change them, and a game loaded in December.
#include "map/background/BackgroundFixture.h"

namespace maptest {
namespace {

TEST(WeatherDates, EachDateHasItsEffect) {
  // The rows sit on both sides of the changes, since week boundaries are where a date rule slips.
  // March keeps its leaves through week 3 and has nothing in week 4, December turns from big to
  // slow snow between weeks 2 and 3, and slow snow runs over the year's end into the first week of
  // January.
  struct Row {
    int month, week;
    const char* effect;
  };
  const Row rows[] = {
      {3, 1, "greenLeaf"}, {3, 3, "greenLeaf"}, {3, 4, ""},        {4, 1, "rain"},     {4, 4, "rain"},
      {5, 2, ""},          {6, 1, "sunshine"},  {7, 4, "sunshine"}, {8, 1, ""},         {9, 1, "yellowLeaf"},
      {9, 4, "yellowLeaf"}, {10, 2, ""},        {11, 4, ""},        {12, 1, "bigSnow"}, {12, 2, "bigSnow"},
      {12, 3, "slowSnow"}, {12, 4, "slowSnow"}, {1, 1, "slowSnow"}, {1, 2, ""},         {2, 3, ""},
  };
  for (const Row& r : rows) EXPECT_EQ(WeaherController::EffectFor(r.month, r.week), r.effect) << r.month << "/" << r.week;
}

TEST_F(BackgroundTest, TheGroundObjectsFollowTheSeason) {
  StartScene();
  // The null guard turns a scene without a controller into a failed assertion on the next line
  // instead of a crash here.
  GroundController* ground = WeaherController::Instance ? WeaherController::Instance->ground : nullptr;
  ASSERT_NE(ground, nullptr);
  struct Row {
    int month;
    bool springBg, autumnBg, yellowUi, greenUi, blueUi;
  };
  const Row rows[] = {
      {4, true, true, false, true, false},     // spring
      {7, true, true, true, false, false},     // summer
      {10, false, true, true, false, false},   // autumn
      {1, false, false, false, false, true},   // winter
  };
  for (const Row& r : rows) {
    // Only the month differs between rows, and Refresh is called directly, so the result depends
    // on the date alone and no round has to run.
    GameManager::pdata->gameTime = GameTime(1, r.month, 2, 1);
    ground->Refresh();
    EXPECT_EQ(ground->springBg->activeSelf(), r.springBg) << r.month;
    EXPECT_EQ(ground->autumnBg->activeSelf(), r.autumnBg) << r.month;
    EXPECT_EQ(ground->yellowUi->activeSelf(), r.yellowUi) << r.month;
    EXPECT_EQ(ground->GreenUi->activeSelf(), r.greenUi) << r.month;
    EXPECT_EQ(ground->blueUi->activeSelf(), r.blueUi) << r.month;
  }
}

class WeatherRounds : public BackgroundTest {
 protected:
  // One whole round, as the next-round button starts it.
  static void Round() {
    MapManager::Instance->NextRound();
    FinishRound();
    ASSERT_FALSE(MapManager::Instance->RoundRunning());
  }
};

TEST_F(WeatherRounds, MarchLeavesGoInWeekFourAprilBringsRainAndMayNothing) {
  // A round advances the calendar by one week, so the test walks 3/3, 3/4, 4/1 and then four more
  // rounds to 5/1.
  GameManager::pdata->gameTime = GameTime(1, 3, 3, 1);
  StartScene();
  EXPECT_EQ(Effect(), "greenLeaf") << "the map start shows the date's effect";
  // The object is fetched while it is showing, so the same pointer can be checked after the round
  // has hidden it.
  engine::GameObject* leaves = WeaherController::Instance->greenLeaf;
  Round();
  EXPECT_EQ(GameManager::pdata->gameTime.week, 4);
  EXPECT_EQ(Effect(), "none");
  EXPECT_FALSE(leaves->activeSelf());
  EXPECT_EQ(WeaherController::Instance->currentWeather, leaves) << "a date without effect keeps the last one recorded";
  Round();
  EXPECT_EQ(GameManager::pdata->gameTime.month, 4);
  EXPECT_EQ(Effect(), "rain");
  for (int i = 0; i < 4; ++i) Round();
  EXPECT_EQ(GameManager::pdata->gameTime.month, 5);
  EXPECT_EQ(Effect(), "none");
  EXPECT_FALSE(WeaherController::Instance->rain->activeSelf());
}

TEST_F(WeatherRounds, TheEffectChangesOnlyInTheRoundsWeatherStep) {
  // March week 4 has no effect and the week after it has rain, so a change made too early in the
  // round would be visible.
  GameManager::pdata->gameTime = GameTime(1, 3, 4, 1);
  StartScene();
  ASSERT_EQ(Effect(), "none");
  MapManager::Instance->NextRound();
  // The calendar moved into April in the first step; the weather waits for its own step.
  Step(3);
  EXPECT_EQ(GameManager::pdata->gameTime.month, 4);
  EXPECT_EQ(Effect(), "none");
  FinishRound();
  EXPECT_EQ(Effect(), "rain");
}

TEST_F(BackgroundTest, AGameLoadedInDecemberShowsWinterRoadsPropsAndBigSnow) {
  // Road, prop and date go into the game data before StartScene, so the winter pictures must come
  // from loading and not from a round's season change.
  SetRoads({Dot(2, 2)});
  GameManager::pdata->Enviroments.EnsureCreated().Add(std::make_shared<EnvironmentPropData>("tm1", Dot(5, 2)));
  GameManager::pdata->gameTime = GameTime(1, 12, 2, 1);
  StartScene();
  EXPECT_EQ(Effect(), "bigSnow");
  EXPECT_EQ(Piece(Dot(2, 2)), "p0_w");
  // The size is asserted first because the next check indexes element 0.
  ASSERT_EQ(Bg()->Props().size(), 1u);
  EXPECT_EQ(Bg()->Props()[0]->Picture(), "Art/EnviromentsPic/tm1_w");
  EXPECT_TRUE(WeaherController::Instance->ground->blueUi->activeSelf());
}

}  // namespace
}  // namespace maptest
