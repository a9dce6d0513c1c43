/*
 * Pins down how the text of a table cell becomes a value: rewards, lists of ints, single numbers,
 * booleans and enumeration members. The parsers are static and share no state here, so each case
 * stands alone. Malformed text throws std::invalid_argument and is not replaced by a default. The
 * markers for an empty cell differ between the kinds, so a rule seen in one parser should not be
 * carried over to another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/rules/BookTypeEnum.h"
#include "core/rules/BuildingType.h"
#include "core/rules/HeroType.h"
#include "core/rules/ReadConfigBase.h"

using KivaConfigReader::ReadConfigBase;

TEST(CellParsers, Rewards) {
  struct Case {
    const char* cell;
    std::vector<SingleReward> expected;
  };
  // A '$' parts the rewards and a '*' parts name from count, so food*5$people*2 gives food 5 and
  // people 2. Spaces around the count are dropped, a third piece is ignored, and the last member
  // stays 0.
  const std::vector<Case> cases = {
      {"0", {}},
      {"-1", {}},
      {"wood*10", {{"wood", 10, 0}}},
      {"food*5$people*2$time*3", {{"food", 5, 0}, {"people", 2, 0}, {"time", 3, 0}}},
      {"coin* 7 ", {{"coin", 7, 0}}},
      {"wood*1*ignored", {{"wood", 1, 0}}},
      {"wood*10$wood*2", {{"wood", 10, 0}, {"wood", 2, 0}}},  // no merging here
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadConfigBase::ParseRewardstList(c.cell), c.expected) << c.cell;
  // Only the exact cells 0 and -1 mean no reward; 00 is read as a reward and fails for want of a
  // '*'. A '$' at either end leaves an empty reward, which is an error here though an ints cell
  // allows it.
  for (const char* bad : {"", "wood", "wood*", "wood*x", "wood*1$", "$wood*1", "00"})
    EXPECT_THROW(ReadConfigBase::ParseRewardstList(bad), std::invalid_argument) << bad;
}

TEST(CellParsers, Reward) {
  EXPECT_EQ(ReadConfigBase::ParseReward("0"), SingleReward());
  EXPECT_EQ(ReadConfigBase::ParseReward("-1"), SingleReward());
  EXPECT_EQ(ReadConfigBase::ParseReward("coin*120"), SingleReward("coin", 120, 0));
  // A second reward is an error; the parser does not quietly keep the first.
  EXPECT_THROW(ReadConfigBase::ParseReward("coin*1$wood*2"), std::invalid_argument);
  EXPECT_THROW(ReadConfigBase::ParseReward("coin"), std::invalid_argument);
}

// "0" is a list holding 0 in an ints cell, unlike in a rewards cell.
TEST(CellParsers, Ints) {
  struct Case {
    const char* cell;
    std::vector<int> expected;
  };
  // Empty pieces are skipped, so 3$$4 gives 3 and 4. The bare cell -1 means an empty list, while
  // other negative numbers are kept as values.
  const std::vector<Case> cases = {
      {"0", {0}}, {"-1", {}},        {"3$$4", {3, 4}}, {"$5$", {5}},
      {"", {}},   {"-2$7", {-2, 7}}, {" 8 ", {8}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadConfigBase::ParseToIntList(c.cell), c.expected) << c.cell;
  // One bad piece fails the whole cell; the 1 before it is not returned.
  EXPECT_THROW(ReadConfigBase::ParseToIntList("1$a"), std::invalid_argument);
}

TEST(CellParsers, NumbersAndBooleans) {
  struct IntCase {
    const char* cell;
    int expected;
  };
  // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int and the
  // minus is applied only afterwards.
  for (const IntCase& c : std::vector<IntCase>{{"12", 12},
                                               {" 12 ", 12},
                                               {"+3", 3},
                                               {"-7", -7},
                                               {"2147483647", 2147483647},
                                               {"-2147483648", -2147483647 - 1}})
    EXPECT_EQ(ReadConfigBase::ParseInt(c.cell), c.expected) << c.cell;
  // A number one past the int range is refused, not wrapped, and with the same exception as bad
  // text, where std::stoi would throw std::out_of_range.
  for (const char* bad : {"", " ", "1.5", "3x", "2147483648", "+-1", "一"})
    EXPECT_THROW(ReadConfigBase::ParseInt(bad), std::invalid_argument) << bad;

  struct FloatCase {
    const char* cell;
    float expected;
  };
  // Exact comparison works because both sides should be the float nearest to the decimal text,
  // even for 0.85, which has no exact binary form.
  for (const FloatCase& c : std::vector<FloatCase>{
           {"1.5", 1.5f}, {"2", 2.0f}, {"-0.25", -0.25f}, {" 0.85 ", 0.85f}, {"1e2", 100.0f}})
    EXPECT_EQ(ReadConfigBase::ParseFloat(c.cell), c.expected) << c.cell;
  // The capital N alone stands for not-a-number; the spellings n and NaN are refused below.
  float nan = ReadConfigBase::ParseFloat("N");
  EXPECT_TRUE(std::isnan(nan));
  EXPECT_FALSE(nan == nan);
  // Comparisons with NaN are false in both directions, so code that tests such a cell against a
  // limit takes the false branch whichever way the test is written.
  EXPECT_FALSE(nan > 0.0f || nan < 0.0f || nan >= 1.0f || nan <= 1.0f);
  for (const char* bad : {"", "n", "NaN", "inf", "abc", "1,5", "1.5.2"})
    EXPECT_THROW(ReadConfigBase::ParseFloat(bad), std::invalid_argument) << bad;

  // Case and outer spaces do not matter, but 1 and 0 are not booleans.
  for (const char* yes : {"true", "TRUE", "True", "tRuE", " true "})
    EXPECT_TRUE(ReadConfigBase::ParseBool(yes)) << yes;
  for (const char* no : {"false", "FALSE", "False"})
    EXPECT_FALSE(ReadConfigBase::ParseBool(no)) << no;
  for (const char* bad : {"", "1", "0", "yes", "t"})
    EXPECT_THROW(ReadConfigBase::ParseBool(bad), std::invalid_argument) << bad;
}

// Enumerations by their exact member name, or by number.
TEST(CellParsers, Enumerations) {
  EXPECT_EQ(ReadConfigBase::ParseToBuildingType("House"), BuildingType::House);
  EXPECT_EQ(ReadConfigBase::ParseToBuildingType("AssetMono"), BuildingType::AssetMono);
  // Names must match to the letter, and this member is lower case: Tree is refused below.
  EXPECT_EQ(ReadConfigBase::ParseToBuildingType("tree"), BuildingType::tree);
  EXPECT_EQ(ReadConfigBase::ParseToBuildingType("23"), BuildingType::Wall);
  EXPECT_EQ(ReadConfigBase::ParseToBuildingType("Side"), BuildingType::Side);
  // Compared as an int, so the check needs no member name for 42.
  EXPECT_EQ(static_cast<int>(ReadConfigBase::ParseToBuildingType("42")), 42);
  EXPECT_EQ(ReadConfigBase::ParseToHeroType("Null"), HeroType::Null);
  EXPECT_EQ(ReadConfigBase::ParseToHeroType("crossbowman"), HeroType::crossbowman);
  EXPECT_EQ(ReadConfigBase::ParseToHeroType("7"), HeroType::master);
  EXPECT_EQ(ReadConfigBase::ParseToBookTypeEnum("ExpBook"), BookTypeEnum::ExpBook);
  EXPECT_EQ(ReadConfigBase::ParseToBookTypeEnum("0"), BookTypeEnum::ExpBook);
  for (const char* bad : {"house", "HOUSE", "", "Tree", "1.0"})
    EXPECT_THROW(ReadConfigBase::ParseToBuildingType(bad), std::invalid_argument) << bad;
  EXPECT_THROW(ReadConfigBase::ParseToHeroType("Infantry"), std::invalid_argument);
  EXPECT_THROW(ReadConfigBase::ParseToBookTypeEnum("expbook"), std::invalid_argument);
  // The way back gives the member's name in the spelling the parser accepts.
  EXPECT_EQ(BuildingTypeName(BuildingType::Warehouse), "Warehouse");
  EXPECT_EQ(HeroTypeName(HeroType::Null), "Null");
}
