// The shop dialog as the player sees it: the tabs and their count markers, cells with prices
// reddened exactly when short, the goods and hero details, and a purchase through the
// confirmation to the reward pop-up.
#include <gtest/gtest.h>

#include "core/ui/IconAndText.h"
#include "economy/shop/HeroPolygon.h"
#include "economy/shop/ShopPanel.h"
#include "economy/shop/ShopPanelDetailBoxes.h"
#include "economy/shop/ShopPanelGoodsBox.h"
#include "economy/shop/ShopSale.h"
#include "engine/ui/Toggle.h"
#include "tests/economy/shop/ShopWorld.h"

namespace shoptest {
namespace {

// The tests open the shop dialog on offers placed in the focused totem's list, then act on it
// through tabs, cells and buttons. OpenShop shows the dialog, Cells reads the visible cells from
// its pool, and Txt and Visible look parts up by name. A click on a cell opens the goods or hero
// detail, whose button leads through a confirmation to the sale. The results are read from the
// dialog, the records and the captured reward pop-up. The last test checks the hero chart alone,
// without a dialog.
const engine::Color kRed{1, 0, 0, 1};

class ShopPanelTest : public ShopWorld {
 protected:
  // The check is not fatal, so a failed opening returns null to the caller. Offers are added
  // before this call, because the dialog lists what it finds when it is shown.
  ShopPanel* OpenShop() {
    auto* p = dynamic_cast<ShopPanel*>(UIManager::ShowPanel(PanelName::ShopPanel, std::any(), false));
    EXPECT_NE(p, nullptr);
    Step(2);
    return p;
  }
  // These one-argument versions hide the inherited ones, so the PanelWorld qualifier is needed to
  // reach those.
  static std::string Txt(const std::string& part) { return PanelWorld::Txt("ShopPanel", part); }
  static bool Visible(const std::string& part) { return PanelWorld::Visible("ShopPanel", part); }

  // The shown cells in order.
  static std::vector<ShopPanelGoodsItem*> Cells(ShopPanel* p) {
    // The pool keeps inactive cells for reuse; counting them would report offers that are no
    // longer shown.
    std::vector<ShopPanelGoodsItem*> out;
    for (auto& ref : p->goodBox->pools) {
      engine::GameObject* o = ref.get();
      if (o && o->activeSelf()) out.push_back(o->GetComponent<ShopPanelGoodsItem>());
    }
    return out;
  }
  static std::vector<int> CellRows(ShopPanel* p) {
    std::vector<int> ids;
    for (auto* c : Cells(p)) ids.push_back(c->data->LibId);
    return ids;
  }
};

TEST_F(ShopPanelTest, TabsListTheirOffersAndTheMarkersCountThem) {
  Begin();
  Offer(1);
  Offer(5);
  Offer(3);
  ShopPanel* p = OpenShop();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->currentSelct, 1);
  // Offer 5 is a hero and belongs to the second tab, so the goods tab keeps 1 and 3 in the order
  // they were added.
  EXPECT_EQ(CellRows(p), (std::vector<int>{1, 3}));
  EXPECT_TRUE(Visible("newGoods"));
  EXPECT_EQ(Txt("goodsCntTxt"), "2");
  EXPECT_TRUE(Visible("newHero"));
  EXPECT_EQ(Txt("heroCntTxt"), "1");

  p->heroTg->SetIsOn(true);
  Step();
  EXPECT_EQ(p->currentSelct, 2);
  // Heroes are listed in the same box as goods; heroBox stays hidden on this tab as well.
  EXPECT_TRUE(Visible("goodBox"));
  EXPECT_EQ(CellRows(p), std::vector<int>{5});
  EXPECT_FALSE(Visible("heroBox"));

