// The goods pickers: choosing and recounting goods, the five-goods limit of the trade offers,
// the count slider's refusal of 0, the offer against the market price and its lowest point,
// the empty stock side and the confirmations that stop at their first tip.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "military/hero/HeroSelectBox.h"
#include "tests/tribes/trade/TradeWorld.h"
#include "tribes/trade/GivePanel1.h"
#include "tribes/trade/GoodsSelectPanel.h"
#include "tribes/trade/ImportPanel.h"

namespace tradetest {
namespace {

// Fixture for the dialogs built on GoodsPickerBase. Goods are put in directly with PutIn, since
// the stock side offers no cells to click, and the tests then read both the chosen list and the
// cells drawn from it.
class GoodsPickerTest : public TradeWorld {
 protected:
  void SetUp() override {
    TradeWorld::SetUp();
    StartOn(Dot(10, 10));
  }

  // Opens a picker by name and returns it as the shared base, so one test body can run over all
  // four. A name that matches none of the three comparisons falls through to GivePanel1, which is
  // created and given its tribe by hand. The result can be null, so callers check it first.
  GoodsPickerBase* OpenPicker(const std::string& which) {
    if (which == "ImportPanel") return Open<ImportPanel>(PanelName::ImportPanel, Tribe("Party1"));
    if (which == "OutportPanel") return Open<OutportPanel>(PanelName::OutportPanel, Tribe("Party1"));
    if (which == "GoodsSelectPanel") return Open<GoodsSelectPanel>(PanelName::GoodsSelectPanel, InteractType::Giving);
    engine::GameObject* go = UIManager::CreateScreen("PanelPrefabs/GivePanel1");
    auto* p = go ? go->GetComponent<GivePanel1>() : nullptr;
    EXPECT_NE(p, nullptr);
    if (p) p->Init(Tribe("Party1"));
    Step(2);
    return p;
  }
  // Gives null when the picker has no slider panel. The panel may be hidden, so a result does not
  // mean that the slider is open.
  static GoodsSelectPanelDetail* Slider(GoodsPickerBase* p) {
    return p->onClickPanel ? p->onClickPanel->GetComponent<GoodsSelectPanelDetail>() : nullptr;
  }
};

TEST_F(GoodsPickerTest, TheTradeOffersRefuseASixthGoodsWhileTheGiftAndTheActPickerTakeAny) {
  const struct {
    const char* panel;
    bool limited;
  } cases[] = {{"ImportPanel", true}, {"OutportPanel", true}, {"GivePanel1", false}, {"GoodsSelectPanel", false}};
  // Six different goods, one more than the trade offers take. In a limited dialog the sixth,
  // spear, is turned away with the tip and five stay chosen.
  const char* ids[] = {"coin", "food", "wood", "stone", "iron", "spear"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    GoodsPickerBase* p = OpenPicker(c.panel);
    ASSERT_NE(p, nullptr);
    for (const char* id : ids) p->PutIn(Goods(id, 50), 3);
    Step(2);
    EXPECT_EQ(p->selectGoodsData.size(), c.limited ? 5u : 6u);
    EXPECT_EQ(Shown(p->selectPool).size(), p->selectGoodsData.size());
    EXPECT_EQ(Shows("一次最多只能选择5个商品进行交易"), c.limited);
    // The tip must be gone before the recount, or the check below that no tip shows would find
    // this one.
    CloseTips();
    // The limit is on different goods: a chosen one can still be recounted.
    p->PutIn(Goods("coin", 50), 7);
    // coin was put in first and keeps its place at the front, so the new count is read there: 3
    // becomes 7.
    EXPECT_EQ(p->selectGoodsData.front()->Count, 7);
    EXPECT_FALSE(Shows("一次最多只能选择5个商品进行交易"));
    p->Close();
    Step(40);
  }
}

TEST_F(GoodsPickerTest, ChoosingTheSameGoodsAgainOnlyChangesItsCount) {
  GoodsPickerBase* p = OpenPicker("ImportPanel");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->selectNullGo->activeSelf());
  p->PutIn(Goods("wood", 80), 10);
  p->PutIn(Goods("food", 80), 4);
  p->PutIn(Goods("wood", 80), 25);
  Step();
  // The second wood replaces the count, giving 25 and not 10 + 25 = 35, and it keeps its place
  // before food.
  EXPECT_EQ(Chosen(p), (std::vector<std::string>{"woodx25", "foodx4"}));
  EXPECT_FALSE(p->selectNullGo->activeSelf());
  // One cell per entry, in the list's order, showing the new count; cells are reused.
  const auto cells = Shown(p->selectPool);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->count->text, "25");
  EXPECT_EQ(cells[0]->img->sprite, "Art/goods/wood");
  EXPECT_EQ(cells[1]->count->text, "4");
  EXPECT_EQ(p->selectPool.size(), 2u);
}

