// The relation screen: who is listed, the bands' colours and marks, the met mark and the act
// menu's refusal, and the detail's troop, goods and relation rows.
#include "tests/tribes/friends/RelationsWorld.h"

#include "core/ui/IconAndText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowPool.h"

namespace relationstest {
namespace {

// The world is already running when a test begins, but the screen is not open. Tests set up
// relations, deaths and met marks first and open the screen afterwards, because its rows are
// filled at that moment.
class FriendPanelTest : public RelationsWorld {
 protected:
  void SetUp() override {
    RelationsWorld::SetUp();
    Start();
  }
  // Looks a row up by party id and not by its place, since the order shifts when tribes die. The
  // result is null if the tribe has no row.
  static FriendPanelItem* RowOf(FriendPanel* p, const std::string& party) {
    for (FriendPanelItem* i : p->friendItemPools)
      if (i->party && i->party->PartyId == party) return i;
    return nullptr;
  }
  // The shown rows of a detail group, as "icon|text".
  static std::vector<std::string> Rows(std::vector<engine::ObjectRef>& rows) {
    std::vector<std::string> out;
    for (const auto& ref : rows)
      if (engine::GameObject* o = ref.get(); o && o->activeSelf())
        if (auto* r = o->GetComponent<IconAndText>()) out.push_back(r->icon->sprite + "|" + r->txt->text);
    return out;
  }
};

TEST_F(FriendPanelTest, EveryLivingTribeButThePlayersIsListedInTheStatesOrder) {
  // The death has to be set before the screen opens to keep the tribe out of the listing.
  Party("Party2")->IsDead(true);
  auto* p = OpenScreen();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->friendItemPools.size(), 3u) << "Party1, the wild party and Party3";
  std::vector<std::string> names;
  for (FriendPanelItem* i : p->friendItemPools) names.push_back(Shown(i->nameTxt));
  EXPECT_EQ(names, (std::vector<std::string>{"赤岩部落", "荒野", "白崖部落"}));
  EXPECT_FALSE(Active(p->noGo));
  // Opening the screen picks no tribe, so the detail shows its empty state and a dashed name until
  // a row is chosen.
  EXPECT_TRUE(Active(p->detail->nullGo));
  EXPECT_EQ(Shown(p->detail->nameTxt), "---");
}

TEST_F(FriendPanelTest, WithNoOtherTribeLeftTheScreenSaysSoAndTheDetailStaysEmpty) {
  for (const char* id : {"Party1", "Party2", "Party3", "Wild"}) Party(id)->IsDead(true);
  auto* p = OpenScreen();
  EXPECT_TRUE(p->friendItemPools.empty());
  EXPECT_TRUE(Active(p->noGo));
  EXPECT_TRUE(Active(p->detail->nullGo));
}

TEST_F(FriendPanelTest, ARowsColourAndMarkFollowTheBandOfItsRelation) {
  auto* p = OpenScreen();
  struct Case {
    int value;
    // A pointer to a member, because the colours come from the opened panel's template and are
    // known only once p exists.
    engine::Color FriendPanel::*band;
    const char* mark;  // the picture shown, "" for none
  };
  // Each band appears with its two ends: love from 90, good from 70, normal from 40, danger from
  // 20 and hate below that. Only the outermost two bands carry a picture.
  const Case cases[] = {
      {100, &FriendPanel::love, "Art/relation/love"}, {90, &FriendPanel::love, "Art/relation/love"},
      {89, &FriendPanel::good, ""},   {70, &FriendPanel::good, ""},   {69, &FriendPanel::normal, ""},
      {40, &FriendPanel::normal, ""}, {39, &FriendPanel::danger, ""}, {20, &FriendPanel::danger, ""},
      {19, &FriendPanel::hate, "Art/relation/hate"}, {0, &FriendPanel::hate, "Art/relation/hate"},
  };
  // The five colours of the template differ from one another.
  const engine::Color colours[] = {p->hate, p->danger, p->normal, p->good, p->love};
  // If two bands shared a colour, the comparisons below could pass for a row in the wrong band.
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j) EXPECT_FALSE(colours[i] == colours[j]) << i << " " << j;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SetRelation("Party1", c.value);
    // Changing a relation does not repaint the rows, so the listing is rebuilt, and the row is
    // looked up again afterwards.
    p->LoadEnemyItems();
    FriendPanelItem* row = RowOf(p, "Party1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Shown(row->friendValueTxt), std::to_string(c.value));
    EXPECT_TRUE(row->friendValueTxt->color == p->*c.band);
    EXPECT_TRUE(row->boxOutline->color == p->*c.band);
    EXPECT_TRUE(row->headOutline->color == p->*c.band);
    EXPECT_TRUE(row->friendStar->color == p->*c.band);
    // An empty mark means the picture must be hidden; its sprite is then left unchecked.
    EXPECT_EQ(Active(row->stateImg), *c.mark != '\0');
    if (*c.mark) EXPECT_EQ(row->stateImg->sprite, c.mark);
  }
}

