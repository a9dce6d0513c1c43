// The totem dialog: what it shows for each sacrifice state, and a sacrifice paid only when the
// player confirms it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/GameManager.h"
#include "core/state/StateHooks.h"
#include "economy/totem/TotemPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/economy/building/ScreensUi.h"
#include "tests/economy/totem/TotemWorld.h"

namespace {

using totemtest::TotemWorld;

// Opens the real dialog over a totem, a warehouse and a house in a fresh game state, clicks it by
// button name or label, and compares what it shows with what changes in the state. A sacrifice
// passes through two clicks: the first checks the cost and asks, the second checks again, pays and
// starts the work. The tests therefore look at stock, free people, action points and totem state
// on both sides of the answer. The fixture joins the rule world with a UI world, and both share
// the same root folder.
class TotemPanelTest : public TotemWorld, public screenstest::ScreensUi {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> store;
  int hudRefreshes = 0;

  void SetUp() override {
    // The world comes first because it creates the root that StartUi receives, and because it
    // resets StateHooks, which would drop the HUD hook if that were set earlier.
    TotemWorld::SetUp();
    StartUi(root);
    StateHooks::refreshHud = [this] { ++hudRefreshes; };
    totem = AddTotem(1, "Player", 0, 4, 0, 4);
    store = AddWarehouse(2, Dot(1, 1), {{"wood", 100, 0}});
    AddHouse(3, Dot(2, 2), 10);
    Start();
  }
  void TearDown() override {
    // The UI stops before the base fixture clears the game state that the open dialog shows.
    StopUi();
    TotemWorld::TearDown();
  }

  TotemPanel* OpenPanel() { return Open<TotemPanel>(PanelName::TotemPanel, totem); }
  // A null component counts as not shown, and so does an active object under an inactive parent.
  static bool Shown(engine::Behaviour* b) { return b && b->gameObject()->activeInHierarchy(); }
  static int Wood() { return GameManager::GetTotemGoodsCount(1, "wood"); }
  // People are counted through the same call as goods. The number falls while workers are bound to
  // the totem and rises again when they are released.
  static int FreePeople() { return GameManager::GetTotemGoodsCount(1, "people"); }
  static int ActionPoints() { return Party("Player")->ActiveValue; }
  // The tints of the shown stars, as 'o' (reached) and '.' (missing).
  static std::string Stars(TotemPanel& p) {
    std::string out;
    for (const auto& row : p.itemList) {
      engine::GameObject* star = row.get();
      if (!star || !star->activeSelf()) continue;
      auto* mark = star->GetComponentInChildren<engine::Graphic>();
      // A star without a graphic, or with neither of the two tints, becomes '?', which makes the
      // comparison fail instead of passing for a missing star.
      out += mark && mark->color == p.starOk ? 'o' : (mark && mark->color == p.starNo ? '.' : '?');
    }
    return out;
  }
};

TEST_F(TotemPanelTest, ShowsNameAuraStarsAndTheSacrificeCostAgainstTheStock) {
  totem->Lv = 2;
  totem->_currentExp = 50;
  TotemPanel* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->NameTxt->text, "图腾1");
  EXPECT_EQ(p->ExpTxt->text, "图腾灵气:50/200");
  // Level 2 needs 200 aura, so 50 fills a quarter of the bar.
  EXPECT_FLOAT_EQ(p->lvSlider->fillAmount, 0.25f);
  EXPECT_EQ(p->stateTxt->text, "本季可祭祀");
  EXPECT_EQ(p->subStateTxt->text, "(祭祀图腾可让图腾获得灵气,灵气满后图腾升级)");
  EXPECT_TRUE(Shown(p->sacrificeBtn));
  EXPECT_FALSE(Shown(p->prayBtn)) << "the prayer is never offered";
  EXPECT_EQ(Stars(*p), "oo...");
  // Level 2 costs wood 20, 2 people and 5 action points; it yields food 10 in prayer.
  EXPECT_TRUE(Shows("20"));
  EXPECT_TRUE(Shows("10"));
  EXPECT_TRUE(Shows("图腾灵气:50/200"));
}

struct StateCase {
  const char* name;
  int lv;
  bool working;
  bool sacrificed;
  const char* state;
  const char* sub;
  bool button;
  bool auraText;
  float fill;
  const char* stars;
};

class TotemPanelStates : public TotemPanelTest, public ::testing::WithParamInterface<StateCase> {};

// The rows pin the order of the checks: the highest level wins over a running sacrifice, which
// wins over the season mark, and the open state is what remains.
TEST_P(TotemPanelStates, FirstMatchingStateDecidesTextsAndButton) {
  const StateCase& c = GetParam();
  totem->Lv = c.lv;
  // The need is 100 x level, so 30 x level gives a share of 0.3 throughout. At level 5 the aura is
  // 150 of 500, yet the bar must show 1.0, which proves that the highest level bypasses the share.
  totem->_currentExp = 30 * c.lv;
  if (c.working) totem->StartWorking(1);
  totem->wasSacrificed = c.sacrificed;
  TotemPanel* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->stateTxt->text, c.state);
  EXPECT_EQ(p->subStateTxt->text, c.sub);
  EXPECT_EQ(Shown(p->sacrificeBtn), c.button);
  EXPECT_EQ(Shown(p->ExpTxt), c.auraText);
  EXPECT_FLOAT_EQ(p->lvSlider->fillAmount, c.fill);
  EXPECT_EQ(Stars(*p), c.stars);
}

