// The goods detail and its amount page: which buttons a good gets, the slider's texts, and
// what discarding and processing take from the totem's warehouses, store and show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/goods/GoodsData.h"
#include "core/goods/WareHouseData.h"
#include "core/state/GameManager.h"
#include "economy/bag/GoodDetailPanel.h"
#include "economy/bag/GoodsBox.h"
#include "economy/bag/RewardPanel.h"
#include "economy/warehouse/WarehousePanel.h"
#include "engine/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/economy/warehouse/WarehouseWorld.h"

namespace warehousetest {
namespace {

// Runs the goods detail against two warehouses of one totem and checks what a chosen amount takes,
// stores and shows. Detail opens the panel for a good and a count, a button of the panel opens the
// amount page, Drag moves the slider and the confirm button carries the action out. Goods are
// taken in the area's order of tiles, so `far` gives first, while the food made goes into `near`.
// Stock and Total read the warehouses back, and RewardCounts reads the pop-up. Cases in a loop
// share one world, so each panel is closed before the next opens.
class GoodDetailPanelTest : public WarehouseWorld {
 protected:
  std::shared_ptr<WareHouseData> near, far;

  void SetUp() override {
    WarehouseWorld::SetUp();
    // `far` comes first in the area's order of tiles; `near` lies nearer to the totem's tile.
    far = AddWarehouse(200000001, Dot(1, 8), {{"wheat", 2, 0}, {"wood", 3, 0}, {"bean", 5, 0}, {"salt", 4, 0}});
    near = AddWarehouse(200000002, Dot(2, 1), {{"wheat", 5, 0}, {"wood", 10, 0}, {"chicken", 6, 0}, {"coin", 8, 0}});
    Start();
    GameManager::CurrentCameraFocusTotemMid(totem->Mid);
  }