TEST(RelationMarks, EachFlagReplacesTheMarkBeforeItTheLastOneStays) {
  struct Case {
    const char* what;
    int value;
    bool brother, overcome, beOvercome;
    const char* mark;
  };
  // The order is the mark of the value, then brother, then father for isOvercome, then overcome
  // for beOvercome. An ally at 10 therefore shows brother in place of hate, and with every flag
  // set overcome wins. The flag and picture names are easy to mix up: isOvercome does not give the
  // picture called overcome.
  const Case cases[] = {
      {"an ally at 95", 95, true, false, false, "brother"},
      {"an ally at 10", 10, true, false, false, "brother"},
      {"ally and under the player", 50, true, false, true, "overcome"},
      {"conqueror", 50, false, true, false, "father"},
      {"every flag", 95, true, true, true, "overcome"},
      {"no flag, hate", 5, false, false, false, "hate"},
      {"no flag, good", 75, false, false, false, ""},
  };
  for (const Case& c : cases) {
    RelationshipData r("Player", "Party1");
    r.friendValue(c.value);
    r.isBrother = c.brother;
    r.isOvercome = c.overcome;
    r.beOvercome = c.beOvercome;
    EXPECT_EQ(FriendPanelItem::MarkOf(r), c.mark) << c.what;
  }
}

TEST_F(FriendPanelTest, AnAllyShowsItsMarkInTheColourOfItsValue) {
  // The flag replaces the picture but not the colour: 95 still paints the outline in the love
  // colour.
  SetRelation("Party1", 95, true);
  auto* p = OpenScreen();
  FriendPanelItem* row = RowOf(p, "Party1");
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(Active(row->stateImg));
  EXPECT_EQ(row->stateImg->sprite, "Art/relation/brother");
  EXPECT_TRUE(row->boxOutline->color == p->love);
}

TEST_F(FriendPanelTest, ATribeWithoutARelationGetsOneAtEightyWhenItsRowIsBuilt) {
  // The count is taken before the screen opens, because building the rows is what adds the
  // relation. A collection that doesn't exist yet counts as 0.
  const auto before = GameManager::pdata->_relations.IsNull() ? 0u : GameManager::pdata->_relations.size();
  auto* p = OpenScreen();
  EXPECT_EQ(Shown(RowOf(p, "Party3")->friendValueTxt), "80");
  EXPECT_GT(GameManager::pdata->_relations.size(), before);
  EXPECT_EQ(Relation("Party3")->friendValue(), 80);
}

TEST_F(FriendPanelTest, ATribeMetThisRoundIsMarkedAndRefusedUntilTheNextRound) {
  // The mark is set before the screen opens, so the first listing already shows it.
  EnemyManager::RegisteInteractionLable("Party1");
  auto* p = OpenScreen();
  EXPECT_TRUE(Active(RowOf(p, "Party1")->interactedGo));
  EXPECT_FALSE(Active(RowOf(p, "Party3")->interactedGo));
  p->detail->ShowDetail(Party("Party1"));
  Step(2);
  // The refusal comes at the press in the menu, so neither act panel opens at all.
  for (const char* act : {"giving", "alliance"}) {
    SCOPED_TRACE(act);
    Click(act, 2);
    EXPECT_TRUE(Shows("本回合已经和赤岩部落交互过了"));
    EXPECT_FALSE(IsOpen("GivingPanel"));
    EXPECT_FALSE(IsOpen("AlliancePanel"));
    Click("了解", 30);
  }
  // The round empties the list; the marks are taken when the listing is built.
  Round();
  // The row still shows the old mark although the new round has emptied the list, until Refresh
  // builds the listing again.
  EXPECT_TRUE(Active(RowOf(p, "Party1")->interactedGo));
  p->Refresh(std::any());
  EXPECT_FALSE(Active(RowOf(p, "Party1")->interactedGo));
  // Refresh also empties the detail, so the tribe has to be shown again before its act menu can be
  // pressed.
  p->detail->ShowDetail(Party("Party1"));
  Step(2);
  Click("giving", 2);
  EXPECT_TRUE(IsOpen("GivingPanel"));
}

