// The calendar: date order and equality, the weekly step with its season events, the live
// refresh slot, and the date texts.
#include <gtest/gtest.h>

#include <any>

#include "core/services/EventCenter.h"
#include "core/services/Util.h"
#include "tests/core/state/StateFixture.h"

using namespace statetest;

namespace {

// Each row checks all three operators on one pair, so a change to one of them that breaks its
// agreement with the others shows up under the row's name.
TEST(GameTimeOrder, ComparesYearMonthWeekAndIgnoresTheDay) {
  struct Case {
    const char* name;
    GameTime a, b;
    // Three separate flags, because the operators can overlap: year 0 equals every year, while the
    // ordering still compares it as a plain number. Year 0, month 3, week 1 is therefore both less
    // than and equal to year 5, month 3, week 1, so "not less and not greater" cannot stand in for
    // equality.
    bool less, greater, equal;
  };
  const Case cases[] = {
      {"year turn", GameTime(1, 12, 4, 7), GameTime(2, 1, 1, 1), true, false, false},
      {"only the day differs", GameTime(3, 5, 2, 1), GameTime(3, 5, 2, 7), false, false, true},
      {"year 0 matches every year", GameTime(0, 3, 1, 0), GameTime(5, 3, 1, 7), true, false, true},
      {"years differ", GameTime(1, 3, 1, 0), GameTime(5, 3, 1, 7), true, false, false},
      {"year 0 on the right", GameTime(5, 3, 2, 1), GameTime(0, 3, 2, 4), false, true, true},
      {"week decides", GameTime(2, 6, 3, 1), GameTime(2, 6, 2, 1), false, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a < c.b, c.less) << c.name;
    EXPECT_EQ(c.a > c.b, c.greater) << c.name;
    EXPECT_EQ(c.a == c.b, c.equal) << c.name;
  }
}

TEST(GameTimeOrder, KeysWrapLikeThirtyTwoBitIntegers) {
  // 30000 * 100000 overflows: the wrapped key makes the later year compare lower.
  EXPECT_TRUE(GameTime(30000, 1, 1, 1) < GameTime(1, 1, 1, 1));
}

TEST(GameTimeText, ShowsYearMonthAndWeek) {
  // The last number is the week (1), although the character after it means day. The day of this
  // date is 7 and does not appear.
  EXPECT_EQ(GameTime(2, 3, 1, 7).ToString(), "(2年3月1日)");
}

class Calendar : public StateTest {
 protected:
  int toWinter = 0;
  int winterEnd = 0;
  // Both handlers capture this fixture and write to its counters, so they may be called only while
  // the test object lives.
  void SetUp() override {
    StateTest::SetUp();
    EventCenter::RigisteEvent(TopEventType::ToWinter, [this](const std::any&) { ++toWinter; });
    EventCenter::RigisteEvent(TopEventType::WinterEnd, [this](const std::any&) { ++winterEnd; });
  }
  // Returns a reference into the live state, so assigning to it moves the very date that
  // TimeManager then steps.
  GameTime& Date() { return GameManager::pdata->gameTime; }
};

TEST_F(Calendar, AWeekFromTheLastWeekOfAMonthTurnsTheMonthAndMayRaiseASeasonEvent) {
  struct Case {
    GameTime from;
    GameTime to;
    int toWinter, winterEnd;
  };
  // The event depends on the month that is entered: December, January and February raise ToWinter,
  // March and May raise WinterEnd, June raises neither. A week step keeps the day at 7, and a
  // month has four weeks, so year 1, month 12, week 4 becomes year 2, month 1, week 1. The last
  // row stays inside its month and raises nothing.
  const Case cases[] = {
      {GameTime(1, 12, 4, 7), GameTime(2, 1, 1, 7), 1, 0},
      {GameTime(1, 2, 4, 7), GameTime(1, 3, 1, 7), 0, 1},
      {GameTime(1, 5, 4, 7), GameTime(1, 6, 1, 7), 0, 0},
      {GameTime(1, 11, 4, 7), GameTime(1, 12, 1, 7), 1, 0},
      {GameTime(1, 1, 4, 7), GameTime(1, 2, 1, 7), 1, 0},  // February counts as winter coming
      {GameTime(1, 4, 4, 7), GameTime(1, 5, 1, 7), 0, 1},
      {GameTime(1, 7, 2, 7), GameTime(1, 7, 3, 7), 0, 0},
  };
  for (const Case& c : cases) {
    // The handlers stay registered for the whole test and keep adding up, so each row has to start
    // from zero.
    toWinter = winterEnd = 0;
    Date() = c.from;
    TimeManager::PassOneWeek(1);
    EXPECT_EQ(Date().year, c.to.year) << c.from.ToString();
    EXPECT_EQ(Date().month, c.to.month) << c.from.ToString();
    EXPECT_EQ(Date().week, c.to.week) << c.from.ToString();
    EXPECT_EQ(Date().day, c.to.day) << c.from.ToString();
    EXPECT_EQ(toWinter, c.toWinter) << c.from.ToString();
    EXPECT_EQ(winterEnd, c.winterEnd) << c.from.ToString();
  }
}

TEST_F(Calendar, AYearOfWeeksRaisesEachWinterEventOncePerSeasonMonth) {
  Date() = GameTime(1, 1, 1, 7);
  // 12 months of 4 weeks make 48, which leads back to the same week one year later. The starting
  // January raises nothing, as only entering a month counts; the January among the three is the
  // one of year 2.
  TimeManager::PassOneWeek(48);
  EXPECT_EQ(Date().year, 2);
  EXPECT_EQ(Date().month, 1);
  EXPECT_EQ(Date().week, 1);
  EXPECT_EQ(winterEnd, 3);  // March, April, May
  EXPECT_EQ(toWinter, 3);   // February, December, January
}

TEST_F(Calendar, TheLiveRefreshDialogIsRefreshedAfterTheWeek) {
  std::vector<std::string> seen;
  // The pointer serves only as an identity to compare. It points at a vector, not at a panel, so
  // nothing may dereference it.
  auto* panel = reinterpret_cast<PanelBase*>(&seen);
  // The text is built from the date at the moment of the call, which is how the test tells a
  // refresh after the step from one before it.
  TimeManager::refreshPanelHook = [&](PanelBase* p) {
    EXPECT_EQ(p, panel);
    seen.push_back("refresh at day " + std::to_string(Date().day) + " week " + std::to_string(Date().week));
  };
  Date() = GameTime(1, 3, 1, 7);
  TimeManager::PassOneWeek(1);
  EXPECT_TRUE(seen.empty()) << "no dialog stored";
  TimeManager::panelRefresh = panel;
  // The first pass went from week 1 to week 2 with no dialog stored. This one goes to week 3, and
  // a refresh made before the step would have recorded week 2.
  TimeManager::PassOneWeek(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "refresh at day 7 week 3");
  int hud = 0;
  // Set only after the weeks have passed, so the count covers Init alone.
  StateHooks::refreshHud = [&] { ++hud; };
  TimeManager::Init();
  EXPECT_EQ(hud, 1);
}

TEST_F(Calendar, SeasonsOfTheMonths) {
  struct Case {
    int month;
    Weather weather;
    int code;
  };
  const Case cases[] = {{1, Weather::winter, 4}, {2, Weather::winter, 4},  {3, Weather::spring, 1}, {5, Weather::spring, 1},
                        {6, Weather::summer, 2}, {8, Weather::summer, 2},  {9, Weather::autumn, 3}, {11, Weather::autumn, 3},
                        {12, Weather::winter, 4}};
  for (const Case& c : cases) {
    Date() = GameTime(1, c.month, 1, 7);
    EXPECT_EQ(GameManager::CurrentWeather(), c.weather) << c.month;
    EXPECT_EQ(Util::GetWeather(), c.code) << c.month;
  }
}

TEST_F(Calendar, SeasonProgressRunsFromOneTwelfthToOne) {
  struct Case {
    int month, week;
    float percent;
  };
  // The share is the number of weeks into a three-month season over 12. May week 4 is 2 * 4 + 4 =
  // 12, the full season, and January week 1 is the fifth week of a winter that began in December,
  // so 5 / 12.
  const Case cases[] = {{3, 1, 1.0f / 12}, {5, 4, 1.0f},      {6, 1, 1.0f / 12}, {8, 4, 1.0f}, {9, 2, 2.0f / 12},
                        {11, 4, 1.0f},     {12, 1, 1.0f / 12}, {1, 1, 5.0f / 12}, {2, 4, 1.0f}};
  for (const Case& c : cases) {
    Date() = GameTime(1, c.month, c.week, 7);
    EXPECT_FLOAT_EQ(Util::GetSeasonPercent(), c.percent) << c.month << "/" << c.week;
  }
}

TEST_F(Calendar, DateAndRoundTexts) {
  Date() = GameTime(3, 11, 2, 7);
  EXPECT_EQ(Util::GetGameTimeStr(), "3年11月2周");
  struct Case {
    int rounds;
    const char* text;
  };
  // Four rounds make a month, and a remainder of zero is left out unless the whole count is zero.
  // 9999 is 2499 * 4 + 3, hence 2499 months and 3 weeks.
  const Case cases[] = {{0, "0周"}, {3, "3周"}, {4, "1月"}, {5, "1月1周"}, {8, "2月"}, {9999, "2499月3周"}};
  for (const Case& c : cases) EXPECT_EQ(Util::GetTimeStr(c.rounds), c.text) << c.rounds;
}

}  // namespace
