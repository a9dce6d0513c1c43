// The upgrade request and the upgrade screen: the full cost checked, a builder hero offered,
// his reductions paid (never below nothing) and his saved rounds counted as done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/BuildingInfoConfig.h"
#include "core/rules/Const.h"
#include "core/ui/AssetLister.h"
#include "core/ui/IconAndText.h"
#include "economy/building/BuildingUpPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/economy/building/BuildingScreensWorld.h"

namespace {

using screenstest::BuildingScreensWorld;

// Joins a list as "id*count" parts in list order, such as "wood*100 time*10", so a comparison also
// checks the order. An empty list gives an empty string.
std::string Ids(const std::vector<SingleReward>& list) {
  std::string out;
  for (const SingleReward& r : list) out += (out.empty() ? "" : " ") + r.id + "*" + std::to_string(r.count);
  return out;
}

class BuildingUpDataTest : public BuildingScreensWorld {};

// The hut is at level 1, so Request takes the row for level 2. The row's goods come first, then
// its time, action points and people are appended as further entries.
TEST_F(BuildingUpDataTest, ARowRequestCopiesRecordAndGoodsAndAppendsTimePointsAndPeople) {
  BuildingUpData r = Request();
  EXPECT_EQ(r.NextLv, 2);
  EXPECT_EQ(r.NextIntro, "住着一家人的小屋");
  EXPECT_EQ(Ids(r.Need), "wood*100 time*10 active*5 people*2");
  EXPECT_EQ(r.BelongMid, 1);
  ASSERT_NE(r.buildingData, nullptr);
  EXPECT_NE(r.buildingData.get(), hut.get()) << "a copy, not the record";
  EXPECT_EQ(r.buildingData->Mid, hut->Mid);
  EXPECT_EQ(r.buildingData->Lv, 1);
  // Changes the request's own list and then looks the row up afresh. If the goods were shared with
  // the table, this upgrade would alter the price of every later one.
  r.Need[0].count = 1;
  auto row = KivaConfigReader::BuildingInfoConfig::Find("hut", 2);
  EXPECT_EQ(row->Needs[0].count, 100) << "the table's row is never changed";
}

TEST_F(BuildingUpDataTest, AGivenRequestKeepsItsGoodsButTakesTimeFromTheRowAboveTheRecord) {
  // Level 7, the text and the coins are taken as given. Time, points and people still come from
  // the row for the hut's level plus one, which is level 2, and not from a row for level 7.
  BuildingUpData r(hut, 7, "更大", {{"coin", 3, 0}}, nullptr);
  EXPECT_EQ(r.NextLv, 7);
  EXPECT_EQ(r.NextIntro, "更大");
  EXPECT_EQ(Ids(r.Need), "coin*3 time*10 active*5 people*2");
}

// The row is built by hand for a prefab that the item table lacks. The request must still be
// constructed, with an empty text and a logged error.
TEST_F(BuildingUpDataTest, ARowWithoutAnItemRowLogsAndLeavesTheTextEmpty) {
  KivaConfigReader::BuildingInfoConfig orphan;
  orphan.PrefabID = "ghost";
  orphan.Lv = 2;
  BuildingUpData r(hut, orphan, nullptr);
  EXPECT_EQ(r.NextIntro, "");
  EXPECT_TRUE(AnyErrorContains("item config 加载出错:ghost"));
}

class BuildingUpPanelTest : public BuildingScreensWorld {
 protected:
  // The request is built at this moment from the hut's current level, so a test that changes
  // hut->Lv has to do so before calling this.
  BuildingUpPanel* OpenScreen() { return Open<BuildingUpPanel>(PanelName::BuildingUpPanel, Request()); }
};

TEST_F(BuildingUpPanelTest, ShowsTheLevelItsTextAndTheCostInRedWhereShort) {
  store->Goods()[0]->Count = 50;
  BuildingUpPanel* p = OpenScreen();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->nextTxt->text, "下一等级:Lv2");
  EXPECT_EQ(p->nextIntroTxt->text, "住着一家人的小屋");
  // The wood row (100 of 50) is red; the time row never is.
  std::vector<std::string> red;
  // The pool can hold inactive rows, which are skipped so that only rows on screen count.
  for (IconAndText* row : p->need->pools) {
    if (!row->gameObject()->activeSelf()) continue;
    if (row->txt->color == engine::Color{1, 0, 0, 1}) red.push_back(row->txt->text);
  }
  EXPECT_EQ(red, std::vector<std::string>{"100"});
}