TEST_F(FriendPanelTest, TheActMenuOffersGiftAndAllianceOrToAnAllyGiftAndBreak) {
  auto* p = OpenScreen();
  auto* menu = p->detail->interactionGo->GetComponent<FriendInteractionPop>();
  ASSERT_NE(menu, nullptr);
  struct Case {
    bool allied;
    bool alliance, broken;
  };
  // Alliance and break exclude each other. The allied case runs last on purpose: the click after
  // the loop needs the break button on screen.
  for (const Case& c : {Case{false, true, false}, Case{true, false, true}}) {
    SetRelation("Party3", 80, c.allied);
    p->detail->ShowDetail(Party("Party3"));
    EXPECT_TRUE(Active(menu->giving));
    EXPECT_EQ(Active(menu->alliance), c.alliance);
    EXPECT_EQ(Active(menu->broken), c.broken);
    // These buttons exist in the menu but stay hidden both for an ally and for a tribe without an
    // alliance.
    for (engine::Button* b : {menu->import, menu->outport, menu->hold, menu->favorBoth, menu->borrow, menu->surrender,
                              menu->alienate, menu->plunder})
      EXPECT_FALSE(Active(b));
  }
  Click("broken", 2);
  EXPECT_TRUE(IsOpen("BreakPanel"));
}

TEST_F(FriendPanelTest, TheDetailSumsGoodsOverEveryWarehouseAndTotemAndCountsTroopsByType) {
  // Party1's second totem with a second warehouse; goods of the same id make one row.
  AddTotem(3, "Party1", 40, 49, 0, 9);
  // Together with the camp's 50 this makes 12295 + 50 = 12345 wood, shown as 1.2万. The 9999 food
  // stays just under ten thousand and is written out in full.
  auto far = AddWarehouse(200000003, Dot(41, 1), {{"wood", 12295, 0}, {"food", 9999, 0}});
  campStore->Goods().Clear();
  stateworld::Stock(*campStore, {{"wood", 50, 0}, {"coin", 7, 0}});
  AddBarracks("soilderhouse1", 700000002, Dot(23, 3), 12345);
  auto b2 = AddBarracks("soilderhouse2", 700000003, Dot(42, 3), 5);
  // The second dot of the same barracks trains another type, so one building has to feed two troop
  // rows.
  b2->Dot2().Type = HeroType::bowman;
  b2->Dot2().IsBuilt = true;
  b2->Dot2().CurrentSoilderCount = 4;
  Start();
  auto* p = OpenScreen();
  p->detail->ShowDetail(Party("Party1"));
  EXPECT_EQ(Shown(p->detail->nameTxt), "赤岩部落");
  EXPECT_FALSE(Active(p->detail->nullGo));
  // Infantry is 12345 + 5 from the two barracks; the 4 bowmen come from the second dot alone.
  EXPECT_EQ(Rows(p->detail->soilders), (std::vector<std::string>{"icons/infantry|×12350", "icons/bowman|×4"}));
  // Goods appear in the order they are first met: wood and coin from the camp's store, then food
  // from the far one.
  EXPECT_EQ(Rows(p->detail->assets),
            (std::vector<std::string>{"Art/goods/wood|×1.2万", "Art/goods/coin|×7", "Art/goods/food|×9999"}));
  FriendPanelItem* row = RowOf(p, "Party1");
  // The row sums all types: 12350 + 4 = 12354, shortened to 1.2万.
  EXPECT_EQ(Shown(row->soilderTotol), "1.2万");
  EXPECT_EQ(Shown(row->peopleTxt), "9");
  // Showing another tribe hides the rows it does not need; they come back for the next.
  const auto made = p->detail->assets.size();
  p->detail->ShowDetail(Party("Party3"));
  EXPECT_TRUE(Rows(p->detail->soilders).empty());
  EXPECT_TRUE(Rows(p->detail->assets).empty());
  EXPECT_EQ(Shown(RowOf(p, "Party3")->peopleTxt), "0");
  p->detail->ShowDetail(Party("Party1"));
  // The count of row objects is the same as before, so going to an empty tribe and back reused
  // them and created no new ones.
  EXPECT_EQ(p->detail->assets.size(), made);
  (void)far;
}

