// A hero's experience: levels only when the total strictly exceeds the threshold.
#include <gtest/gtest.h>

#include "tests/core/state/StateFixture.h"

using namespace statetest;

namespace {

class HeroExp : public StateTest {};

TEST_F(HeroExp, LevelRule) {
  struct Case {
    const char* name;
    int lv, exp, add;
    int lvAfter, expAfter;
  };
  // Thresholds of the test table: 100 x level.
  const Case cases[] = {
      {"below the threshold", 1, 0, 50, 1, 50},
      {"exactly the threshold does not level", 1, 40, 60, 1, 100},
      {"one above levels and carries the point", 1, 40, 61, 2, 1},
      {"several levels at once", 1, 0, 350, 3, 50},
      {"nothing when the total is not positive", 2, 10, -10, 2, 10},
      {"nothing at level 100", 100, 5, 100000, 100, 5},
      {"the rest above the cap is lost", 99, 0, 30000, 100, 10000},
  };
  for (const Case& c : cases) {
    HeroData h;
    h.Lv = c.lv;
    h.Exp = c.exp;
    h.AddExp(c.add);
    EXPECT_EQ(h.Lv, c.lvAfter) << c.name;
    EXPECT_EQ(h.Exp, c.expAfter) << c.name;
  }
}

TEST_F(HeroExp, ALevelMissingFromTheTableNeedsSevenSevens) {
  WriteTable("HeroExpConfig", "id\tlv\texp\nId\tLv\texp\n1\t1\t100\n");
  KivaConfigReader::ConfigReader::Reset();
  EXPECT_EQ(HeroData::NextUpExp(2), 777777);
  HeroData h;
  h.Lv = 1;
  h.AddExp(200000);
  EXPECT_EQ(h.Lv, 2);
  EXPECT_EQ(h.Exp, 199900);
}

}  // namespace