  p->chestTg->SetIsOn(true);
  Step();
  EXPECT_EQ(p->currentSelct, 3);
  EXPECT_FALSE(Visible("goodBox"));
  EXPECT_FALSE(Visible("heroBox"));
}

TEST_F(ShopPanelTest, TheTutorialShowsNoCountMarkers) {
  UseTutorial();
  Begin();
  Offer(1);
  Offer(5);
  OpenShop();
  EXPECT_FALSE(Visible("newGoods"));
  EXPECT_FALSE(Visible("newHero"));
}

TEST_F(ShopPanelTest, ACellsPriceIsRedExactlyWhenTheTotemHoldsLessButNeverInTheDetail) {
  // 100 coin: the treasure (50) and the wood (60) are covered, the hero (600) is not.
  Begin();
  // The treasure is added first, so it is cell 0 and the wood is cell 1 throughout the test.
  Offer(3);
  Offer(1);
  ShopPanel* p = OpenShop();
  auto cells = Cells(p);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_FALSE(cells[0]->iat->txt->color == kRed);
  EXPECT_EQ(cells[0]->countTxt->text, "2");
  EXPECT_EQ(cells[0]->img->sprite, "Art/SkillPic/w1");
  EXPECT_EQ(cells[1]->iat->txt->text, "60");
  EXPECT_EQ(cells[1]->img->sprite, "Art/goods/wood");

  // 59 coin: the wood's 60 turns red, on a cell reused from the pool too.
  store->Goods().Reset();
  stateworld::Stock(*store, {{"coin", 59}});
  // The dialog stays open and is redrawn, which puts the new prices on existing cells. At 59 coin
  // the treasure's 50 is still covered and the wood's 60 is not.
  p->Refresh(std::any());
  cells = Cells(p);
  EXPECT_FALSE(cells[0]->iat->txt->color == kRed);
  EXPECT_TRUE(cells[1]->iat->txt->color == kRed);

  // The stock is still 59 coin here, so the plain colour in the detail is not due to a covered
  // price.
  p->ShowGoodsDetail(cells[1]->data, 0);
  Step();
  EXPECT_EQ(Txt("window/goodDetail/anim/nameTxt"), "木材");
  EXPECT_EQ(Txt("window/goodDetail/anim/introTxt"), "行商带来的木材，共100份。");
  EXPECT_EQ(p->goodDetail->iat->txt->text, "60");
  EXPECT_FALSE(p->goodDetail->iat->txt->color == kRed);
}

TEST_F(ShopPanelTest, BuyingGoodsAsksThenStoresClosesTheDetailAndShowsTheReward) {
  Begin();
  Offer(1);
  // The second offer is there to show that the purchase removes only the one bought.
  Offer(8);
  ShopPanel* p = OpenShop();
  Cells(p)[0]->OnClick();
  Step();
  EXPECT_TRUE(Visible("goodDetail"));
  EXPECT_FALSE(Visible("heroDetail"));
  ClickPath("goodDetail/anim/goBtn");
  EXPECT_TRUE(Shows("是否购买这个物资?"));
  EXPECT_TRUE(Shows("购买"));
  // Declining changes no stock and leaves the detail open, since its button is pressed again right
  // after.
  Click("不");
  Seconds(1);
  EXPECT_EQ(Stock(store, "wood"), 10);
  ClickPath("goodDetail/anim/goBtn");
  ClickPath("PopPanel/window/buttons/okBtn");
  // 10 wood plus the 100 bought make 110, and 100 coin less the price of 60 leave 40.
  EXPECT_EQ(Stock(store, "wood"), 110);
  EXPECT_EQ(Stock(store, "coin"), 40);
  EXPECT_FALSE(Visible("goodDetail"));
  EXPECT_EQ(CellRows(p), std::vector<int>{8});
  ASSERT_EQ(RewardPanelProbe::shown.size(), 1u);
  EXPECT_EQ(RewardPanelProbe::shown[0], (std::vector<SingleReward>{SingleReward("wood", 100, 0)}));
  EXPECT_GT(hudRefreshes, 0);
}

TEST_F(ShopPanelTest, ARefusedPurchaseSaysWhyAndKeepsTheDetailOpen) {
  // The near warehouse holds 10 wood and has room for 190, so the 250 of offer 10 would fit only
  // if split with this one, and the sale does not split.
  AddWarehouse(200000002, Dot(9, 9), {});
  Begin();
  Offer(10);
  ShopPanel* p = OpenShop();
  p->ShowGoodsDetail(Cells(p)[0]->data, 0);
  Step();
  // Buy is called directly, so no confirmation has to be answered before the refusal appears.
  p->goodDetail->Buy();
  Step(2);
  EXPECT_TRUE(Shows("仓库无法完全容纳这些物资！"));
  EXPECT_TRUE(Shows("提示"));
  EXPECT_TRUE(Visible("goodDetail"));
  EXPECT_EQ(OfferRows(), std::vector<int>{10});
  EXPECT_TRUE(RewardPanelProbe::shown.empty());
}

TEST_F(ShopPanelTest, TheHeroDetailShowsTheHeroForSaleAndRecruitsIt) {
  store->Goods().Reset();
  // 700 coin cover the price of 600 and leave the 100 checked at the end.
  stateworld::Stock(*store, {{"coin", 700}});
  Begin();
  Offer(5);
  ShopPanel* p = OpenShop();
  p->heroTg->SetIsOn(true);
  Step();
  Cells(p)[0]->OnClick();
  Step();
  ASSERT_TRUE(Visible("heroDetail"));
  EXPECT_FALSE(Visible("goodDetail"));
  // A fresh hero of the table at level 1: the table's values with the level's growth and its
  // own skill's 10 attack.
  EXPECT_EQ(Txt("window/heroDetail/anim/nameTxt"), "岩角");
  EXPECT_EQ(Txt("atkTxt"), "攻击:61(↑1.5)");
  EXPECT_EQ(Txt("defTxt"), "防御:102(↑2)");
  EXPECT_EQ(Txt("smrtTxt"), "智力:25(↑0.5)");
  EXPECT_EQ(Txt("echoTxt"), "政治:40");
  EXPECT_EQ(Txt("skillName"), "技能:岩崩");
  EXPECT_EQ(Txt("needTxt"), "仅需600金币");
  EXPECT_EQ(p->heroDetail->img->sprite, "Art/HeroPic/hA");
  // The total is the sum of the three charted values: 61 + 102 + 25 = 188.
  EXPECT_EQ(Txt("polyAll"), "188");

  ClickPath("heroDetail/anim/goBtn");
  EXPECT_TRUE(Shows("是否花费600个金币去促成这次招募?"));
  EXPECT_TRUE(Shows("招募"));
  Click("是的");
  EXPECT_EQ(Heroes("hA"), 1);
  EXPECT_EQ(Stock(store, "coin"), 100);
  EXPECT_FALSE(Visible("heroDetail"));
  EXPECT_TRUE(Cells(p).empty());
  ASSERT_EQ(RewardPanelProbe::shown.size(), 1u);
  EXPECT_EQ(RewardPanelProbe::shown[0], (std::vector<SingleReward>{SingleReward("hA", 1, 1)}));
}

TEST_F(ShopPanelTest, AHeroShortOfThePriceIsRefusedWithTheShortTip) {
  Begin();
  Offer(5);
  ShopPanel* p = OpenShop();
  // The offer is taken from the hero list of totem 7, so the tab need not be switched. The second
  // argument selects the detail: 1 for heroes, 0 for goods.
  p->ShowGoodsDetail(ShopSale::Offers(7, true)[0], 1);
  Step();
  // The stock is the initial 100 coin against a price of 600.
  p->heroDetail->Buy();
  Step(2);
  EXPECT_TRUE(Shows("没有那么多资源！"));
  EXPECT_EQ(Heroes("hA"), 0);
  EXPECT_EQ(Stock(store, "coin"), 100);
}

TEST(HeroPolygonChart, VerticesAreTheValuesOverTheLevelsScale) {
  struct Case {
    const char* name;
    int atk, def, smart, lv;
    std::array<float, 3> shares;
  };
  // The three scales fit 90 + 10 * level: 100 at level 1, 200 at level 11 and 90 at level 0. A
  // share is not capped at 1, as 300 / 200 = 1.5 shows.
  const Case cases[] = {
      {"level 1 divides by 100", 50, 100, 25, 1, {0.5f, 1.0f, 0.25f}},
      {"level 11 divides by 200", 50, 100, 300, 11, {0.25f, 0.5f, 1.5f}},
      {"level 0 divides by 90", 45, 0, 9, 0, {0.5f, 0.0f, 0.1f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeroPolygon poly;
    poly.Show(c.atk, c.def, c.smart, c.lv);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(poly.shares[i], c.shares[i]) << i;
  }
}

}  // namespace
}  // namespace shoptest