TEST_F(FriendPanelTest, RelationRowsNameTheOtherTribeWithItsFlagsAndBandColour) {
  // Party1 stands first in this pair and second in the one with Party3 below. Its detail must list
  // both and name the other side each time.
  auto r12 = GameManager::GetRelationship("Party1", "Party2");
  r12->friendValue(15);
  r12->isBrother = true;
  r12->beOvercome = true;
  SetRelation("Party1", 92);
  auto r31 = GameManager::GetRelationship("Party3", "Party1");
  r31->friendValue(45);
  r31->isOvercome = true;
  auto* p = OpenScreen();
  p->detail->ShowDetail(Party("Party1"));
  std::vector<std::string> texts;
  std::vector<engine::Color> colours;
  for (const auto& ref : p->detail->relations)
    if (engine::GameObject* o = ref.get(); o && o->activeSelf()) {
      auto* r = o->GetComponent<IconAndText>();
      texts.push_back(r->icon->sprite + "|" + r->txt->text);
      colours.push_back(r->txt->color);
    }
  // At least three, since other relations may be listed after them. The first three follow the
  // order in which this test asked for them.
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Art/enemyPic/Party2|青川部落(15)[盟][上级]");
  EXPECT_EQ(texts[1], "Art/enemyPic/Player|我的部落(92)");
  EXPECT_EQ(texts[2], "Art/enemyPic/Party3|白崖部落(45)[征服]");
  // The first row is an ally at 15 and still gets the hate colour: the tags come from the flags,
  // the colour from the value.
  EXPECT_TRUE(colours[0] == p->hate);
  EXPECT_TRUE(colours[1] == p->love);
  EXPECT_TRUE(colours[2] == p->normal);
  // The meter and the distance.
  EXPECT_EQ(Shown(p->detail->relationshipValue), "92");
  // The meter is the value over 100. Its fill is drawn at an alpha of 0.2, so its colour is not
  // compared with the band's directly; the outline is.
  EXPECT_FLOAT_EQ(p->detail->relationshipImg->fillAmount, 0.92f);
  EXPECT_FLOAT_EQ(p->detail->relationshipImg->color.a, 0.2f);
  EXPECT_TRUE(p->detail->relationshipOutline->color == p->love);
  EXPECT_EQ(Shown(p->detail->distanceTxt), "1周");
}

TEST_F(FriendPanelTest, TogglingARowShowsItsTribeAndTheInstanceGoesWithTheScreen) {
  auto* p = OpenScreen();
  Click("荒野", 2);
  ASSERT_NE(p->detail->shown, nullptr);
  EXPECT_EQ(std::string(p->detail->shown->PartyId), "Wild");
  EXPECT_EQ(Shown(p->detail->nameTxt), "荒野");
  // Picking a second row replaces the tribe in the detail without the first having to be switched
  // off.
  Click("赤岩部落", 2);
  EXPECT_EQ(std::string(p->detail->shown->PartyId), "Party1");
  // The listing again: the rows are reused and the detail is empty until a row is picked.
  const auto made = p->itemList.size();
  p->Refresh(std::any());
  // An unchanged size shows that the rebuild reuses its rows; otherwise each refresh would make
  // the list longer.
  EXPECT_EQ(p->itemList.size(), made);
  EXPECT_EQ(p->detail->shown, nullptr);
  p->Close();
  Step(40);
  // Acts look at this pointer to decide whether there is a screen to update, so it must not
  // outlive the panel.
  EXPECT_EQ(FriendPanel::Instance, nullptr);
}

}  // namespace
}  // namespace relationstest
