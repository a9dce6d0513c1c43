// The shipped building templates carry their dressings with every named part found, and their
// figure templates make the figures the spawners expect.
#include "economy/actors/ActorDressing.h"
#include "economy/building/BuildingViews.h"
#include "economy/field/FieldPerformance.h"
#include "economy/market/MarketPerformance.h"
#include "economy/market/MarketData.h"
#include "economy/warehouse/WarehousePosition.h"
#include "map/background/ColoredItem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/economy/actors/ActorWorld.h"

namespace actortest {
namespace {

// Makes the shipped building, figure and animal templates by path and checks them against what the
// dressing components look up in them. SetUp registers the building view components once the base
// world is up, before a test makes its first view. Each test then takes a dressing component from
// a fresh view and reads its paths, points and parts, after a Refresh with null or with a record
// where the parts depend on one.
class ShippedDressing : public ActorWorld {
 protected:
  void SetUp() override {
    ActorWorld::SetUp();
    economy::RegisterBuildingViewComponents();
  }
  // The name is relative to building2d/buildings/, so "house" loads building2d/buildings/house. A
  // failed load is recorded with EXPECT because ASSERT needs a function returning void; null then
  // goes back to the caller.
  static engine::GameObject* View(const std::string& prefab) {
    engine::GameObject* go = engine::Templates::Instantiate("building2d/buildings/" + prefab);
    EXPECT_NE(go, nullptr) << prefab;
    return go;
  }
};

TEST_F(ShippedDressing, EveryFigureSpawnerFindsItsFigureTemplate) {
  struct Row {
    const char* prefab;
    const char* figure;
  };
  // Several buildings share one figure, for instance tree1 to tree3 all use treeMan, so renaming a
  // figure template touches every row that names it.
  for (const Row& r : {Row{"house", "houseMan"}, Row{"stonehouse", "houseMan"}, Row{"market", "marketMan"},
                       Row{"totem1", "totemMan"}, Row{"tree1", "treeMan"}, Row{"tree2", "treeMan"},
                       Row{"tree3", "treeMan"}, Row{"stone1", "stoneMan"}, Row{"stone2", "stoneMan"}}) {
    engine::GameObject* view = View(r.prefab);
    ASSERT_NE(view, nullptr);
    auto* dressing = view->GetComponent<ActorDressing>();
    ASSERT_NE(dressing, nullptr) << r.prefab;
    // A null record is enough, because the checks below read only what the template itself
    // carries.
    dressing->Refresh(nullptr);
    ASSERT_NE(dressing->actorPerf, nullptr) << r.prefab << ": the spawner is found";
    // manGo is read through the concrete spawner class. If none of the three casts fits, path
    // stays empty and the comparison fails, since the expected path always has the
    // building2d/actors/ prefix.
    auto* standing = dynamic_cast<StandingActorPerformance*>(dressing->actorPerf);
    auto* house = dynamic_cast<HouseActorPerformance*>(dressing->actorPerf);
    auto* market = dynamic_cast<MarketActorPerformance*>(dressing->actorPerf);
    const std::string path = standing ? standing->manGo : house ? house->manGo : market ? market->manGo : "";
    EXPECT_EQ(path, std::string("building2d/actors/") + r.figure) << r.prefab;
    // A sacrifice places five dancers on the first five points, while a tree or stone places two
    // workers, so a template with fewer points could not seat them all.
    if (standing) EXPECT_GE(standing->actorPathes.size(), std::string(r.prefab) == "totem1" ? 5u : 2u) << r.prefab;
    if (house) EXPECT_FALSE(house->actorPathes.empty());
  }
  // fieldMan and walkMan are in no row of the table above, so in this test only this loop covers
  // them.
  for (const char* figure : {"houseMan", "fieldMan", "marketMan", "totemMan", "treeMan", "stoneMan", "walkMan"}) {
    engine::GameObject* go = engine::Templates::Instantiate(std::string("building2d/actors/") + figure);
    ASSERT_NE(go, nullptr) << figure;
    EXPECT_NE(go->GetComponent<ActorAnimator>(), nullptr) << figure;
  }
  // Every animal a pasture raises has its figure.
  for (const char* animal : {"chicken", "horse", "sheep", "pig", "cattle"}) {
    engine::GameObject* go = engine::Templates::Instantiate(std::string("building2d/animal/") + animal);
    ASSERT_NE(go, nullptr) << animal;
    EXPECT_NE(go->GetComponent<AnimalActor>(), nullptr) << animal;
  }
}

TEST_F(ShippedDressing, TheWarehouseShowsItsBannerInTheOwnersColourAndCratesFromLevelTwo) {
  auto store = Building<WareHouseData>("warehouse", 10, true, 1);
  Start();
  engine::GameObject* view = View("warehouse");
  auto* dressing = view->GetComponent<WarehousePosition>();
  ASSERT_NE(dressing, nullptr);
  dressing->Refresh(store);
  engine::GameObject* banner = view->Find("banner");
  engine::GameObject* crates = view->Find("crates");
  ASSERT_TRUE(banner && crates);
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_FALSE(crates->activeSelf());
  const char* colours[] = {"organge", "purper", "blue", "green"};
  // The colour value indexes the table, so the order of the names must follow the enum's values: 2
  // gives banner_blue. A value outside 0 to 3 would read past the table.
  EXPECT_EQ(banner->GetComponent<engine::SpriteRenderer>()->sprite,
            std::string("Art/dressing/banner_") + colours[static_cast<int>(store->BuildingColor())]);
  // Level and month both change before the second Refresh, so that single call has to switch the
  // crates on and also pick the season's sprite.
  store->Lv = 2;
  Month(1);
  dressing->Refresh(store);
  EXPECT_TRUE(crates->activeSelf());
  EXPECT_EQ(crates->GetComponent<engine::SpriteRenderer>()->sprite, "Art/dressing/crates_winter");
}

TEST_F(ShippedDressing, FieldsAndTheMarketFindTheirParts) {
  for (const char* prefab : {"field1", "field2"}) {
    auto* field = View(prefab)->GetComponent<FieldPerformance>();
    ASSERT_NE(field, nullptr) << prefab;
    EXPECT_EQ(field->manGo, "building2d/actors/fieldMan");
    // Up to four workers each start at the path point of their own index, so the fourth one needs
    // index 3 in whichever of the two paths is in use.
    EXPECT_GE(field->manPath.size(), 4u) << prefab;
    EXPECT_GE(field->manSildePath.size(), 4u) << prefab;
    EXPECT_GE(field->sitPos.size(), 4u) << prefab << ": a resting place for each of four workers";
  }
  // Level 5 is the lowest level at which the banner in slot 8 is expected, so the market is made
  // at exactly that level.
  auto market = Building<MarketData>("market", 10, true, 5);
  Start();
  auto* dressing = View("market")->GetComponent<MarketPerformance>();
  ASSERT_NE(dressing, nullptr);
  dressing->Refresh(market);
  EXPECT_NE(dressing->items[3], nullptr);
  EXPECT_NE(dressing->items[8], nullptr);
  EXPECT_TRUE(dressing->items[8]->gameObject()->activeSelf()) << "the banner from level 5";
}

}  // namespace
}  // namespace actortest
