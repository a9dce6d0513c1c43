// The goal planner's trial components and the totem's building places by size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DevLog.h"
#include "tribes/ai/GoapHandlers.h"
#include "tribes/ai/TotemPlaceDotPackageAi.h"

namespace {

// The cache is keyed by totem, then by goods id. A miss on the current totem just answers null;
// asking about another totem also answers null but raises the refresh flag, and leaves
// CurrentTotem alone.
TEST(GoapHandlers, TheGoodsCacheAnswersCachedEntriesAndAsksForARefreshOnAnotherTotem) {
  GoapMonoHandler h;
  auto wood = std::make_shared<GoapMonoData>();
  wood->MonoId = "wood";
  wood->Count = 12;
  h.Cache[5]["wood"] = wood;
  h.CurrentTotem = 5;
  EXPECT_EQ(h.GetMono(5, "wood"), wood);
  EXPECT_EQ(h.GetMono(5, "stone"), nullptr);
  EXPECT_FALSE(h.NeedRefreshCache);
  EXPECT_EQ(h.GetMono(7, "wood"), nullptr);
  EXPECT_TRUE(h.NeedRefreshCache);
  EXPECT_EQ(h.CurrentTotem, 5);
  // Gives a new blank record, not the cached wood with its count of 12.
  auto fresh = h.Tree_Mono("wood");
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(fresh->MonoId.empty());
  EXPECT_EQ(fresh->Count, 0);
}

TEST(GoapHandlers, BuildingByPlanSaysItIsNotImplementedAndTheWeightsAreFixed) {
  std::vector<std::string> errors;
  engine::DevLog::SetSink([&errors](engine::DevLog::Level level, const std::string& m) {
    if (level == engine::DevLog::Level::Error) errors.push_back(m);
  });
  GoapActionHandler actions;
  actions.BuildBuildingAi();
  // The sink holds a reference to the local errors list, so it is removed before that list goes
  // out of scope.
  engine::DevLog::SetSink(nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("not implemented"), std::string::npos);

  DealGoap deal;
  // Preset to 7 to show that Caculate overwrites it with 100. Comparing the whole map also rules
  // out further keys.
  deal.spData["PlantValue"] = 7;
  deal.Caculate();
  EXPECT_EQ(deal.spData, (std::map<std::string, int>{{"PlantValue", 100},
                                                     {"FeedValue", 50},
                                                     {"totalValue", 3000},
                                                     {"Arm_A_Value", 500},
                                                     {"Arm_A_Resources_Value", 500}}));
}

TEST(TotemPlaceDotPackage, PlacesAreCountedAndListedBySizeInTheirOrder) {
  TotemPlaceDotPackageAi p;
  EXPECT_EQ(p.Dot1Count() + p.Dot4Count() + p.Dot9Count(), 0);
  // X serves as each place's name, so the lists below show order as well as size. Six places go in
  // but the counts add up to five.
  for (auto [x, size] : std::vector<std::pair<int, int>>{{1, 4}, {2, 1}, {3, 9}, {4, 4}, {5, 2}, {6, 4}})
    p.DotsData().push_back(AiTotemPlaceDotData{Dot(x, 0), size});
  EXPECT_EQ(p.Dot1Count(), 1);
  EXPECT_EQ(p.Dot4Count(), 3);
  EXPECT_EQ(p.Dot9Count(), 1);  // a place of 2 is of no size
  auto xs = [](const std::vector<AiTotemPlaceDotData>& list) {
    std::vector<int> out;
    for (const auto& d : list) out.push_back(d.dot.X);
    return out;
  };
  auto fours = p.AllDot4s();
  EXPECT_EQ(xs(fours), (std::vector<int>{1, 4, 6}));
  fours.clear();  // a new list: the package keeps its places
  EXPECT_EQ(xs(p.AllDot4s()), (std::vector<int>{1, 4, 6}));
  EXPECT_EQ(xs(p.AllDot1s()), std::vector<int>{2});
  EXPECT_EQ(xs(p.AllDot9s()), std::vector<int>{3});
}

}  // namespace