// With no hero in the game the chooser is skipped and OK pays at once: 1000 - 100 wood, 100 - 5
// points and 10 - 2 people. The time entry is not taken from any stock; it becomes the record's
// FinishTime.
TEST_F(BuildingUpPanelTest, WithoutAFreeHeroOkPaysTheFullCostAndStarts) {
  OpenScreen();
  Click("okBtn");
  EXPECT_TRUE(chooser.empty());
  EXPECT_EQ(Wood(), 900);
  EXPECT_EQ(ActionPoints(), 95);
  EXPECT_EQ(FreePeople(), 8);
  EXPECT_EQ(upgradeStarts, 1);
  EXPECT_EQ(hut->State, BuildingState::Uping);
  EXPECT_EQ(hut->FinishTime, 10);
  EXPECT_EQ(hudRefreshes, 1);
  Step();
  EXPECT_TRUE(Shows("开始升级"));
  EXPECT_FALSE(IsOpen("BuildingUpPanel"));
}

TEST_F(BuildingUpPanelTest, AShortTotemIsToldAndNothingIsPaid) {
  // One short of the 100 needed, the closest amount that must still be refused.
  store->Goods()[0]->Count = 99;
  OpenScreen();
  Click("okBtn");
  Step();
  EXPECT_TRUE(Shows("所需物品不足够!"));
  EXPECT_TRUE(Shows("提示"));
  EXPECT_EQ(Wood(), 99);
  EXPECT_EQ(upgradeStarts, 0);
  EXPECT_FALSE(IsOpen("BuildingUpPanel"));
}

TEST_F(BuildingUpPanelTest, TheCheckUsesTheFullCostEvenWhenTheHeroWouldMakeItAffordable) {
  AddHero("eco1", "hEco41", "Player");
  store->Goods()[0]->Count = 90;  // 80 would do with him, 100 without
  OpenScreen();
  Click("okBtn");
  Step();
  // The cost is checked before any hero is picked, so the refusal has to come without the chooser
  // being opened.
  EXPECT_TRUE(chooser.empty());
  EXPECT_TRUE(Shows("所需物品不足够!"));
  EXPECT_EQ(Wood(), 90);
}

TEST_F(BuildingUpPanelTest, AFreeHeroOpensTheChooserAndNothingHappensUntilItAnswers) {
  AddHero("civ1", "hCivil30", "Player");
  OpenScreen();
  Click("okBtn");
  ASSERT_EQ(chooser.size(), 1u);
  EXPECT_EQ(chooser[0].task, HeroSelectWokingType::uping);
  EXPECT_EQ(chooser[0].targetName, "茅屋");
  EXPECT_EQ(chooser[0].picture, "Art/buildingIcon/hut");
  EXPECT_EQ(chooser[0].properties, (std::vector<HeroPropertyType>{HeroPropertyType::build, HeroPropertyType::eco}));
  // The screen is already closed while the chooser waits, so the stored answer has to carry out
  // the payment and the start without it.
  EXPECT_FALSE(IsOpen("BuildingUpPanel"));
  // Closed without a choice: nothing paid, nothing started.
  EXPECT_EQ(Wood(), 1000);
  EXPECT_EQ(ActionPoints(), 100);
  EXPECT_EQ(upgradeStarts, 0);
  EXPECT_EQ(hut->State, BuildingState::Idle);
}

// One answer from the chooser and the record it must produce. The name also becomes part of the
// test's name, so it may hold only letters and digits.
struct HeroCase {
  const char* name;
  const char* heroId;  // "" for the chooser's entry without a hero
  // Picks the row that is paid: 1 leads to level 2, and 2 leads to level 3.
  int startLv;
  int woodLeft;
  // Rounds left just after the start. A hero's saving lowers this and leaves targetTime at the
  // full length, which is how saved rounds count as done.
  int finishTime;
  int targetTime;
};

class BuildingUpHeroes : public BuildingUpPanelTest, public ::testing::WithParamInterface<HeroCase> {};

