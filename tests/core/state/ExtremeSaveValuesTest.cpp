// Values a save may hold at the ends of the int range (a damaged or hostile file): the rules
// that compute with them wrap as the game's 32-bit ints do, or stop at the range's ends where a
// value feeds a distance or a conversion, and never overflow. In-range values give what they
// always gave. The suite's sanitizer build turns any overflow here into a failure.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>

#include "core/grid/Dot.h"
#include "core/services/IntMath.h"
#include "core/services/Util.h"
#include "tests/core/state/StateFixture.h"

using namespace statetest;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// The wrapping helpers keep the low 32 bits: 65536 * 65536 is 2^32, which leaves 0, and negating
// the minimum gives 2^31, which is the minimum again. Saturate stops at the nearer end instead, so
// 2^40 becomes the maximum.
TEST(IntMath, WrapsAndConvertsWithoutUndefinedResults) {
  EXPECT_EQ(intmath::WrapAdd(kMax, 1), kMin);
  EXPECT_EQ(intmath::WrapSub(kMin, 1), kMax);
  EXPECT_EQ(intmath::WrapMul(kMin, -1), kMin);
  EXPECT_EQ(intmath::WrapMul(65536, 65536), 0);
  EXPECT_EQ(intmath::Saturate(std::int64_t{1} << 40), kMax);
  EXPECT_EQ(intmath::Saturate(-(std::int64_t{1} << 40)), kMin);
  struct Case {
    const char* name;
    double value;
    int trunc, floor;
  };
  // Values outside the range stop at its ends, because converting them directly to int is
  // undefined. 2147483520 is 2^31 - 128, the last float that still fits. For -2147483648.5,
  // truncation lands on the minimum, while the floor would be one below it and is held there.
  const Case cases[] = {
      {"NaN is 0", std::nan(""), 0, 0},
      {"plus infinity stops at the maximum", INFINITY, kMax, kMax},
      {"minus infinity stops at the minimum", -INFINITY, kMin, kMin},
      {"past the maximum", 3e9, kMax, kMax},
      {"past the minimum", -3e9, kMin, kMin},
      {"truncation goes toward zero, floor down", -2.5, -2, -3},
      {"the largest float below 2^31 is kept", 2147483520.0, 2147483520, 2147483520},
      {"just above the minimum truncates to it", -2147483648.5, kMin, kMin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(intmath::TruncToInt(c.value), c.trunc) << c.name;
    EXPECT_EQ(intmath::FloorToInt(c.value), c.floor) << c.name;
  }
}

TEST(DotExtremes, WorldPositionsWrapAndDistancesStopAtTheMaximum) {
  struct Case {
    const char* name;
    Dot tile;
    float x, y, z;
  };
  // The ordinary tile shows the rule: the first value is twice the second coordinate minus the
  // first, 2 * (5 - 3) = 4, the second is their sum, 8, and the depth is a tenth of that sum. Each
  // integer step wraps: for (kMin, kMax) the difference 2^32 - 1 becomes -1 and is doubled to -2.
  const Case cases[] = {
      {"an ordinary tile", Dot(3, 5), 4, 8, 0.8f},
      {"opposite ends: the difference and the sum wrap to -1", Dot(kMin, kMax), -2, -1, -0.1f},
      {"both at the maximum: the sum wraps to -2", Dot(kMax, kMax), 0, -2, -0.2f},
      {"the minimum: twice its negation wraps to 0", Dot(kMin, 0), 0, static_cast<float>(kMin), 0.1f * static_cast<float>(kMin)},
  };
  for (const Case& c : cases) {
    const engine::Vec3 p = Dot::GetWorldPosByDot(c.tile, true);
    EXPECT_EQ(p.x, c.x) << c.name;
    EXPECT_EQ(p.y, c.y) << c.name;
    EXPECT_FLOAT_EQ(p.z, c.z) << c.name;
    // With false the depth is a fixed -10, whatever the tile.
    EXPECT_EQ(Dot::GetWorldPosByDot(c.tile, false).z, -10.0f) << c.name;
  }
  EXPECT_EQ(Dot::GetGamePosByWorldPos(4, 8), Dot(3, 5)) << "an ordinary point finds its tile";
  // Points that cannot be expressed as a tile, too large or NaN, give tile (0, 0) and not a tile
  // at the end of the range.
  EXPECT_EQ(Dot::GetGamePosByWorldPos(1e30f, 1e30f), Dot(0, 0)) << "a point past the int range";
  EXPECT_EQ(Dot::GetGamePosByWorldPos(std::nanf(""), std::nanf("")), Dot(0, 0));
  EXPECT_EQ(Dot::ManhattanDistance(Dot(0, 0), Dot(3, -4)), 7);
  EXPECT_EQ(Dot::ManhattanDistance(Dot(kMin, kMin), Dot(kMax, kMax)), kMax);
  // The distance here is 2^31, one more than an int can hold, so it stops at the maximum; wrapped,
  // it would come out negative.
  EXPECT_EQ(Dot::ManhattanDistance(Dot(kMin, 0), Dot(0, 0)), kMax);
  EXPECT_EQ(Dot::SingleLineDistance(Dot(kMin, 0), Dot(kMax, 5)), kMax);
  // The larger of the two axis distances counts: 3 and 8 give 8.
  EXPECT_EQ(Dot::SingleLineDistance(Dot(2, 9), Dot(5, 1)), 8);
}

class ExtremeSave : public StateTest {
 protected:
  GameTime& Date() { return GameManager::pdata->gameTime; }
};

TEST_F(ExtremeSave, SeasonShareWrapsWithTheWeekAndMonth) {
  struct Case {
    const char* name;
    GameTime date;
    float share;
  };
  // The share is four weeks for each month gone by in the season, plus the week, over 12. April
  // week 2 is 4 + 2 = 6, a half. With the largest week, May gives 8 + kMax, which wraps to kMin +
  // 7, and January 4 + kMax, which wraps to kMin + 3.
  const Case cases[] = {
      {"spring, week 6 of 12", GameTime(1, 4, 2, 1), 0.5f},
      {"January continues the winter", GameTime(1, 1, 3, 1), 7 / 12.0f},
      {"a month past the range counts as December", GameTime(1, kMax, 3, 1), 3 / 12.0f},
      {"a spring month with the largest week wraps", GameTime(1, 5, kMax, 1), static_cast<float>(kMin + 7) / 12.0f},
      {"the smallest month: four times it wraps to 0", GameTime(1, kMin, 0, 1), 0.0f},
      {"January with the largest week wraps", GameTime(1, 1, kMax, 1), static_cast<float>(kMin + 3) / 12.0f},
  };
  for (const Case& c : cases) {
    Date() = c.date;
    EXPECT_FLOAT_EQ(Util::GetSeasonPercent(), c.share) << c.name;
  }
}

TEST_F(ExtremeSave, ADayStepWrapsEachPartOfTheDate) {
  struct Case {
    const char* name;
    GameTime from, to;
  };
  // Day 7 turns the week and week 4 turns the month. A part that wraps does not carry into the
  // next one: the largest day ends at the smallest with the week unchanged, and the largest week
  // does the same to the month.
  const Case cases[] = {
      {"an ordinary week turn", GameTime(1, 3, 1, 7), GameTime(1, 3, 2, 1)},
      {"the largest day wraps and turns nothing", GameTime(1, 3, 1, kMax), GameTime(1, 3, 1, kMin)},
      {"the largest week wraps on the week turn", GameTime(1, 3, kMax, 7), GameTime(1, 3, kMin, 1)},
      {"the largest month wraps on the month turn", GameTime(1, kMax, 4, 7), GameTime(1, kMin, 1, 1)},
      {"the largest year wraps on the year turn", GameTime(kMax, 12, 4, 7), GameTime(kMin, 1, 1, 1)},
  };
  for (const Case& c : cases) {
    Date() = c.from;
    TimeManager::AddOneGameDayTime();
    EXPECT_EQ(Date().year, c.to.year) << c.name;
    EXPECT_EQ(Date().month, c.to.month) << c.name;
    EXPECT_EQ(Date().week, c.to.week) << c.name;
    EXPECT_EQ(Date().day, c.to.day) << c.name;
  }
}

TEST_F(ExtremeSave, BuildingTimersWrapOnTheirRoundStep) {
  AddTotem(1, "Player", Dot(9, 9), 0, 9, 0, 9);
  auto h = AddBuilding("house1", 100000001, Dot(2, 2));
  GameManager::Init();
  struct Case {
    const char* name;
    int finishTime;
    bool wasDamage;
    int notInDamageRound;
    int finishAfter, pauseAfter;
  };
  // The smallest timer minus one wraps to the largest, which counts as time left, so the building
  // goes on building. In the third row the damage pause steps in place of the timer, which stays
  // at 7 while the pause wraps.
  const Case cases[] = {
      {"an ordinary count down", 5, false, 0, 4, 0},
      {"the smallest timer wraps to the largest and does not finish", kMin, false, 0, kMax, 0},
      {"a hit pause at the smallest wraps and keeps the timer", 7, true, kMin, 7, kMax},
  };
  for (const Case& c : cases) {
    // One building serves all rows, so every field the step reads is set again before each of
    // them.
    h->State = BuildingState::Building;
    h->FinishTime = c.finishTime;
    h->wasDamage = c.wasDamage;
    h->notInDamageRound = c.notInDamageRound;
    h->PassOneRound();
    EXPECT_EQ(h->State, BuildingState::Building) << c.name;
    EXPECT_EQ(h->FinishTime, c.finishAfter) << c.name;
    EXPECT_EQ(h->notInDamageRound, c.pauseAfter) << c.name;
  }
}

TEST_F(ExtremeSave, WarehouseTakingsWrap) {
  struct Case {
    const char* name;
    int stock, take;
    bool covered;
    int left, missing;
  };
  // What is left is stock minus need, wrapped: kMax - (-1) is 2^31, which becomes kMin. When the
  // stock falls short, it ends at 0 and the rest is reported: kMax - (-5) is kMax + 5, which wraps
  // to kMin + 4.
  const Case cases[] = {
      {"an ordinary taking", 10, 4, true, 6, 0},
      {"taking a negative amount from the largest stock wraps", kMax, -1, true, kMin, 0},
      {"taking the smallest amount from nothing wraps", 0, kMin, true, kMin, 0},
      {"a negative stock short of the largest need wraps the shortfall", -5, kMax, false, 0, kMin + 4},
  };
  for (const Case& c : cases) {
    auto w = std::make_shared<WareHouseData>("warehouse1", 200000001);
    w->Goods().Add(std::make_shared<GoodsData>("coin", c.stock));
    std::vector<SingleReward> more;
    // The shortfall comes back through the second argument, which must stay empty when the need is
    // covered.
    EXPECT_EQ(w->UsePart({SingleReward("coin", c.take, 0)}, more), c.covered) << c.name;
    EXPECT_EQ(w->GetGoodsCount("coin"), c.left) << c.name;
    if (c.covered) {
      EXPECT_TRUE(more.empty()) << c.name;
    } else {
      ASSERT_EQ(more.size(), 1u) << c.name;
      EXPECT_EQ(more[0].count, c.missing) << c.name;
    }
  }
}

}  // namespace

