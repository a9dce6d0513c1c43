// Carrying out the acts of the goods dialogs: the mission line each records, the dialogue that
// follows, and what the end of the dialogue does (the HUD, the extra "interaction" count of a
// buy or sell, the dialog closing).
#include <gtest/gtest.h>

#include "core/relations/TradeData.h"
#include "tests/tribes/trade/TradeWorld.h"
#include "tribes/trade/GivePanel1.h"
#include "tribes/trade/ImportPanel.h"

namespace tradetest {
namespace {

class TradeActTest : public TradeWorld {
 protected:
  void SetUp() override {
    TradeWorld::SetUp();
    StartOn(Dot(10, 10));
    hero = AddHero("envoy", "h1");
  }
  std::shared_ptr<HeroData> hero;

  static const std::vector<std::shared_ptr<EnemyEventLineData>>& Lines() { return GameManager::pdata->_enemyEventLine.View(); }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : playerEvents) n += e == event;
    return n;
  }
};

TEST_F(TradeActTest, ABuyOrSellRecordsItsOfferAndCountsOneMoreInteractionWhenTheDialogueEnds) {
  const struct {
    PanelName name;
    InteractType kind;
    bool isExport;
    const char* event;
  } cases[] = {{PanelName::ImportPanel, InteractType::Import, false, "interaction/1/Import"},
               {PanelName::OutportPanel, InteractType::Outport, true, "interaction/1/Outport"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    GameManager::pdata->_enemyEventLine.Clear();
    playerEvents.clear();
    auto* p = Open<TradeOfferPanel>(c.name, Tribe("Party2"));
    ASSERT_NE(p, nullptr);
    p->PutIn(Goods("spear", 9), 5);
    Click("-");
    Click("-");
    PickHero(p->heroBox, hero);
    Click("交易");
    Click("是的");
    Step(2);
    ASSERT_EQ(Lines().size(), 1u);
    const auto& line = Lines()[0];
    EXPECT_EQ(line->eventType, c.kind);
    EXPECT_EQ(std::string(line->hostId), "Player");
    EXPECT_EQ(std::string(line->clientId), "Party2");
    EXPECT_EQ(std::string(line->singleHeroID), "h1");
    ASSERT_NE(line->trade, nullptr);
    EXPECT_EQ(line->trade->price, 16);  // 80 % of 5 spears at 4
    EXPECT_EQ(line->trade->isExport, c.isExport);
    ASSERT_EQ(line->trade->goods.size(), 1u);
    EXPECT_EQ(line->trade->goods[0]->GoodsId, "spear");
    EXPECT_EQ(line->trade->goods[0]->Count, 5);
    // The line's own count; the dialog's comes when the dialogue ends.
    EXPECT_EQ(Count(c.event), 1);
    ASSERT_NE(Find<ChatPanel>(), nullptr);
    EXPECT_EQ(Find<TradeOfferPanel>(), p);
    PlayDialogueThrough();
    Step(40);
    EXPECT_EQ(Count(c.event), 2);
    EXPECT_EQ(Find<TradeOfferPanel>(), nullptr);
  }
}

TEST_F(TradeActTest, AGiftOfFreeChoiceRecordsOneAmountPerChosenGoods) {
  engine::GameObject* go = UIManager::CreateScreen("PanelPrefabs/GivePanel1");
  auto* p = go->GetComponent<GivePanel1>();
  p->Init(Tribe("Party3"));
  Step(2);
  p->PutIn(Goods("wood", 90), 40);
  p->PutIn(Goods("food", 90), 60);
  PickHero(p->heroBox, hero);
  Click("赠送");
  EXPECT_TRUE(Shows("确定要执行这次赠送?"));
  Click("是的");
  Step(2);
  ASSERT_EQ(Lines().size(), 1u);
  const auto& line = Lines()[0];
  EXPECT_EQ(line->eventType, InteractType::Giving);
  ASSERT_EQ(line->goods.size(), 2u);
  EXPECT_EQ(line->goods[0].id, "wood");
  EXPECT_EQ(line->goods[0].count, 40);
  EXPECT_EQ(line->goods[1].id, "food");
  EXPECT_EQ(Count("interaction/1/Giving"), 1);
  PlayDialogueThrough();
  Step(40);
  // A gift counts no second interaction.
  EXPECT_EQ(Count("interaction/1/Giving"), 1);
  EXPECT_EQ(Find<GivePanel1>(), nullptr);
}

}  // namespace
}  // namespace tradetest
