// The other unreached acts: the third-tribe picker and the two acts that use it, the surrender
// dialog, the plunder dialog whose hero places wait for a hand-over that never comes, and the
// picker cells' tint.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/tribes/trade/TradeWorld.h"
#include "tribes/trade/FriendSelectPanel.h"
#include "tribes/trade/PlunderPanel.h"
#include "tribes/trade/SurrenderPanel.h"
#include "tribes/trade/ThirdTribeActPanel.h"

namespace tradetest {
namespace {

// Fixture for the acts that get a third tribe or a hero from another dialog. The choice travels
// through the bridge slots of GameManager, which are global, so several tests check that they are
// empty again afterwards.
class OtherActsTest : public TradeWorld {
 protected:
  void SetUp() override {
    TradeWorld::SetUp();
    StartOn(Dot(10, 10));
  }
  // Collects the visible cells of the open picker, skipping references that no longer resolve and
  // hidden objects. An empty list can also mean that no picker is open. The pointers belong to the
  // picker, so ask again after it has closed or refreshed.
  static std::vector<FriendSelectIcon*> Icons() {
    std::vector<FriendSelectIcon*> out;
    auto* p = Find<FriendSelectPanel>();
    if (!p) return out;
    for (const auto& ref : p->itemList)
      if (engine::GameObject* o = ref.get(); o && o->activeSelf())
        if (auto* c = o->GetComponent<FriendSelectIcon>()) out.push_back(c);
    return out;
  }
  static std::vector<std::string> IconNames() {
    std::vector<std::string> out;
    for (auto* i : Icons()) out.push_back(i->nameTxt->text);
    return out;
  }
};

TEST_F(OtherActsTest, ThePickerListsTheTribesRelationsInSaveOrderWithoutThePlayer) {
  Relate("Party1", "Player", 50);
  Relate("Party2", "Party3", 10);
  Relate("Party3", "Party1", 45);
  Relate("Party1", "Party2", 70);
  Open<FriendSelectPanel>(PanelName::FriendSelectPanel, Tribe("Party1"));
  // Party1 may stand on either side of a relation. Its line with Party3 was added before the one
  // with Party2, so Party3 comes first. The relation of Party2 with Party3 does not involve it,
  // and the one with the player is left out.
  EXPECT_EQ(IconNames(), (std::vector<std::string>{"白羽部落", "青河部落"}));
  ASSERT_EQ(Icons().size(), 2u);
  EXPECT_EQ(Icons()[0]->img->sprite, "Art/enemyPic/Party3");
  EXPECT_EQ(Icons()[0]->friendValueTxt->text, "45");
  Find<FriendSelectPanel>()->Close();
  Step(40);
  // A tribe whose only relation is the one with the player: nothing to pick.
  GameManager::pdata->_relations.Clear();
  Relate("Party2", "Player", 60);
  Open<FriendSelectPanel>(PanelName::FriendSelectPanel, Tribe("Party2"));
  EXPECT_TRUE(Icons().empty());
}

TEST_F(OtherActsTest, PickingAThirdTribeFillsTheActClosesThePickerAndShowsTheTwoTribesRelation) {
  Relate("Party1", "Player", 50);
  Relate("Party1", "Party2", 33);
  const PanelName acts[] = {PanelName::AlienatePanel, PanelName::FavorBothPanel};
  for (PanelName act : acts) {
    SCOPED_TRACE(PanelNameText(act));
    auto* p = Open<ThirdTribeActPanel>(act, Tribe("Party1"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->thisTxt->text, "赤岩部落");
    EXPECT_EQ(p->thisImg->sprite, "Art/enemyPic/Party1");
    Click("点击选择");
    Step(2);
    // Party1 also has a relation with the player, but that one is not offered, so a single cell
    // remains.
    ASSERT_EQ(IconNames(), (std::vector<std::string>{"青河部落"}));
    Icons()[0]->btn->onClick.Invoke();
    Step(40);
    EXPECT_EQ(Find<FriendSelectPanel>(), nullptr);
    ASSERT_NE(p->otherEnemy, nullptr);
    EXPECT_EQ(std::string(p->otherEnemy->PartyId), "Party2");
    EXPECT_EQ(p->otherTxt->text, "青河部落");
    EXPECT_EQ(p->otherImg->sprite, "Art/enemyPic/Party2");
    // The value between Party1 and Party2, not the 50 between Party1 and the player.
    EXPECT_EQ(p->bothValue->text, "33");
    // Both slots must be empty once the choice is taken over, because a later dialog uses the same
    // ones.
    EXPECT_EQ(GameManager::bridgeEnemyData, nullptr);
    EXPECT_FALSE(static_cast<bool>(GameManager::bridgeCallback));
    p->Close();
    Step(40);
  }
}

TEST_F(OtherActsTest, GoingBeforeTheThirdTribeOrTheHeroStopsAtItsTipAndRecordsNothing) {
  Relate("Party1", "Party2", 33);
  for (PanelName act : {PanelName::AlienatePanel, PanelName::FavorBothPanel}) {
    SCOPED_TRACE(PanelNameText(act));
    auto* p = Open<ThirdTribeActPanel>(act, Tribe("Party1"));
    ASSERT_NE(p, nullptr);
    // The hero is there first, so only the third tribe is missing. The act's number in the id
    // keeps the heroes of the two passes apart.
    PickHero(p->heroBox, AddHero(std::string("envoy") + std::to_string(static_cast<int>(act)), "h1"));
    Click("执行");
    EXPECT_TRUE(Shows("点击上边第二个方框，选择你要对赤岩部落进行挑拨的部落"));
    CloseTips();
    // Set directly, without the picker. The hero is taken away at the same time, so the next tip
    // can only be about the hero.
    p->otherEnemy = Tribe("Party2");
    p->heroBox->currentSelectHero = nullptr;
    Click("执行");
    EXPECT_TRUE(Shows("点击下方【点击任命】，选择此次外交的执行将领，之后才能执行"));
    CloseTips();
    EXPECT_TRUE(GameManager::pdata->_enemyEventLine.empty());
    p->Close();
    Step(40);
  }
}

TEST_F(OtherActsTest, APickerCellTakesTheBandColourAndTheLastMarkThatApplies) {
  Open<FriendSelectPanel>(PanelName::FriendSelectPanel, Tribe("Party1"));
  // No relations were added, so the test makes its own cell from the picker's template and reuses
  // it for every case.
  engine::GameObject* cell = engine::Templates::Clone(Find<FriendSelectPanel>()->itemPrefab.get(),
                                                      Find<FriendSelectPanel>()->itemContainer.get());
  cell->SetActive(true);
  auto* icon = cell->GetComponent<FriendSelectIcon>();
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->stateImg, nullptr);
  const auto& look = icon->look;
  // One relation and the look it must give. father is stored as isOvercome and vassal as
  // beOvercome.
  struct Case {
    int value;
    bool brother, father, vassal;
    engine::Color colour;
    std::string sprite;  // "" : no mark shown
  };
  // The bands start at 90, 70, 40 and 20, and each bound is tried together with the value just
  // below it. In the last three rows a relation's mark replaces the band's own: at 95 the brother
  // mark wins over love, and at 50 the vassal mark wins over brother. The colour still follows the
  // value alone.
  const Case cases[] = {
      {100, false, false, false, look.love, look.loveSprite},
      {90, false, false, false, look.love, look.loveSprite},
      {89, false, false, false, look.good, ""},
      {70, false, false, false, look.good, ""},
      {69, false, false, false, look.normal, ""},
      {40, false, false, false, look.normal, ""},
      {39, false, false, false, look.danger, ""},
      {20, false, false, false, look.danger, ""},
      {19, false, false, false, look.hate, look.hateSprite},
      {0, false, false, false, look.hate, look.hateSprite},
      {95, true, false, false, look.love, look.brotherSprite},
      {50, true, false, true, look.normal, look.overcomeSprite},
      {10, false, true, false, look.hate, look.fatherSprite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    RelationshipData rd("Party1", "Party2");
    rd.friendValue(c.value);
    rd.isBrother = c.brother;
    rd.isOvercome = c.father;
    rd.beOvercome = c.vassal;
    // The cell is shared by all cases, so a mark shown by the one before would otherwise still be
    // visible where none is expected.
    icon->stateImg->gameObject()->SetActive(false);
    icon->ChangeColor(rd);
    EXPECT_EQ(icon->stateImg->gameObject()->activeSelf(), !c.sprite.empty());
    // With no mark expected the image is hidden, and whatever sprite it still holds does not
    // matter.
    if (!c.sprite.empty()) {
      EXPECT_EQ(icon->stateImg->sprite, c.sprite);
    }
    EXPECT_EQ(icon->boxOutline->color, c.colour);
    EXPECT_EQ(icon->headOutline->color, c.colour);
    EXPECT_EQ(icon->friendStar->color, c.colour);
    EXPECT_EQ(icon->friendValueTxt->color, c.colour);
  }
  // The five bands are told apart by the template's colours.
  EXPECT_FALSE(look.love == look.good);
  // Compares the colours of neighbouring bands. If two were equal, the cases above could not tell
  // which band was chosen.
  EXPECT_FALSE(look.normal == look.danger);
  EXPECT_FALSE(look.hate == look.danger);
}

// The relation is stored with the player as its first side, and the dialog is opened for the
// second. Without a hero the act stops at the tip; with one it asks, and no records nothing.
TEST_F(OtherActsTest, SurrenderShowsTheRelationAndWantsAHero) {
  Relate("Player", "Party3", 64);
  auto* p = Open<SurrenderPanel>(PanelName::SurrenderPanel, Tribe("Party3"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->nameTxt->text, "白羽部落");
  EXPECT_EQ(p->friendValue->text, "关系:64");
  Click("执行");
  EXPECT_TRUE(Shows("点击下方【点击任命】，选择此次外交的执行将领，之后才能执行"));
  CloseTips();
  PickHero(p->heroBox, AddHero("envoy", "h1"));
  Click("执行");
  EXPECT_TRUE(Shows("确定要执行劝降操作吗?"));
  Click("不");
  Step(40);
  EXPECT_TRUE(GameManager::pdata->_enemyEventLine.empty());
}

TEST_F(OtherActsTest, PlunderShowsFixedChancesAndItsHeroPlacesWaitForAHandOverThatNeverComes) {
  AddHero("a", "h1");
  // This dialog is for no tribe, so it is opened with an empty value.
  auto* p = Open<PlunderPanel>(PanelName::PlunderPanel, std::any());
  ASSERT_NE(p, nullptr);
  // The three chances are read before a hero has been placed, so they do not depend on one.
  EXPECT_EQ(p->totalTxt->text, "掠夺能力:8%");
  EXPECT_EQ(p->successTxt->text, "成功率:22%");
  EXPECT_EQ(p->avoidTxt->text, "闪避:23%");
  p->h2->btn->onClick.Invoke();
  Step(2);
  ASSERT_NE(Picker(), nullptr);
  EXPECT_TRUE(static_cast<bool>(GameManager::bridgeCallback));
  // The hero choice hands nothing back: the place stays empty and the slot is cleared.
  Picker()->Close();
  Step(40);
  EXPECT_EQ(p->h2->currentSelectHero, nullptr);
  EXPECT_EQ(p->h2->nameTxt->text, "点击任命");
  EXPECT_FALSE(static_cast<bool>(GameManager::bridgeCallback));
  // Were a hero handed over, the place would show it.
  GameManager::bridgeHeroData = GameManager::GetHero("a");
  // Called directly, because the callback slot was emptied when the picker closed. PickUp takes
  // the hero from the bridge slot and leaves the slot empty.
  p->h2->PickUp();
  ASSERT_NE(p->h2->currentSelectHero, nullptr);
  EXPECT_EQ(p->h2->img->sprite, "Art/HeroPic/h1");
  EXPECT_EQ(GameManager::bridgeHeroData, nullptr);
}

}  // namespace
}  // namespace tradetest
