// The goal planner: a goal in stock plans nothing, a shortage is planned from the inputs at
// hand and the inputs lacked are planned in turn, and a goal it cannot reach ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/relations/Goap.h"
#include "engine/DevLog.h"

namespace {

std::shared_ptr<Mono> M(const std::string& id, int count, std::vector<std::string> origins = {}) {
  auto m = std::make_shared<Mono>();
  m->id = id;
  m->name = id;
  m->count = count;
  m->origins = std::move(origins);
  return m;
}

std::shared_ptr<AAction> A(const std::string& id, const std::string& name, std::vector<Need> needs, std::vector<Need> outs) {
  auto a = std::make_shared<AAction>();
  a->id = id;
  a->name = name;
  a->needs = std::move(needs);
  a->outs = std::move(outs);
  return a;
}

class GoapPlan : public ::testing::Test {
 protected:
  std::vector<std::string> logs;
  void SetUp() override {
    engine::DevLog::SetSink([this](engine::DevLog::Level, const std::string& m) { logs.push_back(m); });
  }
  void TearDown() override { engine::DevLog::SetSink(nullptr); }

  static int Stock(const std::string& id) { return (*Goap::monos.Find(id))->count; }
  static std::string Queue() {
    std::string s;
    for (const Need& n : Goap::todo) s += n.id + "x" + std::to_string(n.count) + " ";
    return s;
  }
  bool Logged(const std::string& text) const {
    for (const auto& l : logs)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  // Bread is baked from 2 flour into 2 bread and 1 water; flour is milled from 1 wheat into 2.
  void OpenBakery(int bread, int flour, int water, int wheat) {
    Goap::OpenGoap({M("bread", bread, {"bake"}), M("flour", flour, {"mill"}), M("water", water), M("wheat", wheat)},
                   {A("bake", "烤面包", {{"flour", 2}, {"water", 1}}, {{"bread", 2}}),
                    A("mill", "磨面", {{"wheat", 1}}, {{"flour", 2}})});
  }
};

TEST_F(GoapPlan, AGoalTheStockCoversPlansNothing) {
  OpenBakery(5, 0, 0, 0);
  Goap::StartDo("bread", 5);
  Goap::StartDo("bread", 0);
  EXPECT_TRUE(Goap::todo.empty());
  EXPECT_EQ(Stock("bread"), 5);
}

TEST_F(GoapPlan, RunsOneMoreThanTheShortfallNeedsWhenTheInputsAreInStock) {
  // 5 bread lacked at 2 a run: 5 / 2 + 1 = 3 runs, taking 6 flour and 3 water.
  OpenBakery(0, 10, 4, 0);
  Goap::StartDo("bread", 5);
  EXPECT_EQ(Queue(), "bakex3 ");
  EXPECT_EQ(Stock("flour"), 4);
  EXPECT_EQ(Stock("water"), 1);
  EXPECT_EQ(Stock("bread"), 0);  // the plan makes nothing yet
}

TEST_F(GoapPlan, AShortageRunsWhatTheStockAllowsThenPlansTheInputsLacked) {
  // 3 runs need 6 flour and 3 water; 2 flour and 5 water allow 1 run, which leaves 0 flour;
  // the 4 flour lacked then take 4 / 2 + 1 = 3 mill runs of the 10 wheat.
  OpenBakery(0, 2, 5, 10);
  Goap::StartDo("bread", 5);
  EXPECT_EQ(Queue(), "bakex1 millx3 ");
  EXPECT_EQ(Stock("flour"), 0);
  EXPECT_EQ(Stock("water"), 4);
  EXPECT_EQ(Stock("wheat"), 7);
  EXPECT_EQ(Goap::Print(), "烤面包:1\n磨面:3\n");
  EXPECT_TRUE(Goap::todo.empty());
  EXPECT_TRUE(Logged("烤面包:1\n磨面:3\n"));
}

TEST_F(GoapPlan, NoInputAtAllRunsNothingButStillPlansEveryInputLacked) {
  // Nothing in stock: the runs possible are 0, so only the inputs are planned; wheat has no
  // producing action and ends the plan there.
  OpenBakery(0, 0, 0, 0);
  Goap::StartDo("bread", 1);
  EXPECT_TRUE(Goap::todo.empty());
  EXPECT_TRUE(Logged("nothing produces wheat"));
  EXPECT_TRUE(Logged("nothing produces water"));
}

TEST_F(GoapPlan, ACycleOfActionsStopsAtTheDepthLimit) {
  // Clay is fired from ash and ash burnt from clay: each shortage asks for the other.
  Goap::OpenGoap({M("clay", 0, {"fire"}), M("ash", 0, {"burn"})},
                 {A("fire", "烧陶", {{"ash", 1}}, {{"clay", 1}}), A("burn", "烧灰", {{"clay", 1}}, {{"ash", 1}})});
  Goap::StartDo("clay", 1);
  EXPECT_TRUE(Goap::todo.empty());
  EXPECT_TRUE(Logged("after 32 shortages"));
}

TEST_F(GoapPlan, UnknownGoodsAndActionsEndThePlanQuietly) {
  Goap::OpenGoap({M("bread", 0, {"bake"})}, {});
  Goap::StartDo("bread", 1);
  Goap::StartDo("stone", 1);
  EXPECT_TRUE(Goap::todo.empty());
  EXPECT_TRUE(Logged("no action bake"));
  EXPECT_TRUE(Logged("no goods stone"));
}

TEST_F(GoapPlan, AnActionWithoutThatOutputRunsOnceAndANewPlanForgetsTheOldOne) {
  // Per-run output 0: the shortfall gives 0 runs, plus the one.
  Goap::OpenGoap({M("bread", 0, {"bake"}), M("flour", 9)}, {A("bake", "烤面包", {{"flour", 2}}, {{"cake", 1}})});
  Goap::StartDo("bread", 7);
  EXPECT_EQ(Queue(), "bakex1 ");
  Goap::GlobleStr = "old";
  OpenBakery(0, 0, 0, 0);
  EXPECT_TRUE(Goap::todo.empty());
  EXPECT_TRUE(Goap::GlobleStr.empty());
  EXPECT_EQ(Goap::monos.size(), 4u);
}

}  // namespace
