// Wagons leaving the warehouse on the map: a manual start takes the load out, binds the hero
// and files the wagon with its view; the HUD's cancel undoes exactly that, once; a load the
// warehouse no longer holds is refused; the automatic start sends the wagon to its totem.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/goods/WareHouseData.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "economy/warehouse/BuildingWarehouse.h"
#include "economy/warehouse/WarehouseHooks.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"
#include "military/transport/TransporterData.h"
#include "support/StateWorld.h"
#include "tests/economy/building/BuildingViewWorld.h"

namespace buildingviewtest {
namespace {

using Load = engine::serial::List<SingleReward>;

// Runs the two ways a wagon can leave a warehouse, against a real building view on the map. SetUp
// writes the tables, installs the hooks that make wagons and catch the cancel action, and files a
// totem, a store with 10 wood and 5 coin, and a free hero. The tests then start a wagon and
// compare the store's stock, the hero's LocalMid, the filed record and the map view. All of these
// must change together or not at all.
class WarehouseWagonTest : public BuildingViewWorld {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> store;
  std::shared_ptr<HeroData> hero;
  // The undo action last handed to the HUD hook. It stays empty until a manual start registers
  // one.
  std::function<void()> cancel;
  int cancelsRegistered = 0;

  void SetUp() override {
    BuildingViewWorld::SetUp();
    Write("Configs/MapItemConfig.txt", std::string(kItems) + "10\tMovement\ttransporter\t运输车\t车\t0\t0\t0\t0\t0\t0\t0\t0\n");
    // Coin takes a full place here, unlike in the warehouse screens' world.
    Write("Configs/GoodsConfig.txt",
          "id\tgoods\tname\tintro\tcost\tplace\tindex\ttranslate\tcoin\tspecial\n"
          "Id\tGoodsId\tName\tIntroduce\tCost\tSavePlace\tWarehouseIndex\tTranslateIndex\tCostCoin\tSpecialIndex\n"
          "1\twood\t木材\t-\t1\t1\t3\t0\t1\t0\n2\tcoin\t金币\t-\t1\t1\t1\t0\t1\t0\n");
    // A single level with two wagons, so the tests never run out of them.
    Write("Configs/WarehouseConfig.txt",
          "id\tprefab\tlv\tmax\tcars\tload\nId\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n1\twarehouse\t1\t500\t2\t50\n");
    // Must come after the tables are written, so that later reads see the new text.
    KivaConfigReader::ConfigReader::Reset();
    // As the military installs it.
    WarehouseHooks::makeWagon = [](int mid, Dot pos, int hp, const std::string& h, const std::string& party, int home,
                                   Load goods) -> std::shared_ptr<MapItemData> {
      // Moving the list passes on the handle, not a copy of its items. The manual start test
      // relies on this when it expects the wagon to hold the very list that was chosen.
      return std::make_shared<TransporterData>("transporter", mid, pos, hp, h, party, home, std::move(goods));
    };
    MapHooks::rigisteCancelAction = [this](std::function<void()> f) {
      cancel = std::move(f);
      ++cancelsRegistered;
    };
    totem = AddTotem(1, "Player", Dot(10, 10), 4, 16, 4, 16);
    store = AddBuilding<WareHouseData>("warehouse", 200000001, Dot(12, 12));
    store->_partyId = "Player";
    store->Goods().Add(std::make_shared<GoodsData>("wood", 10));
    store->Goods().Add(std::make_shared<GoodsData>("coin", 5));
    hero = stateworld::AddHero("h1", "hero1", "Player");
    // The store is filed before the map starts over around its tile, so that its view is there for
    // Warehouse() to find.
    StartOver(Dot(12, 12));
  }
  void TearDown() override {
    // Hooks are global and one test installs a lambda that refers to its own locals, so none may
    // outlive the test.
    WarehouseHooks::Reset();
    BuildingViewWorld::TearDown();
  }

