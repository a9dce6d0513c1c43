// The capacity bars: a bar's text in short numbers ("万"), its one and three fills, the bag's
// bars summed over the totem's warehouses, and the warehouse overlay's fills while it rests.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/goods/WareHouseData.h"
#include "core/state/GameManager.h"
#include "core/ui/UIManager.h"
#include "economy/bag/BagPanel.h"
#include "economy/warehouse/AllWarehouseInfoBox.h"
#include "economy/warehouse/WarehouseUI.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/hud/WarehouseBar.h"
#include "tests/economy/warehouse/WarehouseWorld.h"

namespace warehousetest {
namespace {

// Covers the capacity bars at three depths: one WarehouseBar built from a small template, the bag
// screen that adds up several warehouses, and the overlay above a warehouse on the map. Each test
// sets amounts in records, refreshes or opens the view, and reads back text and fill. The expected
// numbers come from the tables in WarehouseWorld, where coin takes half a place and a store holds
// 100 per category at level 1 and 200 at level 2.
class WarehouseBarsTest : public WarehouseWorld {
 protected:
  // Returns -1 when the child or its Image is missing. No expected fill is negative, so a renamed
  // part fails the comparison instead of passing as an empty bar.
  static float FillOf(engine::GameObject* root, const char* name) {
    auto* img = root->Find(name) ? root->Find(name)->GetComponent<engine::Image>() : nullptr;
    return img ? img->fillAmount : -1.0f;
  }
};

TEST_F(WarehouseBarsTest, ABarWritesShortNumbersAndStacksItsFills) {
  Write("PanelPrefabs/ThreeBars.json", R"({"name": "ThreeBars", "components": [{"type": "Canvas"},
    {"type": "WarehouseBar", "barColor": "#ff0000", "bar2Color": "#00ff00", "bar3Color": "#0000ff", "txtColor": "#123456"}],
    "children": [{"name": "icon", "components": [{"type": "Image", "sprite": "icons/coin"}]},
      {"name": "txt", "components": [{"type": "Text", "text": ""}]},
      {"name": "bar", "components": [{"type": "Image", "fill": "horizontal"}]},
      {"name": "bar2", "components": [{"type": "Image", "fill": "horizontal"}]},
      {"name": "bar3", "components": [{"type": "Image", "fill": "horizontal"}]}]})");
  engine::GameObject* root = UIManager::CreateScreen("PanelPrefabs/ThreeBars");
  ASSERT_NE(root, nullptr);
  auto* b = root->GetComponent<WarehouseBar>();
  ASSERT_NE(b, nullptr);

  // The state with no numbers has its own text, distinct from a real zero, which the table below
  // expects as "0/100".
  b->SetNull();
  EXPECT_EQ(b->txt->text, "--/--");
  EXPECT_EQ(b->bar->fillAmount, 0);

  // Short form starts at 10000: 9999 stays plain while 10000 becomes "1.0万". The fill comes from
  // the raw numbers, not from the rounded text: 12345 of 20000 gives 0.61725, where 1.2 over 2.0
  // would give 0.6.
  const struct {
    float now, max;
    const char* text;
    float fill;
  } one[] = {
      {12345, 20000, "1.2万/2.0万", 12345.0f / 20000.0f},
      {9999, 10000, "9999/1.0万", 0.9999f},
      {0, 100, "0/100", 0},
  };
  for (const auto& c : one) {
    b->Refresh(c.now, c.max, "");
    EXPECT_EQ(b->txt->text, c.text);
    EXPECT_FLOAT_EQ(b->bar->fillAmount, c.fill);
  }
  EXPECT_EQ(b->icon->sprite, "icons/coin") << "no picture given: the icon stays";
  b->Refresh(1, 2, "icons/food");
  EXPECT_EQ(b->icon->sprite, "icons/food");
  // The blue channel of #123456 is 0x56, so 86/255 is about 0.337.
  EXPECT_FLOAT_EQ(b->txt->color.b, 0x56 / 255.0f) << "the text takes its colour";