namespace {

TEST_F(ExtremeSave, WarehouseLimitsWrapWithTheSavedExtraRoom) {
  WriteTable("WarehouseConfig",
             "id\tprefab\tlv\tmax\tcars\tload\nId\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n"
             "1\twarehouse1\t1\t100\t2\t30\n");
  struct Case {
    const char* name;
    int extra, limit;
  };
  // The limit is the 100 from the table row above plus the extra room, wrapped: 100 + kMax goes
  // past the end and comes out as kMin + 99.
  const Case cases[] = {
      {"no extra room", 0, 100},
      {"extra room adds to the level's room", 50, 150},
      {"the largest extra room wraps past the int range", kMax, kMin + 99},
      {"the smallest extra room wraps", kMin, kMin + 100},
  };
  for (const Case& c : cases) {
    auto w = std::make_shared<WareHouseData>("warehouse1", 200000001);
    w->Lv = 1;
    // The three kinds of room get the same extra, so one expected limit serves all three getters.
    w->ExCoinSave = w->ExFoodSave = w->ExMaterialSave = c.extra;
    EXPECT_EQ(w->MaxCoinValue(), c.limit) << c.name;
    EXPECT_EQ(w->MaxFoodValue(), c.limit) << c.name;
    EXPECT_EQ(w->MaxMaterialValue(), c.limit) << c.name;
  }
}

}  // namespace
