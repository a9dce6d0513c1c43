// A tribe's trade offer: its goods, tribe and price; a goods cell opens the goods detail outside
// every totem; accepting and refusing both only mark the line done and close.
#include <gtest/gtest.h>

#include "core/relations/TradeData.h"
#include "economy/bag/GoodDetailPanel.h"
#include "economy/bag/GoodsBox.h"
#include "tests/tribes/trade/TradeWorld.h"
#include "tribes/trade/GoodListPanel.h"

namespace tradetest {
namespace {

class GoodListPanelTest : public TradeWorld {
 protected:
  std::shared_ptr<EnemyEventLineData> line;

  void SetUp() override {
    TradeWorld::SetUp();
    StartOn(Dot(10, 10));
    line = std::make_shared<EnemyEventLineData>();
    line->lineId = "PlayerOutport1年3月1周";
    line->hostId = "Party1";
    line->clientId = "Player";
    line->eventType = InteractType::Outport;
    line->trade = std::make_shared<TradeData>();
    line->trade->goods.Add(std::make_shared<GoodsData>("iron", 30));
    line->trade->goods.Add(std::make_shared<GoodsData>("wood", 200));
    line->trade->price = 150;
    GameManager::pdata->_enemyEventLine.Add(line);
  }

  static std::vector<GoodItem*> Cells(GoodListPanel* p) {
    std::vector<GoodItem*> out;
    for (const auto& ref : p->itemList)
      if (engine::GameObject* o = ref.get(); o && o->activeSelf())
        if (auto* c = o->GetComponent<GoodItem>()) out.push_back(c);
    return out;
  }
};

TEST_F(GoodListPanelTest, ShowsTheOfferAndItsCellsOpenTheGoodsDetailOutsideEveryTotem) {
  GameManager::CurrentCameraFocusTotemMid(totem->Mid);
  auto* p = Open<GoodListPanel>(PanelName::GoodListPanel, line);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->img->sprite, "Art/enemyPic/Party1");
  EXPECT_EQ(p->nameTxt->text, "赤岩部落");
  EXPECT_EQ(p->givePriceTxt->text, "对方出价:150");
  EXPECT_EQ(p->marketPriceTxt->text, "");
  EXPECT_EQ(p->contentTxt->text, "");
  auto cells = Cells(p);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[1]->data->GoodsId, "wood");
  cells[1]->OnClick();
  Step(2);
  auto* detail = Find<GoodDetailPanel>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->package.goods->GoodsId, "wood");
  // Not the focused totem: the offer's goods lie in none of the player's warehouses.
  EXPECT_EQ(detail->package.TotemMid, -1);
  // A second refresh adds cells beside the first ones.
  p->Refresh(line);
  EXPECT_EQ(Cells(p).size(), 4u);
}

TEST_F(GoodListPanelTest, AcceptingAndRefusingBothMarkTheStoredLineDoneAndChangeNothingElse) {
  for (const char* button : {"接受", "拒绝"}) {
    SCOPED_TRACE(button);
    line->isDone = false;
    // The panel is handed a copy; the stored line is found by its id.
    auto copy = std::make_shared<EnemyEventLineData>(*line);
    const int wood = StockOf("wood");
    Open<GoodListPanel>(PanelName::GoodListPanel, copy);
    Click(button);
    Step(40);
    EXPECT_TRUE(line->isDone);
    EXPECT_EQ(StockOf("wood"), wood);
    EXPECT_EQ(Find<GoodListPanel>(), nullptr);
  }
}

}  // namespace
}  // namespace tradetest