  // The four-number form takes three amounts and then their common maximum. Each fill is its own
  // amount over 100, not a running total, so the last bar is 0.6 and not 1.0. The text shows the
  // first amount only.
  b->Refresh(10, 30, 60, 100);
  EXPECT_EQ(b->txt->text, "10/100");
  EXPECT_FLOAT_EQ(b->bar->fillAmount, 0.1f);
  EXPECT_FLOAT_EQ(b->bar2->fillAmount, 0.3f);
  EXPECT_FLOAT_EQ(b->bar3->fillAmount, 0.6f);
  // Each bar must take its own colour attribute. Checking a full channel and an empty one catches
  // a bar left white as well as one painted with the red of the first bar.
  EXPECT_FLOAT_EQ(b->bar2->color.g, 1);
  EXPECT_FLOAT_EQ(b->bar2->color.r, 0);
  EXPECT_FLOAT_EQ(b->bar3->color.b, 1);
  EXPECT_FLOAT_EQ(b->bar3->color.r, 0);
  EXPECT_EQ(b->icon->sprite, "icons/food") << "the three-fill form never changes the icon";
}

// Coin is 40 and 20 at half a place, so 20 + 10 = 30. Capacity is 100 for the level 1 store plus
// 200 for the level 2 one. Material is 5 + 12 = 17, and would be 116 if the other totem's wood
// were counted.
TEST_F(WarehouseBarsTest, TheBagsBarsSumTheFocusedTotemsWarehouses) {
  auto a = AddWarehouse(200000001, Dot(2, 2), {{"coin", 40, 0}, {"wheat", 10, 0}, {"wood", 5, 0}});
  auto b = AddWarehouse(200000002, Dot(5, 5), {{"coin", 20, 0}, {"wood", 12, 0}});
  b->Lv = 2;
  // The extra food room raises the maximum of the food bar alone: 100 + 200 + 7 = 307, while coin
  // and material stay at 300.
  b->ExFoodSave = 7;
  AddTotem(2, "Player", 20, 29, 0, 9);
  AddWarehouse(200000003, Dot(22, 2), {{"wood", 99, 0}});  // another totem's: not summed
  Start();
  // The bag sums for the totem in focus, so the focus is set before the panel opens.
  GameManager::CurrentCameraFocusTotemMid(totem->Mid);
  ASSERT_NE(Open<BagPanel>(PanelName::BagPanel, nullptr), nullptr);
  EXPECT_EQ(Txt("BagPanel", "window/warehouseBox/CoinBar/txt"), "30/300");
  EXPECT_EQ(Txt("BagPanel", "window/warehouseBox/FoodBar/txt"), "10/307");
  EXPECT_EQ(Txt("BagPanel", "window/warehouseBox/MaterialBar/txt"), "17/300");
  EXPECT_FLOAT_EQ(Fill("BagPanel", "window/warehouseBox/CoinBar/bar"), 0.1f);
}

TEST_F(WarehouseBarsTest, TheOverlayFillsItsThreeBarsOnlyWhileTheWarehouseRests) {
  // The test reads resources from its own root, so the shipped overlay template has to be copied
  // there before it can be instantiated.
  std::filesystem::create_directories(root / "building2d" / "buildings");
  std::filesystem::copy_file(std::filesystem::path(KIVA_RESOURCES_DIR) / "building2d" / "buildings" / "warehouse.json",
                             root / "building2d" / "buildings" / "warehouse.json");
  engine::GameObject* view = engine::Templates::Instantiate("building2d/buildings/warehouse");
  ASSERT_NE(view, nullptr);
  auto* ui = view->Find("ui") ? view->Find("ui")->GetComponent<WarehouseUI>() : nullptr;
  ASSERT_NE(ui, nullptr);
  // At level 1 each category holds 100. Coin 100 at half a place fills 50, hence 0.5; wheat 25
  // gives 0.25 and wood 80 gives 0.8.
  auto w = AddWarehouse(200000001, Dot(2, 2), {{"coin", 100, 0}, {"wheat", 25, 0}, {"wood", 80, 0}});
  ui->Refresh(w);
  engine::GameObject* idle = view->Find("idleGo");
  ASSERT_NE(idle, nullptr);
  EXPECT_TRUE(idle->activeSelf());
  EXPECT_FLOAT_EQ(FillOf(view, "coinBar"), 0.5f);
  EXPECT_FLOAT_EQ(FillOf(view, "foodBar"), 0.25f);
  EXPECT_FLOAT_EQ(FillOf(view, "matBar"), 0.8f);

  // Only the state changes here; the view follows when Refresh is called again with the same
  // record.
  w->State = BuildingState::Uping;
  ui->Refresh(w);
  EXPECT_FALSE(idle->activeSelf()) << "hidden with every other group";

  // Another kind of record shows nothing of a warehouse.
  auto hut = AddHouse(300000001, Dot(6, 6), 10);
  ui->Refresh(hut);
  EXPECT_FALSE(idle->activeSelf());
}

}  // namespace
}  // namespace warehousetest
