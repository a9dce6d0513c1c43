// A hero's experience: levels only when the total strictly exceeds the threshold.
#include <gtest/gtest.h>

#include "tests/core/state/StateFixture.h"

using namespace statetest;

namespace {

// Checks how experience turns into levels, first on a bare HeroData through AddExp, then also
// through GameManager::AddExpToHero. Both paths must end at the same level and rest, and the
// second also records an event for each level gained. Thresholds come from the HeroExpConfig
// table, which two of the tests replace before they add experience.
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
  // For example, 350 at level 1 pays 100 and then 200, leaving 50 at level 3. At level 99, 30000
  // pays 9900 and the remaining 20100 is cut to level 100's threshold, 10000.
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
  // The reader is reset after the table is written, so that the lookups below see the new rows.
  KivaConfigReader::ConfigReader::Reset();
  EXPECT_EQ(HeroData::NextUpExp(2), 777777);
  HeroData h;
  h.Lv = 1;
  // Level 1 costs 100, and the 199900 left stays below 777777, so the hero stops at level 2.
  h.AddExp(200000);
  EXPECT_EQ(h.Lv, 2);
  EXPECT_EQ(h.Exp, 199900);
}

TEST_F(HeroExp, BooksAndFinishedWorkFollowOneRule) {
  // Thresholds 100 and 100 at levels 1 and 2, none at 3 (777777); 99 and 100 need 100 and 300.
  WriteTable("HeroExpConfig", "id\tlv\texp\nId\tLv\texp\n1\t1\t100\n2\t2\t100\n3\t99\t100\n4\t100\t300\n");
  KivaConfigReader::ConfigReader::Reset();
  struct Case {
    const char* name;
    int lv, exp, add;
    int lvAfter, expAfter;
    const char* levels;  // the "uphero" sub-ids counted by a book
  };
  const Case cases[] = {
      {"100 fills the bar", 1, 0, 100, 1, 100, ""},
      {"one more point levels", 1, 100, 1, 2, 1, "2,"},
      {"250 passes two thresholds", 1, 0, 250, 3, 50, "2,3,"},
      {"a level without a row needs 777777", 3, 0, 777777, 3, 777777, ""},
      {"99 is capped at 100", 99, 0, 1000000, 100, 300, "100,"},
      {"nothing at 100", 100, 300, 5, 100, 300, ""},
      {"nothing for a total of 0", 2, 10, -10, 2, 10, ""},
      {"a negative amount never lowers the experience", 2, 50, -20, 2, 50, ""},
  };
  for (const Case& c : cases) {
    HeroData h;
    h.Lv = c.lv;
    h.Exp = c.exp;
    h.AddExp(c.add);
    EXPECT_EQ(h.Lv, c.lvAfter) << c.name;
    EXPECT_EQ(h.Exp, c.expAfter) << c.name;

    // Events pile up across cases, so the list is emptied before each one.
    playerEvents.clear();
    auto fed = AddHero(std::string("h1_") + c.name);
    fed->Lv = c.lv;
    fed->Exp = c.exp;
    GameManager::AddExpToHero(fed->OnlyId, c.add);
    EXPECT_EQ(fed->Lv, c.lvAfter) << c.name;
    EXPECT_EQ(fed->Exp, c.expAfter) << c.name;
    std::string levels;
    // Cuts the prefix by its length and keeps the level reached, so two level-ups read "2,3,".
    for (const auto& e : playerEvents) levels += e.substr(std::string("uphero/1/").size()) + ",";
    EXPECT_EQ(levels, c.levels) << c.name;
  }
}

}  // namespace