TEST_F(GoodsPickerTest, TheSliderRefusesZeroAndStaysOpenThenHandsTheCountOver) {
  GoodsPickerBase* p = OpenPicker("GivePanel1");
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->onClickPanel->activeSelf());
  // The count of the goods handed in, 12, becomes the upper end of the slider.
  p->ShowDetail(Goods("spear", 12), false);
  Step();
  GoodsSelectPanelDetail* d = Slider(p);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(p->onClickPanel->activeSelf());
  EXPECT_EQ(d->nameTxt->text, "长矛");
  EXPECT_EQ(d->sliderMaxTxt->text, "12");
  EXPECT_EQ(d->sliderSelectTxt->text, "拖动滑动条选择数量");
  EXPECT_EQ(d->slider->maxValue(), 12.0f);

  // Confirmed before the slider is moved, so its value is still 0. Nothing is chosen and the panel
  // stays open for another try.
  Click("确定");
  EXPECT_TRUE(Shows("数量不能为0，拖动滑动条选择数量"));
  EXPECT_TRUE(p->onClickPanel->activeSelf());
  EXPECT_TRUE(p->selectGoodsData.empty());
  CloseTips();

  d->slider->SetValue(7);
  // The text follows the slider within SetValue; no step is needed in between.
  EXPECT_EQ(d->sliderSelectTxt->text, "已选择7");
  Click("确定");
  EXPECT_EQ(Chosen(p), (std::vector<std::string>{"spearx7"}));
  EXPECT_FALSE(p->onClickPanel->activeSelf());
  // The chosen cell opens the slider again on its entry.
  Shown(p->selectPool).at(0)->btn->onClick.Invoke();
  Step();
  EXPECT_TRUE(p->onClickPanel->activeSelf());
  // The entry carries the chosen count, so the slider now ends at 7 and not at the 12 it was first
  // opened with.
  EXPECT_EQ(Slider(p)->sliderMaxTxt->text, "7");
  Click("取消");
  EXPECT_FALSE(p->onClickPanel->activeSelf());
}

