// The bag: the goods tab sums the plain goods of the focused totem's warehouses by id in the
// order first met and shows no cell for an empty stack; the books tab lists the tribe's books;
// the treasures tab shows its own page; a totem without warehouses shows empty bars and no
// goods; the warehouses are gathered once per dialog and every refresh returns to the goods.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/goods/BookData.h"
#include "core/goods/WareHouseData.h"
#include "core/state/GameManager.h"
#include "economy/bag/BagPanel.h"
#include "economy/bag/GoodsBox.h"
#include "engine/ui/Text.h"
#include "tests/economy/warehouse/WarehouseWorld.h"

namespace warehousetest {
namespace {

class BagPanelTest : public WarehouseWorld {
 protected:
  BagPanel* OpenBag() {
    Start();
    GameManager::CurrentCameraFocusTotemMid(totem->Mid);
    return dynamic_cast<BagPanel*>(UIManager::ShowPanel(PanelName::BagPanel, nullptr, false));
  }
  // The grid's cells as "id count", in order.
  static std::vector<std::string> Cells() {
    std::vector<std::string> out;
    if (!BagPanel::Instance || !BagPanel::Instance->GoodsLister) return out;
    GoodsBox* box = BagPanel::Instance->GoodsLister;
    if (!box->gameObject()->activeSelf()) return out;
    for (const auto& ref : box->itemList) {
      engine::GameObject* row = ref.get();
      auto* cell = row && row->activeSelf() ? row->GetComponent<GoodItem>() : nullptr;
      if (cell && cell->data) out.push_back(cell->data->GoodsId + " " + cell->count->text);
    }
    return out;
  }
};

TEST_F(BagPanelTest, TheGoodsTabSumsPlainGoodsByIdInTheOrderFirstMet) {
  AddWarehouse(200000001, Dot(2, 2), {{"wood", 5, 0}, {"gem", 2, 0}, {"wheat", 0, 0}, {"coin", 10, 0}, {"salt", 0, 0}});
  AddWarehouse(200000002, Dot(5, 5), {{"wheat", 3, 0}, {"wood", 4, 0}, {"book1", 1, 0}, {"mat", 7, 0}});
  ASSERT_NE(OpenBag(), nullptr);
  Step();
  // Treasures and books lying in a warehouse are not goods of this tab; salt is empty in both.
  EXPECT_EQ(Cells(), (std::vector<std::string>{"wood 9", "wheat 3", "coin 10", "mat 7"}));
}

TEST_F(BagPanelTest, TheTabsShowTheBooksAndTheTreasuresAndARefreshReturnsToTheGoods) {
  AddWarehouse(200000001, Dot(2, 2), {{"wood", 5, 0}});
  Party("Player")->Books().Add(std::make_shared<BookData>("book1", 2));
  Party("Player")->Books().Add(std::make_shared<BookData>("book2", 0));
  BagPanel* bag = OpenBag();
  ASSERT_NE(bag, nullptr);
  Step();
  Click("书籍");
  EXPECT_EQ(Cells(), (std::vector<std::string>{"book1 2"}));
  Click("宝物");
  EXPECT_FALSE(bag->GoodsLister->gameObject()->activeSelf());
  ASSERT_NE(bag->WeaponLister, nullptr);
  EXPECT_TRUE(bag->WeaponLister->gameObject()->activeSelf());
  bag->RefreshIfOpen();
  EXPECT_EQ(Cells(), (std::vector<std::string>{"wood 5"})) << "whichever tab is on";
  EXPECT_FALSE(bag->WeaponLister->gameObject()->activeSelf());
  for (const char* dot : {"newGoodsRedDot", "newSkillRedDot", "newOtherRedDot"}) EXPECT_FALSE(Visible("BagPanel", dot)) << dot;
}

TEST_F(BagPanelTest, ATotemWithoutWarehousesShowsEmptyBarsAndNoGoods) {
  AddTotem(2, "Player", 20, 29, 0, 9);
  AddWarehouse(200000001, Dot(22, 2), {{"wood", 5, 0}});
  ASSERT_NE(OpenBag(), nullptr);
  Step();
  EXPECT_TRUE(Cells().empty());
  EXPECT_EQ(Txt("BagPanel", "window/warehouseBox/MaterialBar/txt"), "0/0");
  EXPECT_FLOAT_EQ(Fill("BagPanel", "window/warehouseBox/MaterialBar/bar"), 0);
}

TEST_F(BagPanelTest, TheWarehousesAreGatheredOncePerDialog) {
  AddWarehouse(200000001, Dot(2, 2), {{"wood", 5, 0}});
  BagPanel* bag = OpenBag();
  ASSERT_NE(bag, nullptr);
  Step();
  auto late = std::make_shared<WareHouseData>("store1", 200000002);
  late->TilePosition = Dot(5, 5);
  late->Lv = 1;
  late->State = BuildingState::Idle;
  late->Goods().Add(std::make_shared<GoodsData>("wood", 4));
  ASSERT_TRUE(GameManager::SetBuilding(late, false));
  bag->RefreshIfOpen();
  EXPECT_EQ(Cells(), (std::vector<std::string>{"wood 5"}));
  EXPECT_EQ(bag->AllWarehousesData().size(), 1u);
  bag->Close();
  Seconds(1.0f);
  EXPECT_EQ(BagPanel::Instance, nullptr);
  ASSERT_NE(OpenBag(), nullptr);
  Step();
  EXPECT_EQ(Cells(), (std::vector<std::string>{"wood 9"})) << "seen when the bag opens again";
}

}  // namespace
}  // namespace warehousetest
