// The warehouse dialog's transport page: a row per stored stack, the load capped by the wagon's
// capacity (the slider snaps back), the capacity line and bar, the target list, and go with
// nothing chosen; every opening starts with an empty load.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/goods/WareHouseData.h"
#include "core/state/GameManager.h"
#include "economy/warehouse/WarehousePanel.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "military/hero/HeroSelectPanel.h"
#include "military/transport/WarehouseTransportPage.h"
#include "tests/economy/warehouse/WarehouseWorld.h"

namespace {

// A wagon loads 100; chicken takes 2 places a unit, coin half a place, wood one.
constexpr const char* kWarehouses =
    "id\tprefab\tlv\tmax\tcars\tload\n"
    "Id\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n"
    "1\tstore1\t1\t500\t2\t100\n";

// One warehouse whose stock outweighs a single wagon: 80 wood, 70 chicken and 40 coin would take
// 80 + 140 + 20 = 240 places against a load of 100, so tests can reach the capacity before a stack
// runs out. Salt is filed with a count of 0 to cover the empty stack.
class TransportPage : public warehousetest::WarehouseWorld {
 protected:
  std::shared_ptr<WareHouseData> store;

  void SetUp() override {
    WarehouseWorld::SetUp();
    WriteTable("WarehouseConfig", kWarehouses);
    // Comes after the write, so that rows read earlier cannot stand in for the ones just written.
    KivaConfigReader::ConfigReader::Reset();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    // Overwriting keeps the copy from failing when the root already has a file of that name.
    std::filesystem::copy_file(shipped / "PanelPrefabs" / "HeroSelectPanel.json", root / "PanelPrefabs" / "HeroSelectPanel.json",
                               std::filesystem::copy_options::overwrite_existing);
    WarehouseTransportPage::Register();
    HeroSelectPanel::Register();
    stateworld::AddHero("h1", "hero1", "Player");
    store = AddWarehouse(200000001, Dot(2, 2), {{"wood", 80, 0}, {"chicken", 70, 0}, {"coin", 40, 0}, {"salt", 0, 0}});
    // A second totem, so that the dialog lets the page open.
    stateworld::AddTotem(2, "Player", Dot(30, 30), 28, 32, 28, 32);
    // Runs last, once tables, panels, hero, stock and totems are in place.
    Start();
  }

  // Opens the dialog on the store and clicks through to its transport page. Gives null when the
  // dialog does not open or holds no page of this class, so tests assert the result before using
  // it.
  WarehouseTransportPage* OpenPage() {
    auto* panel = Open<WarehousePanel>(PanelName::WarehousePanel, store);
    if (!panel) return nullptr;
    Click("运输");
    return panel->transportPage ? dynamic_cast<WarehouseTransportPage*>(panel->transportPage) : nullptr;
  }
  // Finds a row by its good's id, which is also the row object's name; null when the row or its
  // slider is missing.
  static engine::Slider* SliderOf(const std::string& good) {
    engine::GameObject* row = Part("WarehousePanel", good);
    engine::GameObject* s = row ? row->Find("slider") : nullptr;
    return s ? s->GetComponent<engine::Slider>() : nullptr;
  }
  static constexpr const char* kPage = "window/transportPage/";
  // The row's label reads chosen/stored, such as "50/70".
  static std::string RowText(const std::string& good) {
    return Txt("WarehousePanel", std::string(kPage) + "goodsList/viewport/content/" + good + "/txt");
  }
  static std::string Capacity() { return Txt("WarehousePanel", std::string(kPage) + "carTrack/carTxt"); }
};

TEST_F(TransportPage, OneRowPerStoredStackAndAnEmptyLoadOfTheWagonsCapacity) {
  WarehouseTransportPage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Visible("WarehousePanel", "transportPage"));
  for (const char* good : {"wood", "chicken", "coin"}) {
    SCOPED_TRACE(good);
    ASSERT_NE(SliderOf(good), nullptr);
    EXPECT_EQ(SliderOf(good)->value(), 0);
    EXPECT_EQ(SliderOf(good)->maxValue(), static_cast<float>(store->GetGoodsCount(good)));
    EXPECT_TRUE(Visible("WarehousePanel", good));
  }
  EXPECT_EQ(RowText("wood"), "0/80");
  EXPECT_FALSE(Visible("WarehousePanel", "salt")) << "an empty stack has no row";
  EXPECT_EQ(Capacity(), "运输容量:0/100");
  EXPECT_EQ(Fill("WarehousePanel", std::string(kPage) + "carTrack/carBar"), 0.0f);
  ASSERT_NE(page->targetDrop, nullptr);
  // The second totem adds no target here: the list holds just its no-choice entry.
  ASSERT_EQ(page->targetDrop->options().size(), 1u);
  EXPECT_EQ(page->targetDrop->options()[0].text, "不选择");
  EXPECT_TRUE(page->targetTotem.empty());
}

