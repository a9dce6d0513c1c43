// The warehouse dialog: its level line, title and buttons by level and by the tribe's totems,
// the three bars, the transport refusals in their order before the transport page, the upgrade
// gate and the two confirmations of a demolition.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/goods/WareHouseData.h"
#include "core/state/GameManager.h"
#include "economy/bag/GoodsBox.h"
#include "economy/warehouse/WarehousePanel.h"
#include "tests/economy/warehouse/WarehouseWorld.h"

namespace warehousetest {
namespace {

using paneltest::UpgradeScreenProbe;

// The refusal texts are named constants because the transport test compares them by address as
// well as by content.
constexpr const char* kTwoTotems = "当部落占领2个图腾及更多时，才能够使用运输功能。";
constexpr const char* kNoWagon = "当前没有空余的运输车";
constexpr const char* kNoHero = "当前没有空闲的将领";

// Drives the warehouse dialog the way a player does: a record is added, the dialog is opened on
// it, buttons are clicked by their label, and the visible tips, the record and the probes are
// checked. The upgrade screen and the transport page are replaced by probes that keep what they
// were opened with.
class WarehousePanelTest : public WarehouseWorld {
 protected:


  // The world is started and the camera put on the player's totem before the dialog opens. Tests
  // call this again for every case, so it must work on a world that is already running.
  WarehousePanel* OpenStore(const std::shared_ptr<WareHouseData>& w) {
    Start();
    GameManager::CurrentCameraFocusTotemMid(totem->Mid);
    return Open<WarehousePanel>(PanelName::WarehousePanel, w);
  }
  // This and Visible fix the panel name and hide the base versions that take one. Fill has no such
  // short form, so its calls still name the panel.
  static std::string Txt(const std::string& part) { return PanelWorld::Txt("WarehousePanel", part); }
  static bool Visible(const std::string& part) { return PanelWorld::Visible("WarehousePanel", part); }
  // Closes only the panel passed in, and only while it is the live instance. A null or already
  // closed pointer is never dereferenced. The second that follows lets the closing finish before
  // the next open.
  void CloseAll(WarehousePanel* p) {
    if (p && WarehousePanel::Instance == p) p->Close();
    Seconds(1.0f);
  }
};

TEST_F(WarehousePanelTest, LevelLineTitleAndButtonsFollowTheLevelAndTheTribesTotems) {
  // Level 2 is the last row for store1 in the warehouse table, so it counts as the top level. The
  // third row gives the only totem to another tribe: transport disappears, while the upgrade
  // button stays because it depends on the level.
  const struct {
    const char* what;
    int lv;
    const char* owner;  // the totem's tribe
    const char* line;
    bool up, transport;
  } cases[] = {
      {"below the top level", 1, "Player", "本仓库容量:1", true, true},
      {"at the top level", 2, "Player", "本仓库容量:已满级", false, true},
      {"the tribe holds no totem", 1, "Party1", "本仓库容量:1", true, false},
  };
  int mid = 200000001;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    totem->_partyId = c.owner;
    // Each case gets a new id but uses the same tile, which is why the record is removed at the
    // end of the loop.
    auto w = AddWarehouse(++mid, Dot(2, 2), {});
    w->Lv = c.lv;
    WarehousePanel* panel = OpenStore(w);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(WarehousePanel::Instance, panel);
    EXPECT_EQ(Txt("currentLvTxt"), c.line);
    EXPECT_EQ(Txt("buildingName"), "仓库(Lv" + std::to_string(c.lv) + ")");
    EXPECT_EQ(Visible("upBtn"), c.up);
    EXPECT_TRUE(Visible("crashBtn"));
    EXPECT_EQ(Visible("transportBtn"), c.transport);
    CloseAll(panel);
    EXPECT_EQ(WarehousePanel::Instance, nullptr);
    GameManager::pdata->MapItemDatas.Remove(w);
  }
}

TEST_F(WarehousePanelTest, TheBarsShowEachCategorysLoadAndTheGridItsStacks) {
  // Coin takes half a place: 50 coin fill 25 of 100.
  auto w = AddWarehouse(200000001, Dot(2, 2), {{"coin", 50, 0}, {"wheat", 20, 0}, {"wood", 30, 0}, {"mat", 0, 0}});
  WarehousePanel* panel = OpenStore(w);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Txt("window/CoinBar/txt"), "25/100");
  EXPECT_EQ(Txt("window/FoodBar/txt"), "20/100");
  EXPECT_EQ(Txt("window/MaterialBar/txt"), "30/100");
  EXPECT_FLOAT_EQ(Fill("WarehousePanel", "window/CoinBar/bar"), 0.25f);
  EXPECT_FLOAT_EQ(Fill("WarehousePanel", "window/MaterialBar/bar"), 0.3f);
  // One cell per stack with something in it: the emptied mat stack has none.
  int cells = 0;
  // The list can hold dead references and hidden cells, so its size is not the number of stacks
  // shown.
  for (const auto& ref : panel->goodBox->itemList)
    if (ref.get() && ref.get()->activeSelf()) ++cells;
  EXPECT_EQ(cells, 3);
  CloseAll(panel);
}

