// A computer tribe runs its buildings: production chosen by the round's needs (the later need
// wins and is claimed), barracks slots refilled only when their troop is home and a hero is
// free, markets opened and never left working, trees harvested only when needed and payable.
#include <gtest/gtest.h>

#include "core/rules/ProductionConfig.h"
#include "economy/production/ProductionData.h"
#include "tests/tribes/ai/AiWorld.h"

namespace {

// wheat and oats are both made by fields of level 1, each keyed by its result; rye needs level 2.
const char* kCleanRecipes =
    "id\tgoods\tlv\tresult\tcount\tneeds\tindex\n"
    "Id\tGoodsId\tNeedBuildingLv\tResultGoods\tResultGoodsCount\tNeeds\tProductionBuildngIndex\n"
    "1\twheat\t1\twheat\t5\tfood*4$time*3\t1\n"
    "2\toats\t1\toats\t3\tfood*1$time*1\t1\n"
    "3\trye\t2\trye\t7\tfood*1$time*2\t1\n"
    "4\tmat\t2\tmat\t6\twood*2$time*2\t3\n";

class AiBuildings : public aiworld::AiWorld {
 protected:
  std::shared_ptr<ProductionBuildingData> field;

  // The recipes must be in place and the reader reset before the field is added and the world
  // started. Tests that add a further building call Start() again after it.
  void SetUp() override {
    AiWorld::SetUp();
    WriteTable("ProductionConfig", kCleanRecipes);
    KivaConfigReader::ConfigReader::Reset();
    field = AddBuilding<ProductionBuildingData>("fieldA", 300000002, Dot(24, 4));
    Start();
  }

