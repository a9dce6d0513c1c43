/*
 * Checks the arithmetic on lists of id, count and kind, then the goods attributes that are read
 * from a table. The arithmetic returns new lists and is tested without any table. The later tests
 * run on a fixture that first writes a small goods table, because names, storage category and
 * special index are looked up by id. Merging keeps the order in which ids first appear, and
 * subtracting stops at zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../rules/TableFixture.h"
#include "core/goods/GoodsData.h"
#include "core/goods/RewardData.h"
#include "core/goods/SingleReward.h"

using List = std::vector<SingleReward>;

// Counts are multiplied by the factor and cut toward zero: 10 x 0.85 = 8.5 gives 8 and 3 x 0.85 =
// 2.55 gives 2. A time entry is scaled like any good.
TEST(SingleRewardArithmetic, TimeListTruncatesSinglePrecisionProducts) {
  struct Case {
    const char* what;
    List input;
    float factor;
    List expected;
  };
  // The last two rows guard the conversion back to int. C++ leaves it undefined for NaN and for
  // values outside the int range, such as 2000000000 x 4, so both have to be settled before the
  // cast.
  const std::vector<Case> cases = {
      {"a builder hero's 0.85",
       {{"w", 10, 0}, {"time", 3, 0}},
       0.85f,
       {{"w", 8, 0}, {"time", 2, 0}}},
      {"economy 40 gives 0.8", {{"wood", 7, 0}}, 0.8f, {{"wood", 5, 0}}},
      {"kinds and order kept",
       {{"h1", 3, 1}, {"coin", 5, 0}},
       2.0f,
       {{"h1", 6, 1}, {"coin", 10, 0}}},
      // 0.1f is slightly above 0.1: 10 × 0.1f rounds to exactly 1 in single precision.
      {"a product that rounds to a whole number", {{"a", 10, 0}}, 0.1f, {{"a", 1, 0}}},
      {"negative counts truncate toward zero", {{"a", -7, 0}}, 0.5f, {{"a", -3, 0}}},
      {"empty list", {}, 3.0f, {}},
      {"NaN factor gives 0", {{"a", 4, 0}}, std::numeric_limits<float>::quiet_NaN(), {{"a", 0, 0}}},
      {"out of range clamps",
       {{"a", 2000000000, 0}},
       4.0f,
       {{"a", std::numeric_limits<int>::max(), 0}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SingleReward::TimeList(c.input, c.factor), c.expected) << c.what;
}

TEST(SingleRewardArithmetic, PlusMergesByIdInOrderOfFirstAppearance) {
  struct Case {
    const char* what;
    List a, b, expected;
  };
  // The ids of both lists run into one result, so x 2 and x 2 become x 4. Kinds are lost on the
  // way, so a caller that needs them has to keep the source lists.
  const std::vector<Case> cases = {
      {"the example",
       {{"a", 1, 0}, {"b", 2, 0}},
       {{"b", 3, 0}, {"c", 4, 0}},
       {{"a", 1, 0}, {"b", 5, 0}, {"c", 4, 0}}},
      {"repeats inside the first list merge too", {{"a", 1, 0}, {"a", 2, 0}}, {}, {{"a", 3, 0}}},
      {"every kind becomes 0", {{"h1", 1, 1}}, {{"w1", 1, 2}}, {{"h1", 1, 0}, {"w1", 1, 0}}},
      {"two empty lists", {}, {}, {}},
      {"only the second list", {}, {{"x", 2, 3}, {"x", 2, 3}}, {{"x", 4, 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(SingleReward::Plus(c.a, c.b), c.expected) << c.what;

  // The overload for stacks skips null pointers. Here b becomes 2 + 3 = 5, and a drops its kind 2
  // although nothing was added to it.
  std::vector<std::shared_ptr<GoodsData>> stacks = {std::make_shared<GoodsData>("b", 3), nullptr,
                                                    std::make_shared<GoodsData>("c", 4)};
  EXPECT_EQ(SingleReward::Plus(List{{"a", 1, 2}, {"b", 2, 0}}, stacks),
            (List{{"a", 1, 0}, {"b", 5, 0}, {"c", 4, 0}}));

  // Long lists (a month of reports): early and late ids alike merge, in order of first appearance.
  List many, twice, expected;
  // The second list names the ids backwards, so following its order would fail the test. Each id
  // gains 1: g0 goes from 0 to 1 and g39 from 39 to 40.
  for (int i = 0; i < 40; ++i) {
    many.emplace_back("g" + std::to_string(i), i, 0);
    twice.emplace_back("g" + std::to_string(39 - i), 1, 0);
    expected.emplace_back("g" + std::to_string(i), i + 1, 0);
  }
  twice.emplace_back("new", 7, 0);
  expected.emplace_back("new", 7, 0);
  EXPECT_EQ(SingleReward::Plus(many, twice), expected);
}

TEST(SingleRewardArithmetic, MinusFloorsAtZeroAndKeepsTheFirstListsKinds) {
  struct Case {
    const char* what;
    List a, b, expected;
  };
  // The result mirrors the first list entry by entry: b is 1 - 3, floored to 0, and c is ignored
  // because the first list lacks it. Against a 1 and a 4, a count of 5 becomes 4 and not 0, so a
  // subtrahend with repeated ids needs merging with Plus first.
  const std::vector<Case> cases = {
      {"the example",
       {{"a", 5, 0}, {"b", 1, 0}},
       {{"a", 2, 0}, {"b", 3, 0}, {"c", 9, 0}},
       {{"a", 3, 0}, {"b", 0, 0}}},
      {"only the first match counts", {{"a", 5, 0}}, {{"a", 1, 0}, {"a", 4, 0}}, {{"a", 4, 0}}},
      {"unmatched entries stay", {{"a", 5, 2}}, {{"b", 1, 0}}, {{"a", 5, 2}}},
      {"kinds from the first list", {{"a", 5, 3}}, {{"a", 1, 0}}, {{"a", 4, 3}}},
      {"entries that become 0 stay", {{"a", 2, 0}}, {{"a", 2, 0}}, {{"a", 0, 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(SingleReward::Minus(c.a, c.b), c.expected) << c.what;
}

TEST(SingleRewardArithmetic, ListOperationsLeaveTheirInputsUnchanged) {
  const List a = {{"a", 5, 1}, {"time", 2, 0}};
  const List b = {{"a", 1, 0}};
  // The results are dropped on purpose, as only the arguments matter here. If TimeList wrote into
  // its input, halving would turn the 5 into 2.
  List copyA = a, copyB = b;
  SingleReward::Plus(copyA, copyB);
  SingleReward::Minus(copyA, copyB);
  SingleReward::TimeList(copyA, 0.5f);
  EXPECT_EQ(copyA, a);
  EXPECT_EQ(copyB, b);
}

TEST(SingleRewardArithmetic, TimeIsTheFirstTimeEntry) {
  // Repeated time entries are not summed: the answer is 3, not 12. A list without one gives 0,
  // which cannot be told from an explicit time of 0.
  EXPECT_EQ(SingleReward::Time({{"wood", 4, 0}, {"time", 3, 0}, {"time", 9, 0}}), 3);
  EXPECT_EQ(SingleReward::Time({{"wood", 4, 0}}), 0);
  EXPECT_EQ(SingleReward::Time({}), 0);
  // ToString prints the id and count as they stand, negative counts included, and leaves the kind
  // out.
  EXPECT_EQ(SingleReward("wood", 12, 0).ToString(), "[wood:12]");
  EXPECT_EQ(SingleReward("time", -1, 4).ToString(), "[time:-1]");
}

TEST(SingleRewardArithmetic, RewardDataHoldsItsOwnCopy) {
  List rewards = {{"coin", 5, 0}};
  RewardData data(rewards);
  // If RewardData only referred to the source list, this change would show through as 9.
  rewards[0].count = 9;
  EXPECT_EQ(data.datas, (List{{"coin", 5, 0}}));
  EXPECT_TRUE(RewardData().datas.empty());
}

class GoodsNames : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    // Two heading lines come before the rows, and tabs separate the columns. Adjacent literals
    // join without a gap, so the split heading reads CostCoin. The second wheat row is filled with
    // 9s so that a lookup taking the last match would stand out.
    WriteTable("GoodsConfig",
               "编号\t物品\t名字\t介绍\t价值\t占用\t仓库\t转化\t金币价\t分类\n"
               "Id\tGoodsId\tName\tIntroduce\tCost\tSavePlace\tWarehouseIndex\tTranslateIndex\tCost"
               "Coin\tSpecialIndex\n"
               "1\tcoin\t金币\t通用货币\t1\t1\t1\t0\t1\t0\n"
               "2\twheat\t小麦\t可加工成粮食\t1.5\t1\t2\t1\t2\t0\n"
               "3\twood\t木材\t建筑用料\t0.5\t2\t3\t0\t1\t0\n"
               "4\tw1\t兽骨项链\t宝物\t0\t0\t0\t0\t0\t1\n"
               "5\twheat\t重复的行\t-\t9\t9\t9\t9\t9\t9\n");
  }
};

TEST_F(GoodsNames, GetStringShowsNamesFromTheGoodsTable) {
  EXPECT_EQ(SingleReward::GetString({}), "");
  EXPECT_EQ(SingleReward::GetString({{"coin", 20, 0}, {"wheat", 5, 0}}), "[金币:20][小麦:5]");
  // A good without a row shows its id; the table is expected to hold every id in use.
  EXPECT_EQ(SingleReward::GetString({{"nosuch", 1, 0}}), "[nosuch:1]");
}

TEST_F(GoodsNames, AttributesComeFromTheFirstRowOfTheGood) {
  // Attributes are per piece, whatever the stack size: 3 wheat still cost 1.5, and 7 wood still
  // report a SavePlace of 2. A caller that wants a total multiplies by Count itself.
  GoodsData wheat("wheat", 3);
  EXPECT_EQ(wheat.Name(), "小麦");
  EXPECT_EQ(wheat.Cost(), 1.5f);
  EXPECT_EQ(wheat.WarehouseIndex(), 2);
  EXPECT_EQ(wheat.TranslateIndex(), 1);
  EXPECT_TRUE(wheat.IsFood());
  EXPECT_FALSE(wheat.IsCoin() || wheat.IsMaterial());
  GoodsData wood(SingleReward("wood", 7, 2));
  EXPECT_EQ(wood.GoodsId, "wood");
  EXPECT_EQ(wood.Count, 7);
  EXPECT_EQ(wood.SavePlace(), 2.0f);
  EXPECT_TRUE(wood.IsMaterial());
  EXPECT_TRUE(GoodsData("coin", 0).IsCoin());
  EXPECT_EQ(GoodsData("w1", 1).SpcialIndex(), 1);
  // Goods with WarehouseIndex 1, 2 and 3 answer as coin, food and material. An unknown good falls
  // back to 0, answers to none of them and leaves an error in the log.
  GoodsData unknown("nosuch", 1);
  EXPECT_EQ(unknown.WarehouseIndex(), 0);  // belongs to no storage category
  EXPECT_FALSE(unknown.IsCoin() || unknown.IsFood() || unknown.IsMaterial());
  EXPECT_TRUE(AnyErrorContains("GoodsConfig cant find: nosuch"));
}

TEST_F(GoodsNames, SumMakesNewStacksAndFindSpecialKeepsTheOriginals) {
  auto coin = std::make_shared<GoodsData>("coin", 5);
  auto w1 = std::make_shared<GoodsData>("w1", 1);
  auto wood = std::make_shared<GoodsData>("wood", 2);
  std::vector<std::shared_ptr<GoodsData>> a = {coin, w1, wood};
  std::vector<std::shared_ptr<GoodsData>> b = {std::make_shared<GoodsData>("wheat", 4),
                                               std::make_shared<GoodsData>("coin", 7)};

  EXPECT_TRUE(GoodsData::Sum({}, {}).empty());
  // Coin is in both lists and becomes 5 + 7 = 12 at its first position; wheat, found only in the
  // second list, goes to the end.
  auto sum = GoodsData::Sum(a, b);
  ASSERT_EQ(sum.size(), 4u);
  std::vector<std::pair<std::string, int>> seen;
  for (const auto& g : sum) seen.emplace_back(g->GoodsId, g->Count);
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{
                      {"coin", 12}, {"w1", 1}, {"wood", 2}, {"wheat", 4}}));
  // The sum consists of new objects, so changing a total does not alter the stock it was made
  // from.
  EXPECT_NE(sum[0], coin);
  EXPECT_EQ(coin->Count, 5);

  // FindSpecial filters by the table's SpecialIndex, 0 for coin and wood and 1 for w1. It returns
  // the same pointers in list order, so a change made through a result reaches the original stack.
  auto plain = GoodsData::FindSpecial(a, 0);
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[0], coin);
  EXPECT_EQ(plain[1], wood);
  auto treasures = GoodsData::FindSpecial(a, 1);
  ASSERT_EQ(treasures.size(), 1u);
  EXPECT_EQ(treasures[0], w1);
}