  static Load LoadOf(std::initializer_list<SingleReward> goods) {
    Load l = Load::New();
    for (const SingleReward& r : goods) l.Add(r);
    return l;
  }
  BuildingWarehouse* Warehouse() { return View<BuildingWarehouse>(store->Mid); }
  // The wagon standing on a tile, if any.
  static std::shared_ptr<TransporterData> WagonOn(Dot d) {
    // The cache holds any moving record by tile. The cast turns another kind of mover into null,
    // so callers see only wagons.
    const GameManager::ItemPtr* found = GameManager::AllMovementDataByDotCache.Find(d);
    return found ? std::dynamic_pointer_cast<TransporterData>(*found) : nullptr;
  }
  // A record counts as filed only if it is found, not null and not marked as garbage.
  static bool Filed(int mid) {
    GameManager::ItemPtr found;
    return GameManager::TryGetItemData(mid, found) && found && !found->IsGarbage;
  }
};

TEST_F(WarehouseWagonTest, AManualStartTakesTheLoadBindsTheHeroAndFilesTheWagon) {
  ASSERT_NE(Warehouse(), nullptr);
  // The zero coin entry is allowed and takes nothing: coin stays at 5, while wood goes from 10 to
  // 6.
  Load goods = LoadOf({{"wood", 4, 0}, {"coin", 0, 0}});
  Warehouse()->ShowAroundDot("h1", goods);
  Step();

  // The wagon starts on the store's own tile, not on a neighbouring one.
  auto wagon = WagonOn(store->TilePosition);
  ASSERT_NE(wagon, nullptr);
  EXPECT_TRUE(Filed(wagon->Mid));
  EXPECT_EQ(wagon->PrefabId, "transporter");
  EXPECT_EQ(wagon->PartyId(), "Player");
  EXPECT_EQ(std::string(wagon->HeroOnlyId), "h1");
  EXPECT_EQ(wagon->BelongSoilderHouseMid, store->Mid);
  EXPECT_EQ(wagon->Health->Hp(), 100);
  EXPECT_TRUE(SameObject(wagon->ContainGoods, goods)) << "the load is the chosen list itself";
  // The hero is bound by carrying the wagon's id in LocalMid; 0 means free, as the cancel test
  // expects afterwards.
  EXPECT_EQ(hero->LocalMid, wagon->Mid);
  EXPECT_EQ(store->GetGoodsCount("wood"), 6);
  EXPECT_EQ(store->GetGoodsCount("coin"), 5);
  ASSERT_NE(MapManager::GetItem(wagon->Mid), nullptr);
  // The building keeps hold of the wagon's view after a manual start, while it can still be
  // cancelled.
  EXPECT_EQ(Warehouse()->PreSoilder, MapManager::GetItem(wagon->Mid));
  EXPECT_EQ(cancelsRegistered, 1);
}

TEST_F(WarehouseWagonTest, TheCancelGivesBackExactlyTheLoadFreesTheHeroAndLeavesNoWagon) {
  Load goods = LoadOf({{"wood", 4, 0}, {"coin", 2, 0}});
  Warehouse()->ShowAroundDot("h1", goods);
  Step();
  auto wagon = WagonOn(store->TilePosition);
  ASSERT_NE(wagon, nullptr);
  // The id is kept so that the record and the view can be looked up after the cancel has removed
  // both.
  const int mid = wagon->Mid;
  ASSERT_TRUE(cancel);

  cancel();
  Step();
  // Wood goes 10, 6, 10 and coin 5, 3, 5.
  EXPECT_EQ(store->GetGoodsCount("wood"), 10);
  EXPECT_EQ(store->GetGoodsCount("coin"), 5);
  EXPECT_EQ(hero->LocalMid, 0);
  EXPECT_FALSE(Filed(mid));
  EXPECT_EQ(WagonOn(store->TilePosition), nullptr);
  EXPECT_EQ(MapManager::GetItem(mid), nullptr);
  EXPECT_EQ(Warehouse()->PreSoilder, nullptr);

  // A second press finds nothing to undo: the goods do not come back twice.
  cancel();
  // Paying back twice would leave 14 wood and 7 coin.
  EXPECT_EQ(store->GetGoodsCount("wood"), 10);
  EXPECT_EQ(store->GetGoodsCount("coin"), 5);
}

TEST_F(WarehouseWagonTest, ALoadTheWarehouseNoLongerHoldsIsRefused) {
  // In the first row the 4 wood are in stock and only the coin falls short, so wood staying at 10
  // shows that the whole load is checked before anything is taken. A negative amount must be
  // refused too: taking -3 would raise wood to 13.
  const struct {
    const char* what;
    Load goods;
    const char* hero;
  } cases[] = {
      {"more than the stack", LoadOf({{"wood", 4, 0}, {"coin", 6, 0}}), "h1"},
      {"a good it has no stack of", LoadOf({{"stone", 1, 0}}), "h1"},
      {"a negative amount", LoadOf({{"wood", -3, 0}}), "h1"},
      {"a hero that does not exist", LoadOf({{"wood", 1, 0}}), "nobody"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each row, so that an earlier refusal cannot satisfy the check at the end.
    errors.clear();
    Warehouse()->ShowAroundDot(c.hero, c.goods);
    // Both starts get the same bad load, and neither may leave a trace in the store, on the hero
    // or on the map.
    Warehouse()->AutoGoTranslate(c.hero, c.goods, totem->Mid);
    Step();
    EXPECT_EQ(WagonOn(store->TilePosition), nullptr);
    EXPECT_EQ(store->GetGoodsCount("wood"), 10);
    EXPECT_EQ(store->GetGoodsCount("coin"), 5);
    EXPECT_EQ(hero->LocalMid, 0);
    EXPECT_EQ(cancelsRegistered, 0);
    EXPECT_FALSE(errors.empty()) << "the refusal is logged";
  }
}

TEST_F(WarehouseWagonTest, TheAutomaticStartSendsTheWagonToItsTotemWithoutACancel) {
  int orderedTo = 0;
  int orderedWagon = 0;
  bool atOnce = false;
  // Replaces the order to travel, so the wagon stays on the store's tile, where WagonOn can find
  // it.
  WarehouseHooks::delegateGoTotem = [&](MapItemData& w, int totemMid, bool now) {
    orderedWagon = w.Mid;
    orderedTo = totemMid;
    atOnce = now;
  };
  // The totem id is handed to the hook as given; 77 need not belong to a totem on this map.
  Warehouse()->AutoGoTranslate("h1", LoadOf({{"wood", 7, 0}}), 77);
  Step();
  auto wagon = WagonOn(store->TilePosition);
  ASSERT_NE(wagon, nullptr);
  EXPECT_EQ(orderedWagon, wagon->Mid);
  EXPECT_EQ(orderedTo, 77);
  EXPECT_TRUE(atOnce);
  EXPECT_EQ(store->GetGoodsCount("wood"), 3);
  EXPECT_EQ(hero->LocalMid, wagon->Mid);
  EXPECT_EQ(cancelsRegistered, 0);
  // Nothing is left to cancel, so the building does not hold on to the wagon's view as it does
  // after a manual start.
  EXPECT_EQ(Warehouse()->PreSoilder, nullptr);
}

}  // namespace
}  // namespace buildingviewtest