// The lambda turns the case name into the test's name, so names must be unique and use letters,
// digits or underscores without spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, TotemPanelStates,
    ::testing::Values(
        StateCase{"Open", 1, false, false, "本季可祭祀", "(祭祀图腾可让图腾获得灵气,灵气满后图腾升级)", true, true, 0.3f, "o...."},
        StateCase{"Sacrificing", 1, true, false, "祭祀中", "(祭祀需要花费1周时间)", false, true, 0.3f, "o...."},
        StateCase{"SacrificedThisSeason", 3, false, true, "本季已祭祀", "(下个季节可再祭祀)", false, true, 0.3f, "ooo.."},
        StateCase{"WorkingBeatsTheSeasonMark", 2, true, true, "祭祀中", "(祭祀需要花费1周时间)", false, true, 0.3f, "oo..."},
        StateCase{"HighestLevelFillsTheBarAndHidesTheAura", 5, false, false, "已满级", "(图腾已最大等级)", false, false, 1.0f,
                  "ooooo"},
        StateCase{"HighestLevelBeatsEverything", 5, true, true, "已满级", "(图腾已最大等级)", false, false, 1.0f, "ooooo"}),
    [](const ::testing::TestParamInfo<StateCase>& i) { return std::string(i.param.name); });

TEST_F(TotemPanelTest, AuraShareIsAFractionGuardedAndClamped) {
  struct Row {
    int aura, need;
    float share;
  };
  // A need of 0 or less gives 0 instead of a division. Otherwise the share is held between 0 and
  // 1: 250 of 100 gives 1 and -5 of 100 gives 0.
  for (const Row& r : {Row{25, 100, 0.25f}, Row{0, 100, 0.0f}, Row{100, 100, 1.0f}, Row{250, 100, 1.0f},
                       Row{-5, 100, 0.0f}, Row{10, 0, 0.0f}, Row{10, -3, 0.0f}})
    EXPECT_FLOAT_EQ(TotemPanel::AuraShare(r.aura, r.need), r.share) << r.aura << "/" << r.need;
}

TEST_F(TotemPanelTest, TheSacrificeIsPaidAndStartedOnlyWhenConfirmed) {
  TotemPanel* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  Click("sacrificeBtn");
  ASSERT_TRUE(Shows("祭祀已开始,将持续一周时间."));
  EXPECT_EQ(Wood(), 100) << "nothing is paid before the answer";
  EXPECT_EQ(FreePeople(), 10);
  EXPECT_EQ(ActionPoints(), 100);
  EXPECT_EQ(totem->State, BuildingState::Idle);

  Click("好的");
  Step();
  // Level 1 costs 10 wood, 2 people and 5 action points, taken from 100, 10 and 100.
  EXPECT_EQ(Wood(), 90);
  EXPECT_EQ(FreePeople(), 8) << "two people work at the totem";
  EXPECT_EQ(ActionPoints(), 95);
  EXPECT_EQ(totem->State, BuildingState::Working);
  EXPECT_EQ(totem->FinishTime, 1);
  EXPECT_EQ(hudRefreshes, 1);
  EXPECT_FALSE(IsOpen("TotemPanel"));

  // The round ends the sacrifice: the aura comes and the people go home.
  totem->PassOneRound();
  EXPECT_EQ(totem->CurrentExp(), 25);
  EXPECT_EQ(totem->State, BuildingState::Idle);
  EXPECT_EQ(FreePeople(), 10);
}

TEST_F(TotemPanelTest, NoCancelsTheSacrificeAndPaysNothing) {
  OpenPanel();
  Click("sacrificeBtn");
  Click("不");
  Step();
  EXPECT_EQ(Wood(), 100);
  EXPECT_EQ(FreePeople(), 10);
  EXPECT_EQ(ActionPoints(), 100);
  EXPECT_EQ(totem->State, BuildingState::Idle);
  EXPECT_EQ(hudRefreshes, 0);
  EXPECT_TRUE(IsOpen("TotemPanel")) << "the dialog stays for another try";
}

TEST_F(TotemPanelTest, AShortAreaGetsTheTipAndNoQuestion) {
  // One wood below the cost of 10. The people and action points would suffice, so the wood alone
  // must cause the refusal.
  store->Goods()[0]->Count = 9;
  OpenPanel();
  Click("sacrificeBtn");
  EXPECT_TRUE(Shows("祭祀所需的资源不够哦."));
  EXPECT_TRUE(Shows("提示"));
  EXPECT_FALSE(Shows("祭祀已开始,将持续一周时间."));
  EXPECT_EQ(Wood(), 9);
  EXPECT_EQ(ActionPoints(), 100);
  EXPECT_EQ(totem->State, BuildingState::Idle);
}

TEST_F(TotemPanelTest, StockSpentWhileTheQuestionIsOpenRefusesAtTheAnswer) {
  OpenPanel();
  Click("sacrificeBtn");
  ASSERT_TRUE(Shows("祭祀已开始,将持续一周时间."));
  Party("Player")->ActiveValue = 3;  // spent elsewhere meanwhile
  // The first click passed its check with 100 action points, but 3 no longer cover the cost of 5.
  // The answer has to check again before it takes anything, and the wood stays at 100 although
  // there is enough of it.
  Click("好的");
  Step();
  EXPECT_TRUE(Shows("祭祀所需的资源不够哦."));
  EXPECT_EQ(Wood(), 100);
  EXPECT_EQ(ActionPoints(), 3);
  EXPECT_EQ(totem->State, BuildingState::Idle);
  EXPECT_EQ(hudRefreshes, 0);
}

}  // namespace
