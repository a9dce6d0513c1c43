// The player's acts towards a tribe: the alliance's chance and roll, the gift's goods, tiers and
// relation, the break's fall to 60, the tips that refuse an act, and the confirmation's "不".
#include "tests/tribes/friends/RelationsWorld.h"

namespace relationstest {
namespace {

// Every test here starts with the world running, the camera on area 1 and known stock. A test that
// loops over cases has to put back what the act changed, whether goods, relation or the list of
// met tribes, or the next case starts from the last one's result.
class ActPanelsTest : public RelationsWorld {
 protected:
  void SetUp() override {
    RelationsWorld::SetUp();
    Start();
    GameManager::CurrentCameraFocusTotemMid(1);
    // The player's camp can pay Party1's gift (food 30, coin 20) once.
    store->Goods().Clear();
    // The store is emptied first so that goods of the base world can't add to these counts. After
    // one gift 40 - 30 = 10 food and 25 - 20 = 5 coin are left, too little for a second.
    stateworld::Stock(*store, {{"food", 40, 0}, {"coin", 25, 0}});
  }
  static bool Met(const std::string& party) { return EnemyManager::IsInteracted(party); }
};

TEST(CharactorGap, TheScaleWrapsRoundAtOneHundred) {
  struct Case {
    int a, b, gap;
  };
  // The expected gap is the shorter way round: the plain difference d, or 100 - d once d passes
  // 50. So 10 and 95 differ by 85 and give 15, while 0 and 100 count as the same point.
  const Case cases[] = {{10, 95, 15}, {95, 10, 15}, {0, 50, 50}, {50, 50, 0}, {0, 100, 0}, {20, 80, 40}, {49, 100, 49}};
  for (const Case& c : cases) EXPECT_EQ(EnemyManager::GetCharactorGap(c.a, c.b), c.gap) << c.a << "," << c.b;
}

TEST(AllianceChance, HalfTheRelationUpToNinetyAThirdOfTheGapAboveUnclamped) {
  struct Case {
    const char* what;
    int friendValue, gap, chance;
  };
  // Up to a relation of 90 the rows fit (relation - gap - 30) / 2, so 81 with gap 11 gives 40 / 2
  // = 20. Above 90 they fit 80 - (gap - 20) / 3, and the relation itself drops out: 91 and 95 both
  // give 86. Integer division rounds towards zero, which matters for the negative -20 / 3.
  const Case cases[] = {
      {"at 80 without gap", 80, 0, 25},  {"at 80 with gap 10", 80, 10, 20}, {"at 90 without gap", 90, 0, 30},
      {"just above 90", 91, 0, 86},      {"-20/3 truncates to -6", 95, 0, 86}, {"full, widest gap", 100, 50, 70},
      {"hate, widest gap", 0, 50, -40},  {"odd values truncate", 81, 11, 20},
  };
  for (const Case& c : cases) EXPECT_EQ(AlliancePanel::SuccessValue(c.friendValue, c.gap), c.chance) << c.what;
}

TEST_F(ActPanelsTest, TheAlliancePanelShowsTheChanceOfBothCharacters) {
  // Party3 shares the player's character 50; Party1 (20) is 30 away.
  struct Case {
    const char* party;
    int relation;
    const char* chance;
  };
  // With a gap of 30, Party1 at 80 gives (80 - 30 - 30) / 2 = 10, and at 10 it gives -50 / 2 =
  // -25. The negative chance appears on the label as it is.
  for (const Case& c : {Case{"Party3", 80, "成功率:25%"}, Case{"Party1", 80, "成功率:10%"}, Case{"Party1", 10, "成功率:-25%"}}) {
    // The relation has to be set before the panel opens, because the chance is worked out when the
    // panel is filled.
    SetRelation(c.party, c.relation);
    auto* p = OpenAct<AlliancePanel>(PanelName::AlliancePanel, c.party);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Shown(p->chanceTxt), c.chance) << c.party << " " << c.relation;
    EXPECT_EQ(Shown(p->friendValue), "关系:" + std::to_string(c.relation));
    p->Close();
    Step(40);
  }
}

TEST_F(ActPanelsTest, AnAllianceSucceedsForRollsBelowTheChanceOfTheMomentThePanelWasFilled) {
  // The roll the generator gives next after the seed, drawn from 0 to 100.
  engine::Random::Seed(7);
  // The upper bound is exclusive, so 101 is needed for a roll of 100 to be possible.
  const int roll = engine::Random::Range(0, 101);
  struct Case {
    int chance;
    bool allied;
  };
  // The first two cases sit on either side of the drawn roll: a chance of roll + 1 wins and a
  // chance equal to the roll loses. At 0 or below no roll can win.
  for (const Case& c : {Case{roll + 1, true}, Case{roll, false}, Case{0, false}, Case{-40, false}}) {
    // This also takes back the alliance won in an earlier case, since SetRelation clears the ally
    // flag unless told otherwise.
    SetRelation("Party3", 80);
    Me()->InteractedPartyIds().Clear();
    auto* p = OpenAct<AlliancePanel>(PanelName::AlliancePanel, "Party3");
    Appoint(p->heroBox);
    // Seeding again right before the act makes its draw repeat the roll taken above. Any draw
    // between this line and the next would shift the sequence and break the expected results.
    engine::Random::Seed(7);
    // The chance is passed in directly, so this skips the goods, hero and confirmation steps that
    // a press of the panel's button goes through.
    p->ExecuteAlliance(c.chance);
    EXPECT_EQ(Relation("Party3")->isBrother, c.allied) << c.chance;
    EXPECT_EQ(Relation("Party3")->friendValue(), 80) << "the relation itself never moves";
    EXPECT_TRUE(Met("Party3"));
    FinishDialogue();
    EXPECT_TRUE(Shows(c.allied ? "与白崖部落的结盟成功了，互相路过彼此所管辖的区域，同盟状态中不能互相攻击。"
                               : "与白崖部落的结盟失败了。"));
    Click("好的");
    p->Close();
    Step(40);
  }
  // Over every roll a chance of 86 wins 86 times: rolls 0 to 85.
  int wins = 0;
  for (int r = 0; r <= 100; ++r) wins += r < 86 ? 1 : 0;
  EXPECT_EQ(wins, 86);
}

TEST_F(ActPanelsTest, AGiftRaisesTheRelationByTenAndTheTierFollowsTheValueBefore) {
  struct Case {
    int before, after, tier;
  };
  // The tier starts are 90, 75, 60 and 40, and each appears with the value just below it. The
  // after column is before + 10, held at 100.
  const Case cases[] = {{95, 100, 5}, {90, 100, 5}, {89, 99, 4}, {75, 85, 4}, {74, 84, 3}, {60, 70, 3}, {59, 69, 2}, {40, 50, 2}, {39, 49, 1}, {0, 10, 1}};
  for (const Case& c : cases) EXPECT_EQ(GivePanel::GiftTier(c.before), c.tier) << c.before;
  // These are 95, 75 and 74. The last one tells the two readings apart: 74 is tier 3, but the 84
  // it becomes would be tier 4.
  for (const Case& c : {cases[0], cases[3], cases[4]}) {
    SCOPED_TRACE(c.before);
    store->Goods().Clear();
    stateworld::Stock(*store, {{"food", 40, 0}, {"coin", 25, 0}});
    // Without this the second pass would meet a tribe already marked as met, and the Met check
    // below would prove nothing.
    Me()->InteractedPartyIds().Clear();
    SetRelation("Party1", c.before);
    auto* p = OpenAct<GivePanel>(PanelName::GivingPanel, "Party1");
    Appoint(p->heroBox);
    p->Go();
    Step(2);
    Click("是的", 2);
    EXPECT_EQ(Relation("Party1")->friendValue(), c.after);
    EXPECT_EQ(Stock(store, "food"), 10);
    EXPECT_EQ(Stock(store, "coin"), 5);
    EXPECT_TRUE(Met("Party1"));
    // The lines are read from the open dialogue, so this has to come before FinishDialogue presses
    // it away.
    const auto lines = DialogueLines();
    ASSERT_EQ(lines.size(), 2u);
    // Only the start of the line is compared, because the test's file holds two tier 3 lines and
    // the pick between them is random.
    EXPECT_EQ(lines[1].find("Art/enemyPic/Party1|yes_c" + std::to_string(c.tier) + "_7_"), 0u) << lines[1];
    FinishDialogue();
    EXPECT_FALSE(IsOpen("GivingPanel")) << "the act closed its panel";
    // The number in brackets stays 10 even for 95 to 100, where the cap lets the relation rise by
    // just 5.
    EXPECT_TRUE(Shows("赤岩部落与我们的关系有了变化，现在我们的关系为" + std::to_string(c.after) + "（10）"));
    Click("好的", 40);
  }
}

TEST_F(ActPanelsTest, AGiftIsRefusedForGoodsBeforeTheHeroAndOutsideEveryArea) {
  struct Case {
    const char* what;
    int focus, food;
    bool hero;
    const char* tip;
  };
  const char* goods = "当前区域没有足够所需的物资来进行这个操作。";
  const char* hero = "点击左上角【点击任命】，选择此次外交的执行将领后才能执行";
  // Party1 asks for 30 food, so 29 is one short and 30 is just enough. The first row lacks both
  // goods and hero and shows the goods tip, which fixes the order of the two checks.
  const Case cases[] = {
      {"short of food, no hero either", 1, 29, false, goods},
      {"short of food with a hero", 1, 29, true, goods},
      {"enough goods, no hero", 1, 30, false, hero},
      {"the camera outside every area", -1, 40, true, goods},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store->Goods().Clear();
    stateworld::Stock(*store, {{"food", c.food, 0}, {"coin", 25, 0}});
    GameManager::CurrentCameraFocusTotemMid(c.focus);
    auto* p = OpenAct<GivePanel>(PanelName::GivingPanel, "Party1");
    if (c.hero) Appoint(p->heroBox);
    p->Go();
    Step(2);
    EXPECT_TRUE(Shows(c.tip));
    EXPECT_FALSE(CanPress("是的"));
    // This compares pointers, which works because the table stores the very pointers goods and
    // hero. The two tips close with differently labelled buttons.
    Click(c.tip == goods ? "好的" : "了解", 30);
    EXPECT_FALSE(Met("Party1"));
    EXPECT_EQ(Stock(store, "food"), c.food);
    EXPECT_TRUE(IsOpen("GivingPanel"));
    p->Close();
    Step(40);
  }
}

TEST_F(ActPanelsTest, AGiftPaysItsGoodsOnlyNeverActionPointsOrPeople) {
  // Party2 wants coin 10, 5 action points and 2 people.
  Me()->ActiveValue = 100;
  auto* p = OpenAct<GivePanel>(PanelName::GivingPanel, "Party2");
  // Of the three wishes in the tribe table, the panel's list keeps the coin entry alone, and that
  // list is what gets paid.
  ASSERT_EQ(p->list.size(), 1u);
  EXPECT_EQ(p->list[0].id, "coin");
  Appoint(p->heroBox);
  p->Go();
  Step(2);
  Click("是的", 2);
  EXPECT_EQ(Stock(store, "coin"), 15);
  EXPECT_EQ(Me()->ActiveValue, 100);
  EXPECT_EQ(hut->currentPopulation, 9);
  // The test sets no relation, so this is the starting value of 80 plus the gift's 10.
  EXPECT_EQ(Relation("Party2")->friendValue(), 90);
}

TEST_F(ActPanelsTest, NoKeepsThePanelAndTheRelationAsTheyWere) {
  SetRelation("Party1", 80, true);
  auto* b = OpenAct<BreakPanel>(PanelName::BreakPanel, "Party1");
  Appoint(b->heroBox);
  b->Go();
  Step(2);
  EXPECT_TRUE(Shows("确定要执行此操作吗?"));
  // The confirmation is the last stop before the act: declining leaves the panel open, the
  // alliance in place and the tribe unmet.
  Click("不", 30);
  EXPECT_TRUE(IsOpen("BreakPanel"));
  EXPECT_TRUE(Relation("Party1")->isBrother);
  EXPECT_FALSE(Met("Party1"));
  EXPECT_TRUE(Dialogues().empty());
  auto* g = OpenAct<GivePanel>(PanelName::GivingPanel, "Party1");
  Appoint(g->heroBox);
  g->Go();
  Step(2);
  Click("不", 30);
  EXPECT_EQ(Stock(store, "food"), 40);
  EXPECT_EQ(Relation("Party1")->friendValue(), 80);
}

TEST_F(ActPanelsTest, ABreakEndsTheAllianceAndLowersARelationAboveSixtyToSixty) {
  const std::string first = "与赤岩部落的结盟破碎了，我方所有士兵和运输路过他们所管辖的区域会遭受攻击。";
  struct Case {
    int before, after;
    bool lowered;
  };
  // 61 is the lowest value that still falls and 60 the highest that stays. A relation already
  // below, such as 12, is not lifted to 60.
  for (const Case& c : {Case{61, 60, true}, Case{100, 60, true}, Case{60, 60, false}, Case{12, 12, false}}) {
    SCOPED_TRACE(c.before);
    Me()->InteractedPartyIds().Clear();
    // The alliance is renewed for each case because the break before it ended it.
    SetRelation("Party1", c.before, true);
    auto* p = OpenAct<BreakPanel>(PanelName::BreakPanel, "Party1");
    EXPECT_EQ(Shown(p->friendValue), "关系:" + std::to_string(c.before));
    Appoint(p->heroBox);
    p->Go();
    Step(2);
    Click("是的", 2);
    EXPECT_FALSE(Relation("Party1")->isBrother);
    EXPECT_EQ(Relation("Party1")->friendValue(), c.after);
    EXPECT_TRUE(Met("Party1"));
    FinishDialogue();
    EXPECT_TRUE(Shows(c.lowered ? first + "且我们之间的关系也下降了。" : first));
    Click("好的", 40);
  }
}

TEST_F(ActPanelsTest, AllianceAndBreakWithoutAHeroOnlyTellWhereToAppointOne) {
  // The wording differs from the gift panel's hero tip, which points to another place on its
  // panel, so the two texts can't be shared.
  const char* tip = "点击下方【点击任命】，选择此次外交的执行将领，之后才能执行";
  SetRelation("Party1", 80, true);
  auto* b = OpenAct<BreakPanel>(PanelName::BreakPanel, "Party1");
  Click("goBtn", 2);
  EXPECT_TRUE(Shows(tip));
  Click("了解", 30);
  // Both panels have a button under the key goBtn; with this one closed, the next click can only
  // mean the alliance's.
  b->Close();
  Step(40);
  SetRelation("Party3", 80);
  OpenAct<AlliancePanel>(PanelName::AlliancePanel, "Party3");
  Click("goBtn", 2);
  EXPECT_TRUE(Shows(tip));
  Click("了解", 30);
  EXPECT_FALSE(Met("Party1"));
  EXPECT_FALSE(Met("Party3"));
  EXPECT_TRUE(Relation("Party1")->isBrother);
}

TEST_F(ActPanelsTest, AnActWithTheScreenOpenShowsTheTribeAgainMarkedAsMet) {
  SetRelation("Party1", 80);
  auto* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  auto* p = OpenAct<GivePanel>(PanelName::GivingPanel, "Party1");
  Appoint(p->heroBox);
  p->Go();
  Step(2);
  Click("是的", 2);
  ASSERT_NE(screen->detail, nullptr);
  ASSERT_NE(screen->detail->shown, nullptr);
  EXPECT_EQ(std::string(screen->detail->shown->PartyId), "Party1");
  // 80 plus the gift's 10. The dialogue has not been pressed through yet, so the screen is updated
  // by the act itself and not by the dialogue's end.
  EXPECT_EQ(Shown(screen->detail->relationshipValue), "90");
  ASSERT_EQ(screen->friendItemPools.size(), 4u) << "Party1, the wild party, Party2 and Party3";
  EXPECT_TRUE(Active(screen->friendItemPools[0]->interactedGo));
  for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(Active(screen->friendItemPools[i]->interactedGo)) << i;
}

TEST_F(ActPanelsTest, AnActAfterTheScreenWentStillActsAndLeavesTheClosedScreenAlone) {
  auto* screen = OpenScreen();
  ASSERT_EQ(FriendPanel::Instance, screen);
  screen->Close();
  // The close takes some frames to finish. From here on the old screen pointer must not be used.
  Step(40);
  EXPECT_EQ(FriendPanel::Instance, nullptr);
  SetRelation("Party3", 80);
  auto* p = OpenAct<AlliancePanel>(PanelName::AlliancePanel, "Party3");
  Appoint(p->heroBox);
  // Rolls end at 100, so a chance of 101 can't lose and the result doesn't depend on the seed.
  p->Go(101);
  Step(2);
  Click("是的", 40);
  EXPECT_TRUE(Relation("Party3")->isBrother);
  EXPECT_FALSE(IsOpen("AlliancePanel"));
  EXPECT_FALSE(IsOpen("FriendPanel"));
}

// The shipped tribes want goods only: a gift is paid with no building, which action points
// and people need.
TEST(ShippedTribes, EveryTribesWishIsMadeOfGoods) {
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  // Tables read by earlier tests are dropped so that the shipped ones load from the new root. The
  // reset at the end does the same for the tests that follow.
  KivaConfigReader::ConfigReader::Reset();
  const auto& goods = KivaConfigReader::ConfigReader::Get<KivaConfigReader::GoodsConfig>();
  int wishes = 0;
  for (const auto& row : KivaConfigReader::ConfigReader::Get<KivaConfigReader::PartyConfig>()) {
    for (const SingleReward& r : row->Needs) {
      ++wishes;
      EXPECT_NE(r.id, "active") << row->PartyId;
      EXPECT_NE(r.id, "people") << row->PartyId;
      EXPECT_NE(r.id, "time") << row->PartyId;
      EXPECT_GT(r.count, 0) << row->PartyId << " " << r.id;
      bool known = false;
      for (const auto& g : goods) known = known || g->GoodsId == r.id;
      EXPECT_TRUE(known) << row->PartyId << " wants " << r.id << ", which is no good of the goods table";
    }
  }
  // Guards against an empty table, with which the loops above would pass without checking a single
  // wish.
  EXPECT_GT(wishes, 0);
  KivaConfigReader::ConfigReader::Reset();
}

}  // namespace
}  // namespace relationstest