TEST_F(TransportPage, ASliderBeyondTheCapacitySnapsBackToWhatStillFits) {
  ASSERT_NE(OpenPage(), nullptr);
  engine::Slider* chicken = SliderOf("chicken");
  ASSERT_NE(chicken, nullptr);
  // 60 is within the 70 in stock, so the cut comes from the wagon and not from the slider's own
  // maximum.
  chicken->SetValue(60);
  EXPECT_EQ(chicken->value(), 50) << "2 places a unit: 50 fill the wagon";
  EXPECT_EQ(RowText("chicken"), "50/70");
  EXPECT_EQ(Capacity(), "运输容量:100/100");
  EXPECT_FLOAT_EQ(Fill("WarehousePanel", std::string(kPage) + "carTrack/carBar"), 1.0f);

  // Down to 20 chicken: 60 places left, of which wood takes 60 of its 80.
  chicken->SetValue(20);
  EXPECT_EQ(RowText("chicken"), "20/70");
  engine::Slider* wood = SliderOf("wood");
  wood->SetValue(80);
  EXPECT_EQ(wood->value(), 60);
  EXPECT_EQ(Capacity(), "运输容量:100/100");

  // Coin takes half a place: with 99 places taken, one more place is two coin.
  wood->SetValue(59);
  SliderOf("coin")->SetValue(40);
  EXPECT_EQ(SliderOf("coin")->value(), 2);
  EXPECT_EQ(Capacity(), "运输容量:100/100");
}

// The steps share one load, so their order matters. A new request replaces the good's earlier
// amount instead of adding to it: with 30 wood aboard, 36 chicken is measured against 70 free
// places, which gives 35. Later 40 wood is measured against the 30 places that 35 chicken leave.
TEST_F(TransportPage, TheCapacityRuleCutsTheRequestToWhatFits) {
  WarehouseTransportPage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  const struct {
    const char* what;
    const char* good;
    int count;
    bool accepted;
    int max;
  } steps[] = {
      {"within the capacity", "wood", 30, true, 0},
      {"exactly full", "chicken", 35, true, 0},
      {"one unit over", "chicken", 36, false, 35},
      {"the same good again, smaller", "wood", 10, true, 0},
      {"wood up to the rest", "wood", 40, false, 30},
      {"nothing of a good", "coin", 0, true, 0},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    // Starts at -1 so that the expected 0 on an accepted request proves the call wrote it.
    int max = -1;
    EXPECT_EQ(page->TrySelection(s.good, s.count, max), s.accepted);
    EXPECT_EQ(max, s.max);
  }
  // The load keeps the order of the first choice, amounts of 0 included.
  auto load = page->Load();
  ASSERT_EQ(load.Count(), 3);
  // 30 and not the 10 accepted before: the refused request for 40 left the largest amount that
  // fits in the load.
  EXPECT_EQ(load[0], SingleReward("wood", 30, 0));
  EXPECT_EQ(load[1], SingleReward("chicken", 35, 0));
  EXPECT_EQ(load[2], SingleReward("coin", 0, 0));
}

TEST_F(TransportPage, GoWithNothingChosenShowsTheTipAndOpensNothing) {
  WarehouseTransportPage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // A slider put at 0 still counts as nothing chosen.
  SliderOf("wood")->SetValue(0);
  Click("手动出发");
  // Ten frames give the tip, or a wrongly opened picker, time to appear, so the missing button
  // below means something.
  Step(10);
  EXPECT_TRUE(Shows("当前没有选择任何资源,请拖动左侧资源滑动条选择运输的资源数量."));
  EXPECT_EQ(Part("HeroSelectPanel", "selectBtn"), nullptr) << "no hero picker";
  EXPECT_NE(WarehousePanel::Instance, nullptr);
}

// No target is picked either, and the hero picker still opens. The fixture's one hero is there to
// be offered; the test stops before anyone is sent.
TEST_F(TransportPage, GoWithALoadAsksForAFreeHero) {
  WarehouseTransportPage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  SliderOf("wood")->SetValue(5);
  Click("手动出发");
  Step(10);
  EXPECT_FALSE(Shows("当前没有选择任何资源"));
  EXPECT_NE(Part("HeroSelectPanel", "selectBtn"), nullptr);
}

TEST_F(TransportPage, EveryOpeningStartsWithAnEmptyLoad) {
  WarehouseTransportPage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  SliderOf("wood")->SetValue(70);
  EXPECT_EQ(Capacity(), "运输容量:70/100");
  // The stock drops while the page is closed; the next opening must not carry the old load.
  page->Close();
  // Lets the closing finish before the button is clicked again. The same page object is used
  // afterwards, so the page must outlive its closing.
  Seconds(1);
  // Wood is the first stack filed. With 20 left, the old choice of 70 would promise 50 units that
  // are not there.
  store->Goods()[0]->Count = 20;
  Click("运输");
  EXPECT_EQ(Capacity(), "运输容量:0/100");
  // Empty means no entries at all, since a good set back to 0 would otherwise stay listed in the
  // load.
  EXPECT_TRUE(page->_currentSelectionGoods.empty());
  EXPECT_EQ(SliderOf("wood")->maxValue(), 20);
  EXPECT_EQ(page->Load().Count(), 0);
}

// The button's click is answered with a tip, looked for after ten frames.
TEST_F(TransportPage, TheHiddenTargetButtonIsNotReady) {
  ASSERT_NE(OpenPage(), nullptr);
  ClickPath("transportPage/hideTargetBtn");
  Step(10);
  EXPECT_TRUE(Shows("抱歉，暂未开发！"));
}

}  // namespace