TEST_F(GoodsPickerTest, TheOfferFollowsTheMarketPriceDownToNothingAndNoLower) {
  // Both offers share their arithmetic and differ in the tip shown at the lowest point, so each
  // case carries its own text.
  const struct {
    PanelName name;
    const char* lowest;
  } cases[] = {{PanelName::ImportPanel, "你想别人倒给你钱吗？"}, {PanelName::OutportPanel, "不能再少了~"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lowest);
    auto* p = Open<TradeOfferPanel>(c.name, Tribe("Party1"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->normalPriceTxt->text, "市场价:0");
    EXPECT_EQ(p->myPriceTxt->text, "我的出价:0(100%)");
    // wood 0.5 x 3 = 1.5 is cut to 1; meat 1.5 x 7 = 10.5 to 10; spear 4 x 5 = 20.
    p->PutIn(Goods("wood", 9), 3);
    p->PutIn(Goods("meat", 9), 7);
    p->PutIn(Goods("spear", 9), 5);
    Step();
    // Each goods is cut to a whole number before adding: 1 + 10 + 20 = 31. Cutting only the sum,
    // 1.5 + 10.5 + 20, would give 32.
    EXPECT_EQ(p->normalPrice, 31);
    EXPECT_EQ(p->normalPriceTxt->text, "市场价:31");
    Click("+");
    // One press moves the offer by 10 percent: 31 x 1.1 = 34.1, shown as 34.
    EXPECT_EQ(p->myPriceTxt->text, "我的出价:34(110%)");
    // The offer stands at +10, so eleven presses of 10 bring it to 10 - 110 = -100, which is a
    // price of 0.
    for (int i = 0; i < 11; ++i) Click("-");
    EXPECT_EQ(p->myAdd, -100);
    EXPECT_EQ(p->myPriceTxt->text, "我的出价:0(0%)");
    EXPECT_EQ(p->GetTradeData()->price, 0);
    // Reaching the lowest point is allowed silently. Only the next press is refused with the tip,
    // and it leaves myAdd at -100.
    EXPECT_FALSE(Shows(c.lowest));
    Click("-");
    EXPECT_EQ(p->myAdd, -100);
    EXPECT_TRUE(Shows(c.lowest));
    CloseTips();
    // A choice refreshes the dialog and keeps the offer's change.
    p->PutIn(Goods("coin", 9), 9);
    Step();
    // The offer is kept as a percentage, so at -100 it stays 0 whatever the goods add to the
    // market price.
    EXPECT_EQ(p->myPriceTxt->text, "我的出价:0(0%)");
    p->Close();
    Step(40);
  }
}

// No goods are put in here. The hero is picked beforehand, so the tip about the goods cannot be
// the result of a missing hero.
TEST_F(GoodsPickerTest, TheStockSideIsEmptySoEveryConfirmationStopsAtItsFirstTip) {
  auto hero = AddHero("envoy", "h1");
  const struct {
    PanelName name;
  } cases[] = {{PanelName::ImportPanel}, {PanelName::OutportPanel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(PanelNameText(c.name));
    auto* p = Open<GoodsActPanel>(c.name, Tribe("Party1"));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Shown(p->warehousePool).empty());
    PickHero(p->heroBox, hero);
    Click("交易");
    EXPECT_TRUE(Shows("点击右侧物资选择需要数量后才能执行哦"));
    EXPECT_FALSE(Shows("确定要执行这次交易吗?"));
    CloseTips();
    p->Close();
    Step(40);
  }
}

// The confirmation checks the goods first, then the hero, and only then asks. Each click here gets
// one stage further.
TEST_F(GoodsPickerTest, WithGoodsChosenTheHeroIsAskedForThenTheConfirmationAndNoLeavesAllAsItWas) {
  auto* p = Open<ImportPanel>(PanelName::ImportPanel, Tribe("Party1"));
  ASSERT_NE(p, nullptr);
  p->PutIn(Goods("wood", 9), 3);
  Step();
  Click("交易");
  EXPECT_TRUE(Shows("点击左上角【点击任命】，选择此次外交的执行将领后才能执行"));
  CloseTips();
  PickHero(p->heroBox, AddHero("envoy", "h1"));
  Click("交易");
  EXPECT_TRUE(Shows("确定要执行这次交易吗?"));
  Click("不");
  Step(40);
  // Answering no records no line, starts no dialogue and leaves the very same dialog open.
  EXPECT_TRUE(GameManager::pdata->_enemyEventLine.empty());
  EXPECT_EQ(Find<ImportPanel>(), p);
  EXPECT_EQ(Find<ChatPanel>(), nullptr);
}

TEST_F(GoodsPickerTest, TheActPickerAsksForAHeroOnlyForABuy) {
  const struct {
    InteractType kind;
    bool asks;
  } cases[] = {{InteractType::Import, true}, {InteractType::Giving, false}, {InteractType::Outport, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    auto* p = Open<GoodsSelectPanel>(PanelName::GoodsSelectPanel, c.kind);
    ASSERT_NE(p, nullptr);
    // A refresh without a kind keeps it.
    p->PutIn(Goods("wood", 5), 2);
    // PutIn refreshes the dialog without passing a kind, so the kind given at opening has to
    // survive it.
    EXPECT_EQ(p->interactType, c.kind);
    Click("确定");
    Step(2);
    EXPECT_EQ(Picker() != nullptr, c.asks);
    // The callback slot is filled only together with the hero picker, so both follow the same
    // flag.
    EXPECT_EQ(static_cast<bool>(GameManager::bridgeCallback), c.asks);
    if (Picker()) Picker()->Close();
    // The slot is global. Emptied by hand, it cannot make the next case, which expects no
    // callback, see this one's.
    GameManager::bridgeCallback = nullptr;
    p->Close();
    Step(40);
  }
}

}  // namespace
}  // namespace tradetest