  std::string Making() const { return field->currentProduction ? std::string(field->currentProduction->GoodsId) : ""; }
  // The goods claimed for totem 2, as a copy; a totem without a claim gives an empty list, so that
  // tests can compare without a null check.
  static std::vector<SingleReward> Locks() {
    auto* l = AiDataCenter::NeedLock().Find(2);
    return l ? *l : std::vector<SingleReward>{};
  }
};

TEST_F(AiBuildings, AProductionBuildingMakesTheLaterNeedItCanMakeAndClaimsIt) {
  // The claim holds the recipe's yield, not the amount needed: a need of 7 wheat is claimed as 5,
  // a need of 5 oats as 3. When no need can be met the building still works on the first recipe
  // its level allows, but claims nothing.
  struct Case {
    const char* what;
    std::vector<SingleReward> needs;
    std::string makes;
    std::vector<SingleReward> locks;
  } cases[] = {
      {"oats then wheat: wheat", {{"oats", 5, 0}, {"wheat", 7, 0}}, "wheat", {{"wheat", 5, 0}}},
      {"wheat then oats: oats", {{"wheat", 7, 0}, {"oats", 5, 0}}, "oats", {{"oats", 3, 0}}},
      {"a later need at 0 does not count", {{"oats", 5, 0}, {"wheat", 0, 0}}, "oats", {{"oats", 3, 0}}},
      {"rye needs level 2: no match, the first recipe", {{"rye", 5, 0}, {"coin", 3, 0}}, "wheat", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Needs and claims of the previous row are dropped, and the field, still working from that
    // row, is put back to idle by hand; otherwise the row would not start from a free building.
    AiDataCenter::Reset();
    field->currentProduction = nullptr;
    field->StartIdle(9999);
    AiDataCenter::SendNeed(c.needs, 2);
    EnemyAiBuildingFunction::AiProductionBuilding(field);
    EXPECT_EQ(field->State, BuildingState::Working);
    EXPECT_EQ(Making(), c.makes);
    EXPECT_EQ(field->heroOnlyId, "nullHero");
    EXPECT_EQ(Locks(), c.locks);
  }
  // The recipe's inputs are not taken.
  EXPECT_EQ(Count(campStore, "food"), 0);
}

TEST_F(AiBuildings, ABuildingBelowEveryRecipesLevelStaysIdle) {
  // The only recipe for this building asks for level 2, so here even the fallback to a first
  // recipe finds nothing, and the need for mat stays unanswered.
  auto iron = AddBuilding<ProductionBuildingData>("iron1", 300000003, Dot(26, 4));
  Start();
  AiDataCenter::SendNeed(SingleReward("mat", 5), 2);
  EnemyAiBuildingFunction::AiProductionBuilding(iron);
  EXPECT_EQ(iron->State, BuildingState::Idle);
  EXPECT_EQ(iron->currentProduction, nullptr);
}

TEST_F(AiBuildings, FinishedWorkIsAcceptedAndEveryBuildingOfTheAreaIsVisited) {
  field->State = BuildingState::FilishBuilding;
  // Switched off so that its being on afterwards proves the pass reached the hut, whose State must
  // not change.
  campHut->isOn = false;
  campHut->State = BuildingState::FilishBuilding;  // houses wait for the player's kind of tap
  EnemyAiBuildingFunction::AiExecuteTotemBuilding(2);
  EXPECT_EQ(field->State, BuildingState::Idle);
  EXPECT_TRUE(campHut->isOn);
  EXPECT_EQ(campHut->State, BuildingState::FilishBuilding);
}

class AiBarracks : public aiworld::AiWorld {
 protected:
  std::shared_ptr<SoilderHouseData> barracks;
  void SetUp() override {
    AiWorld::SetUp();
    barracks = AddBarracks("soilderhouse1", 700000001, Dot(25, 5), 0);
    Start();
  }
};

// An unbuilt slot has the type Null. One call gives slot 1 its type and starts its building; slot
// 2 keeps Null.
TEST_F(AiBarracks, AnUnbuiltSlotIsStartedAsInfantryAndOnlySlotOneInASmallBarracks) {
  EnemyAiBuildingFunction::AiSoilderHouse(barracks);
  EXPECT_EQ(barracks->dot1->Type, HeroType::infantry);
  EXPECT_EQ(barracks->dot1->State, SoilderHosueDotState::Building);
  EXPECT_EQ(barracks->dot2->Type, HeroType::Null);
}

TEST_F(AiBarracks, ASlotWhoseTroopIsOutIsNotRefilledThenTheFirstFreeHeroRecruits) {
  auto& slot = barracks->Dot1();
  slot.Type = HeroType::infantry;
  slot.IsBuilt = true;
  slot.CurrentSoilderCount = 0;
  // The heroes are added in an order that tests each reason to be passed over: b1 is placed
  // elsewhere, m1 belongs to the player, f1 is the first one free, and f2 shows that the search
  // stops there.
  auto busy = AddHero("b1", "p1", "Party1");
  busy->LocalMid = 12345;
  AddHero("m1", "p1", "Player");
  AddHero("f1", "p1", "Party1");
  AddHero("f2", "p1", "Party1");
  auto out = std::make_shared<MapBuildingData>("store1", 400000001, Dot(27, 8), 1);
  GameManager::SetBuilding(out, false);
  // The slot counts its troop as out while a building with this mid exists, so a plain store will
  // do. The test never clears the mid itself: removing the building is what lets the slot recruit.
  slot.OutSidleSoilderMid = out->Mid;
  EnemyAiBuildingFunction::AiSoilderHouse(barracks);
  EXPECT_FALSE(slot.IsOnHiring);

  GameManager::CrashBuilding(out->Mid);
  EnemyAiBuildingFunction::AiSoilderHouse(barracks);
  EXPECT_TRUE(slot.IsOnHiring);
  EXPECT_EQ(slot.HeroOnlyId, "f1");
  // Recruiting moves the hero to the barracks, so he no longer counts as free for another slot.
  EXPECT_EQ(GameManager::GetHero("f1")->LocalMid, barracks->Mid);
}

TEST_F(AiBarracks, WithNoFreeHeroNoSlotRecruits) {
  auto& slot = barracks->Dot1();
  slot.Type = HeroType::infantry;
  slot.IsBuilt = true;
  AddHero("m1", "p1", "Player");
  EnemyAiBuildingFunction::AiSoilderHouse(barracks);
  EXPECT_FALSE(slot.IsOnHiring);
  // Starts as "x" to show that a failed search overwrites the id with an empty string instead of
  // leaving the old value.
  std::string id = "x";
  EXPECT_FALSE(EnemyAiBuildingFunction::ExistIdleHero("Party1", id));
  EXPECT_EQ(id, "");
}

// One market goes through three visits: the first opens it with nothing to collect, the second
// moves its 12 coins to the camp's store and empties it, the third ends its work.
TEST_F(AiBuildings, ACoinlessMarketIsOnlyOpenedAndAWorkingOneIsSetBackToIdle) {
  auto market = AddBuilding<MarketData>("market", 800000001, Dot(27, 4));
  Start();
  const int coin = Count(campStore, "coin");
  EnemyAiBuildingFunction::AiMarket(market);
  EXPECT_TRUE(market->IsOn);
  EXPECT_EQ(market->heroOnlyId, "nullHero");
  EXPECT_EQ(Count(campStore, "coin"), coin);
  market->AccumulatedCoin = 12;
  EnemyAiBuildingFunction::AiMarket(market);
  EXPECT_EQ(market->AccumulatedCoin, 0);
  EXPECT_EQ(Count(campStore, "coin"), coin + 12);
  market->State = BuildingState::Working;
  EnemyAiBuildingFunction::AiMarket(market);
  EXPECT_EQ(market->State, BuildingState::Idle);
  EXPECT_EQ(market->FinishTime, 9999);
}

TEST_F(AiBuildings, ATreeIsHarvestedOnlyWhileItsGoodsAreNeededAndTheHarvestIsPaid) {
  auto shrub = AddItem("tree_shrub", 900000001, Dot(28, 6));
  Start();
  EnemyAiBuildingFunction::AiAssetMono(shrub);
  EXPECT_EQ(shrub->State, BuildingState::Idle) << "no need for wood";

  AiDataCenter::SendNeed(SingleReward("wood", 5), 2);
  Party("Party1")->ActiveValue = 0;
  EnemyAiBuildingFunction::AiAssetMono(shrub);
  EXPECT_EQ(shrub->State, BuildingState::Idle) << "the harvest's action point cannot be paid";

  // The harvest costs one action point, 10 to 9. The claim is the shrub's full yield of 10
  // although only 5 wood were needed, and the open need then reads 0, not -5.
  Party("Party1")->ActiveValue = 10;
  EnemyAiBuildingFunction::AiAssetMono(shrub);
  EXPECT_EQ(shrub->State, BuildingState::Working);
  EXPECT_EQ(Party("Party1")->ActiveValue, 9);
  EXPECT_EQ(Locks(), (std::vector<SingleReward>{{"wood", 10, 0}}));
  EXPECT_EQ(NeedOf(2, "wood"), 0);

  // Collected, the shrub is gone and its lock with it; the pass still visits every building
  // listed before the shrub (the hut) and after it (a second hut).
  Round();
  ASSERT_EQ(shrub->State, BuildingState::FilishSth);
  // Added after the shrub so that it is listed behind it. Collecting removes the shrub in the
  // middle of the pass; a loop that lost its place there would leave this hut off.
  auto lateHut = AddHouse(100000009, Dot(29, 9), 0);
  Start();
  // Switched off again, as the earlier steps may have turned it on.
  campHut->isOn = false;
  const int wood = Count(campStore, "wood");
  EnemyAiBuildingFunction::AiExecuteTotemBuilding(2);
  EXPECT_EQ(Count(campStore, "wood"), wood + 10);
  EXPECT_TRUE(Locks().empty());
  GameManager::ItemPtr gone;
  EXPECT_FALSE(GameManager::TryGetItemData(Dot(28, 6), gone));
  EXPECT_TRUE(campHut->isOn);
  EXPECT_TRUE(lateHut->isOn);
}

TEST(AiRecipes, EveryShippedRecipeIsKeyedByItsResult) {
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  KivaConfigReader::ConfigReader::Reset();
  const auto& rows = KivaConfigReader::ConfigReader::Get<KivaConfigReader::ProductionConfig>();
  // Without this an empty table would let the loop below pass without checking a single recipe.
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) EXPECT_EQ(row->GoodsId, row->ResultGoods) << "recipe " << row->GoodsId;
}

}  // namespace