TEST_F(WarehousePanelTest, TransportIsRefusedInOrderThenOpensThePage) {
  // This rewrites the dialog's template and clears the template cache, so it has to run before the
  // dialog is first opened.
  AddTransportPage();
  auto w = AddWarehouse(200000001, Dot(2, 2), {{"wood", 30, 0}});
  auto hero = AddHero("h1", "p20");
  // The first row fails all three checks at once, so its tip proves that the totem count is tested
  // first. The later rows each clear one more hurdle. A level 1 store has two wagons: 2 in use
  // leaves none, 1 leaves one. A hero with LocalMid 0 is free.
  const struct {
    const char* what;
    bool secondTotem;
    int usingCars;
    int heroBusyAt;  // the hero's LocalMid
    const char* tip;  // null: the page opens
  } cases[] = {
      {"one totem, even without wagons or heroes", false, 2, 5, kTwoTotems},
      {"two totems, every wagon out", true, 2, 0, kNoWagon},
      {"two totems, a wagon, the only hero at work", true, 1, 5, kNoHero},
      {"two totems, a wagon and a free hero", true, 1, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto other = c.secondTotem ? AddTotem(2, "Player", 20, 29, 0, 9) : nullptr;
    w->UsingCar = c.usingCars;
    hero->LocalMid = c.heroBusyAt;
    // The probe's record is static and would otherwise carry over from one row to the next.
    TransportPageProbe::opened.reset();
    WarehousePanel* panel = OpenStore(w);
    ASSERT_NE(panel, nullptr);
    Click("运输");
    if (c.tip) {
      EXPECT_TRUE(Shows(c.tip));
      // The comparison is between pointers. It works because the rows use the same constants; a
      // tip typed again as a literal need not compare equal.
      for (const char* t : {kTwoTotems, kNoWagon, kNoHero})
        if (t != c.tip) {
          EXPECT_FALSE(Shows(t)) << t;
        }
      EXPECT_EQ(TransportPageProbe::opened, nullptr);
      Click("好的");
    } else {
      // The probe only accepts a shared_ptr to MapBuildingData, since any_cast needs the exact
      // type. A page handed a shared_ptr to WareHouseData would leave this null.
      EXPECT_EQ(TransportPageProbe::opened, Record(w));
      EXPECT_TRUE(Visible("transportPage"));
    }
    CloseAll(panel);
    // The second totem must go, or a following row would not start from one totem.
    if (other) GameManager::pdata->MapItemDatas.Remove(other);
  }
}

TEST_F(WarehousePanelTest, WithoutItsTransportPageTheDialogSaysSoAndOpensNothing) {
  // Two totems, a wagon and a free hero pass every refusal, so the click gets as far as looking
  // for the page.
  AddTotem(2, "Player", 20, 29, 0, 9);
  AddHero("h1", "p20");
  auto w = AddWarehouse(200000001, Dot(2, 2), {{"wood", 30, 0}});
  WarehousePanel* panel = OpenStore(w);
  ASSERT_NE(panel, nullptr);
  Click("运输");
  EXPECT_TRUE(AnyErrorContains("no transport page"));
  CloseAll(panel);
}

TEST_F(WarehousePanelTest, TheTotemLevelTipEndsTheUpgradeAndTheTopLevelOpensNothing) {
  auto w = AddWarehouse(200000001, Dot(2, 2), {});
  WarehousePanel* panel = OpenStore(w);
  ASSERT_NE(panel, nullptr);
  Click("升级");
  EXPECT_TRUE(Shows("升级需要所在图腾等级达到2级，当前图腾等级1级，多多祭祀图腾可让图腾升级。"));
  EXPECT_FALSE(UpgradeScreenProbe::lastRequest.has_value());
  Click("好的");
  EXPECT_TRUE(IsOpen("WarehousePanel")) << "the refusal leaves the dialog open";

  // The dialog is still open and is not refreshed: the totem's level is read again at the click.
  totem->Lv = 2;
  Click("升级");
  ASSERT_TRUE(UpgradeScreenProbe::lastRequest.has_value());
  EXPECT_EQ(UpgradeScreenProbe::lastRequest->buildingData->Mid, w->Mid);
  EXPECT_EQ(UpgradeScreenProbe::lastRequest->NextLv, 2);
  // The upgrade screen's completion starts the upgrade and closes the warehouse dialog.
  ASSERT_TRUE(UpgradeScreenProbe::lastRequest->Callback);
  // The probe never finishes an upgrade by itself, so the test runs the completion it was given.
  UpgradeScreenProbe::lastRequest->Callback();
  EXPECT_EQ(w->State, BuildingState::Uping);
  Seconds(1.0f);
  EXPECT_FALSE(IsOpen("WarehousePanel"));
  // The same record is used for the second half, so it is put back to idle before its level is
  // raised.
  w->State = BuildingState::Idle;

  // At the top level the dialog offers no upgrade, and the action itself only says why.
  UpgradeScreenProbe::lastRequest.reset();
  w->Lv = 2;
  panel = OpenStore(w);
  ASSERT_NE(panel, nullptr);
  // Called directly because the button is hidden at the top level.
  panel->UpGrade();
  Step(2);
  EXPECT_TRUE(Shows("该仓库已经升级到最大等级"));
  EXPECT_FALSE(UpgradeScreenProbe::lastRequest.has_value());
  Click("好的");
  CloseAll(panel);
}

TEST_F(WarehousePanelTest, ADemolitionNeedsBothConfirmations) {
  auto w = AddWarehouse(200000001, Dot(2, 2), {{"wood", 30, 0}});
  WarehousePanel* panel = OpenStore(w);
  ASSERT_NE(panel, nullptr);
  // A building stands only if it is neither marked as garbage nor gone from the records; either
  // one alone would miss a half-done demolition.
  const auto standing = [&] {
    GameManager::ItemPtr found;
    return !w->IsGarbage && GameManager::TryGetItemData(w->Mid, found);
  };

  Click("摧毁");
  EXPECT_TRUE(Shows("确定要摧毁这个建筑？"));
  Click("不");
  EXPECT_FALSE(Shows("确定要摧毁这个建筑？"));
  EXPECT_TRUE(standing());

  Click("摧毁");
  // The first yes destroys nothing; it only brings up the final question.
  Click("好的");
  EXPECT_TRUE(Shows("确定要摧毁这个建筑？此操作不可撤回!"));
  Click("不");
  EXPECT_TRUE(standing()) << "the final refusal keeps it";
  EXPECT_TRUE(IsOpen("WarehousePanel"));

  // After a refusal the sequence starts from the beginning, so both answers are needed again.
  Click("摧毁");
  Click("好的");
  Click("好的");
  EXPECT_FALSE(standing());
  Seconds(1.0f);
  EXPECT_FALSE(IsOpen("WarehousePanel"));
}

}  // namespace
}  // namespace warehousetest