TEST_P(BuildingUpHeroes, TheAnswerPaysTheReducedCostAndCountsSavedRoundsAsDone) {
  const HeroCase& c = GetParam();
  hut->Lv = c.startLv;
  // A free hero who is never chosen. He makes the chooser open even in the case without a hero,
  // and he must still be free at the end.
  AddHero("spare", "hPlain", "Player");
  if (*c.heroId) AddHero("chosen", c.heroId, "Player");
  OpenScreen();
  Click("okBtn");
  ASSERT_EQ(chooser.size(), 1u);
  // The test plays the chooser's part by calling the recorded answer; nullHeroID stands for
  // choosing nobody.
  chooser[0].answer(*c.heroId ? "chosen" : Const::nullHeroID);
  EXPECT_EQ(Wood(), c.woodLeft);
  EXPECT_EQ(upgradeStarts, 1);
  // This holds for the huge hero too: with 0 rounds left the hut is still Uping right after the
  // answer, not finished.
  EXPECT_EQ(hut->State, BuildingState::Uping);
  EXPECT_EQ(hut->FinishTime, c.finishTime);
  EXPECT_EQ(hut->TargetTime, c.targetTime);
  EXPECT_EQ(hudRefreshes, 1);
  if (*c.heroId) {
    EXPECT_EQ(hut->heroOnlyId, "chosen");
    EXPECT_EQ(GameManager::GetHero("chosen")->LocalMid, hut->Mid) << "he works at the hut";
  } else {
    EXPECT_FALSE(hut->ContainHero());
  }
  EXPECT_TRUE(GameManager::GetHero("spare")->IsFree());
  Step();
  EXPECT_TRUE(Shows("开始升级"));
}

// Every case starts with 1000 wood. A civil value of 30 takes one round off ten but nothing off a
// single round, and an economy value of 41 brings 100 wood down to 80. The huge hero's savings
// stop at the full cost, so the wood stays at 1000 and does not rise above it.
INSTANTIATE_TEST_SUITE_P(
    Table, BuildingUpHeroes,
    ::testing::Values(
        // Level 2 costs 100 wood over 10 rounds; level 3 10 wood in a single round.
        HeroCase{"NoHeroEntryPaysTheFullCost", "", 1, 900, 10, 10},
        HeroCase{"PlainHeroSavesNothing", "hPlain", 1, 900, 10, 10},
        HeroCase{"Civil30SavesOneRoundOfTen", "hCivil30", 1, 900, 9, 10},
        HeroCase{"Economy41Pays80Of100", "hEco41", 1, 920, 10, 10},
        HeroCase{"ASingleRoundIsNeverShortened", "hCivil30", 2, 990, 1, 1},
        HeroCase{"HugeValuesPayNothingAndTakeNoTimeButNeverGiveBack", "hHuge", 1, 1000, 0, 10}),
    [](const ::testing::TestParamInfo<HeroCase>& i) { return std::string(i.param.name); });

TEST_F(BuildingUpPanelTest, HeroCostKeepsPeopleAndPointsAndClampsAtNothing) {
  AddHero("eco1", "hEco41", "Player");
  AddHero("huge", "hHuge", "Player");
  BuildingUpData r = Request();
  // Here the time comes last, after people and points, unlike the request's own order. An economy
  // value leaves the 10 rounds alone, and neither hero lowers people or points.
  EXPECT_EQ(Ids(BuildingUpPanel::HeroCost(r, "eco1")), "wood*80 people*2 active*5 time*10");
  EXPECT_EQ(Ids(BuildingUpPanel::HeroCost(r, "huge")), "wood*0 people*2 active*5 time*0");
}

TEST_F(BuildingUpPanelTest, TheHeroSavingShowsOnTheProgressScreenAsRoundsDone) {
  AddHero("civ1", "hCivil30", "Player");
  OpenScreen();
  Click("okBtn");
  ASSERT_EQ(chooser.size(), 1u);
  chooser[0].answer("civ1");
  Step();
  auto* p = Open<UpingPanel>(PanelName::UpingPanel, hut);
  ASSERT_NE(p, nullptr);
  // The saved round leaves 9 of 10, so 10 - 9 = 1 round shows as done and the bar stands at 0.1
  // before any round has passed.
  EXPECT_EQ(p->lastTime->text, "1/10(周)");
  EXPECT_FLOAT_EQ(p->bar->fillAmount, 0.1f);
  // Nine rounds later it is done.
  for (int i = 0; i < 8; ++i) hut->PassOneRound();
  // Eight rounds bring the 9 down to 1, so the upgrade must still be running. The ninth brings it
  // to 0 and ends it.
  EXPECT_EQ(hut->State, BuildingState::Uping);
  hut->PassOneRound();
  EXPECT_EQ(hut->State, BuildingState::FilishUping);
}

}  // namespace