  GoodDetailPanel* Detail(const std::string& id, int count) {
    // The package carries a new stack with a count of its own, which need not match what the
    // warehouses hold; the slider's maximum comes from that count. The totem's mid tells whose
    // warehouses are drawn on.
    auto* p = dynamic_cast<GoodDetailPanel*>(UIManager::ShowPanel(
        PanelName::GoodDetailPanel, GoodsDetailPanelPackage{std::make_shared<GoodsData>(id, count), totem->Mid}, false));
    Step();
    return p;
  }
  static std::string Txt(const std::string& part) { return PanelWorld::Txt("GoodDetailPanel", part); }
  static bool Visible(const std::string& part) { return PanelWorld::Visible("GoodDetailPanel", part); }
  static engine::Slider* Slider() {
    engine::GameObject* o = Part("GoodDetailPanel", "slider");
    return o ? o->GetComponent<engine::Slider>() : nullptr;
  }
  static void Drag(float v) {
    // A failed ASSERT leaves only this helper and the calling test runs on, which is why some
    // tests check the slider themselves first.
    ASSERT_NE(Slider(), nullptr);
    Slider()->SetValue(v);
    Step();
  }
  // The counts the reward pop-up shows, in order.
  static std::vector<std::string> RewardCounts() {
    std::vector<std::string> out;
    for (engine::GameObject* r : engine::World::Roots()) {
      // The reward pop-up is looked up among the scene's roots by name, skipping one that is
      // already destroyed.
      if (r->destroyed() || r->name != "RewardPanel") continue;
      auto* panel = r->GetComponent<RewardPanel>();
      for (const auto& ref : panel->itemList) {
        engine::GameObject* row = ref.get();
        // Only active rows count, so a row that is hidden but still listed adds nothing.
        auto* cell = row && row->activeSelf() ? row->GetComponent<RewardPanelItem>() : nullptr;
        if (cell) out.push_back(cell->count->text);
      }
    }
    return out;
  }
  int Total(const std::string& id) const { return Stock(far, id) + Stock(near, id); }
};

TEST_F(GoodDetailPanelTest, ProcessingIsOfferedForFoodCategoryCropsOnlyAndDiscardingForAllButBooks) {
  const struct {
    const char* id;
    bool func, drop;
  } cases[] = {
      {"wheat", true, true},   {"chicken", true, true}, {"salt", true, true},  // food category
      {"food", false, true},   {"meat", false, true},                           // already food
      {"wood", false, true},   {"coin", false, true},   {"gem", false, true},
      {"book1", false, false},  // the tribe's books are not in the warehouses
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    GoodDetailPanel* p = Detail(c.id, 3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Txt("countTxt"), "3");
    EXPECT_EQ(Visible("funcBtn"), c.func);
    EXPECT_EQ(Visible("dropBtn"), c.drop);
    EXPECT_FALSE(Visible("operationGo"));
    p->Close();
    // Gives the closing panel time to go, so that the next lookup by panel name finds the new one.
    Seconds(1.0f);
  }
  Detail("wheat", 7);
  EXPECT_EQ(Txt("nameTxt"), "小麦");
  EXPECT_EQ(Txt("introductionTxt"), "一种庄稼");
}

TEST_F(GoodDetailPanelTest, TheSliderTextsFollowADragOnly) {
  // Results are rounded down: 3 wheat at 1.5 make 4, 2 beans at 0.4 make 0, and discarding 5 coins
  // at 0.5 frees 2. The figure for one piece is shown unrounded. Bean has two rates, 0.4 when
  // processed and 1.5 when discarded. Salt has a yield but names no product, so its text goes
  // without one.
  const struct {
    const char* id;
    const char* button;
    float value;
    const char* current;
    const char* result;
  } cases[] = {
      {"wheat", "加工", 3, "选中3", "转化4个 【粮食】 (每个1.5 【粮食】)"},
      {"chicken", "加工", 2, "选中2", "转化6个【肉】 (每个3【肉】)"},
      {"bean", "加工", 2, "选中2", "转化0个 【粮食】 (每个0.4 【粮食】)"},
      {"salt", "加工", 1, "选中1", "转化2个 (每个2)"},
      {"wood", "丢弃", 7, "选中7", "丢弃释放空间:7(每个1)"},
      {"coin", "丢弃", 5, "选中5", "丢弃释放空间:2(每个0.5)"},
      {"bean", "丢弃", 3, "选中3", "丢弃释放空间:4(每个1.5)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + c.result);
    GoodDetailPanel* p = Detail(c.id, 8);
    ASSERT_NE(p, nullptr);
    Click(c.button);
    EXPECT_TRUE(Visible("operationGo"));
    EXPECT_EQ(Txt("funcTxt"), c.button);
    ASSERT_NE(Slider(), nullptr);
    // The maximum is the 8 handed to Detail, even for beans, of which the warehouses hold only 5.
    EXPECT_EQ(Slider()->maxValue(), 8);
    EXPECT_EQ(Txt("sliderRes"), "") << "nothing written before the slider moves";
    Drag(c.value);
    EXPECT_EQ(Txt("sliderCurrent"), c.current);
    EXPECT_EQ(Txt("sliderRes"), c.result);
    p->Close();
    Seconds(1.0f);
  }
}

TEST_F(GoodDetailPanelTest, ProcessingTakesFromTheTotemInOrderAndStoresByTheTotem) {
  GoodDetailPanel* p = Detail("wheat", 5);
  ASSERT_NE(p, nullptr);
  Click("加工");
  Drag(3);
  Click("确定");
  // 2 from the first warehouse, 1 from the second; 4 food (1.5 x 3) into the one by the totem.
  EXPECT_EQ(Stock(far, "wheat"), 0);
  EXPECT_EQ(Stock(near, "wheat"), 4);
  EXPECT_EQ(Stock(near, "food"), 4);
  EXPECT_EQ(Stock(far, "food"), 0);
  EXPECT_EQ(RewardCounts(), (std::vector<std::string>{"4"}));
  // The event carries the amount made, 4, and not the 3 wheat used up.
  EXPECT_TRUE(Has(playerEvents, "tofood/4/0"));
  Seconds(1.0f);
  EXPECT_FALSE(IsOpen("GoodDetailPanel"));
  // The first reward is accepted and gone before the chicken is processed, so the two pop-ups
  // cannot overlap.
  Click("收下");
  Seconds(1.0f);
  EXPECT_FALSE(IsOpen("RewardPanel"));

  Detail("chicken", 6);
  Click("加工");
  Drag(2);
  Click("确定");
  // All 6 chickens lie in `near`: 2 are used, 4 stay, and 2 x 3 gives 6 meat.
  EXPECT_EQ(Stock(near, "chicken"), 4);
  EXPECT_EQ(Stock(near, "meat"), 6);
  EXPECT_TRUE(Has(playerEvents, "tomeat/6/0"));
}

// The cases run in order on the same stock, so each expected total builds on the rows before it:
// wood is still 13 after discarding 0, then 13 - 5 = 8. Two beans yield 0.8, rounded down to 0,
// yet 5 beans become 3.
TEST_F(GoodDetailPanelTest, ZeroAmountsAndSmallYieldsStillRunTheirCourse) {
  const struct {
    const char* what;
    const char* id;
    const char* button;
    float value;
    int stockAfter;      // the good, over both warehouses
    int foodAfter;       // over both warehouses
    const char* reward;  // null: no reward pop-up
    const char* event;
  } cases[] = {
      {"processing 0 stores nothing but shows and counts 0", "wheat", "加工", 0, 7, 0, "0", "tofood/0/0"},
      {"a yield below 1 still consumes", "bean", "加工", 2, 3, 0, "0", "tofood/0/0"},
      {"a good that turns into nothing is not consumed", "salt", "加工", 3, 4, 0, nullptr, nullptr},
      {"discarding 0 changes nothing", "wood", "丢弃", 0, 13, 0, nullptr, nullptr},
      {"discarding takes from the warehouses in order", "wood", "丢弃", 5, 8, 0, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, since the events are compared as a whole list.
    playerEvents.clear();
    GoodDetailPanel* p = Detail(c.id, Total(c.id));
    ASSERT_NE(p, nullptr);
    Click(c.button);
    Drag(c.value);
    Click("确定");
    EXPECT_EQ(Total(c.id), c.stockAfter);
    EXPECT_EQ(Total("food"), c.foodAfter);
    // A null reward also means that no event may be sent; otherwise exactly one of each is
    // expected.
    if (c.reward) {
      EXPECT_EQ(RewardCounts(), (std::vector<std::string>{c.reward}));
      EXPECT_EQ(playerEvents, (std::vector<std::string>{c.event}));
    } else {
      EXPECT_TRUE(RewardCounts().empty());
      EXPECT_TRUE(playerEvents.empty());
    }
    Seconds(1.0f);
    EXPECT_FALSE(IsOpen("GoodDetailPanel")) << "both close";
    // No case accepts its reward, so a pop-up left over is removed here; otherwise the next case
    // would read its counts.
    for (engine::GameObject* r : engine::World::Roots())
      if (r->name == "RewardPanel") engine::World::Destroy(r);
    Step();
  }
  // Of the 5 wood discarded, 3 came from `far` and the other 2 from `near`, which goes from 10 to
  // 8.
  EXPECT_EQ(Stock(far, "wood"), 0) << "the first warehouse gave its 3 first";
  EXPECT_EQ(Stock(near, "wood"), 8);
}

TEST_F(GoodDetailPanelTest, AWarehouseCellOpensTheDetailForItsTotemAndADiscardRefreshesTheDialog) {
  auto* dialog = Open<WarehousePanel>(PanelName::WarehousePanel, near);
  ASSERT_NE(dialog, nullptr);
  GoodItem* woodCell = nullptr;
  // The cell is found by the good it holds and not by its place in the grid, so the order of the
  // stacks does not matter.
  for (const auto& ref : dialog->goodBox->itemList) {
    auto* cell = ref.get() && ref.get()->activeSelf() ? ref.get()->GetComponent<GoodItem>() : nullptr;
    if (cell && cell->data && cell->data->GoodsId == "wood") woodCell = cell;
  }
  ASSERT_NE(woodCell, nullptr);
  EXPECT_EQ(woodCell->count->text, "10");
  woodCell->OnClick();
  Step();
  ASSERT_TRUE(IsOpen("GoodDetailPanel"));
  Click("丢弃");
  ASSERT_NE(Slider(), nullptr);
  // The totem has 13 wood in all, but the cell passes on only the 10 of the warehouse whose dialog
  // is open.
  EXPECT_EQ(Slider()->maxValue(), 10) << "this warehouse's stack";
  Drag(10);
  Click("确定");
  // The totem's warehouses give in their order: the other one's 3 first.
  EXPECT_EQ(Stock(far, "wood"), 0);
  // 3 of the 10 come from `far` and 7 from `near`, so the warehouse on show keeps 3 although its
  // whole stack was chosen.
  EXPECT_EQ(Stock(near, "wood"), 3);
  EXPECT_EQ(PanelWorld::Txt("WarehousePanel", "window/MaterialBar/txt"), "3/100");
  // The cell found before the discard already shows the new count, without the warehouse dialog
  // being opened again.
  EXPECT_EQ(woodCell->count->text, "3");
  EXPECT_GT(hudRefreshes, 0);
}

}  // namespace
}  // namespace warehousetest
