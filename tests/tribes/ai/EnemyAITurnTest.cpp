// The weekly turn of a computer-tribe totem: rebuilding its recorded layout on a budget of 100
// (50 a building), stopped by intruders and by a template the shop does not sell, and turning
// stored goods into food and meat for the needs of the round.
#include <gtest/gtest.h>

#include "military/troop/SoilderItemData.h"
#include "tests/tribes/ai/AiWorld.h"

namespace {

class AiTurn : public aiworld::AiWorld {
 protected:
  // Records the layout of every totem as the first start does, then takes the listed
  // buildings off the map.
  void RecordAndDestroy(const std::vector<std::shared_ptr<MapBuildingData>>& lost) {
    Start();
    EnemyAI::Active();
    for (const auto& b : lost) {
      GameManager::CrashBuilding(b->Mid);
      b->SetGarbage();
    }
    Round();
  }

  static std::shared_ptr<MapBuildingData> At(Dot d) {
    GameManager::ItemPtr item;
    if (!GameManager::TryGetItemData(d, item)) return nullptr;
    return std::dynamic_pointer_cast<MapBuildingData>(item);
  }
};

TEST_F(AiTurn, TwoLostBuildingsAreRebuiltAndAThirdWaitsForTheNextRound) {
  auto a = AddHouse(100000021, Dot(24, 5), 0, 0, "manor");
  auto b = AddHouse(100000022, Dot(26, 5), 0, 0, "manor");
  auto c = AddHouse(100000023, Dot(28, 5), 0, 0, "manor");
  RecordAndDestroy({a, b, c});
  const int wood = Count(campStore, "wood");
  const int actionPoints = Party("Party1")->ActiveValue;
  EnemyAI::AiExecute();
  auto first = At(Dot(24, 5));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(At(Dot(26, 5)), nullptr);
  EXPECT_EQ(At(Dot(28, 5)), nullptr);
  // Ready at once at level 1, paid, and its builders back home.
  EXPECT_EQ(first->State, BuildingState::Idle);
  EXPECT_EQ(first->Lv, 1);
  EXPECT_EQ(first->PrefabId, "manor");
  EXPECT_EQ(Count(campStore, "wood"), wood - 10);
  EXPECT_EQ(Party("Party1")->ActiveValue, actionPoints - 2);
  EXPECT_EQ(campHut->workPeople, 0);
  EXPECT_TRUE(first->PeopleLock().empty());
  // Its footprint's side tile stands with it.
  EXPECT_EQ(At(Dot(23, 4)), first);

  EnemyAI::AiExecute();
  EXPECT_NE(At(Dot(28, 5)), nullptr);
}

TEST_F(AiTurn, AnIntruderInTheAreaStopsEveryRebuild) {
  auto a = AddHouse(100000021, Dot(28, 8), 0, 0, "manor");
  RecordAndDestroy({a});
  AddHero("ph", "p1", "Player");
  auto troop = std::make_shared<SoilderItemData>("infantry", 500000001, Dot(25, 1), 5, "ph", HeroType::infantry,
                                                 "Player", 700000009, SoilderMissionType::Attack);
  GameManager::SetBuilding(troop, true);
  EnemyAI::AiExecute();
  EXPECT_TRUE(EnemyAiInteraction::TotemExistEnemy(2));
  EXPECT_EQ(At(Dot(28, 8)), nullptr);
  // Allied, the troop is no intruder.
  GameManager::GetRelationship("Party1", "Player")->isBrother = true;
  EnemyAI::AiExecute();
  EXPECT_FALSE(EnemyAiInteraction::TotemExistEnemy(2));
  EXPECT_NE(At(Dot(28, 8)), nullptr);
}

// A manor at (24, 7) (footprint p4), a barracks at (26, 7) and a hut at (28, 7), all lost.
class AiRebuildSkips : public AiTurn {
 protected:
  void SetUp() override {
    AiTurn::SetUp();
    auto manor = AddHouse(100000021, Dot(24, 7), 0, 0, "manor");
    auto barracks = AddBarracks("soilderhouse1", 700000001, Dot(26, 7), 0);
    auto hutB = AddHouse(100000022, Dot(28, 7), 0);
    RecordAndDestroy({manor, barracks, hutB});
  }
};

TEST_F(AiRebuildSkips, AManorWhoseFootprintTileIsTakenIsPassedOver) {
  auto block = std::make_shared<WareHouseData>("store1", 200000009);
  block->TilePosition = Dot(24, 6);  // the manor's P2
  GameManager::SetBuilding(block, false);
  EnemyAI::AiExecute();
  EXPECT_EQ(At(Dot(24, 7)), nullptr);
  EXPECT_NE(At(Dot(26, 7)), nullptr);
  EXPECT_NE(At(Dot(28, 7)), nullptr);
}

TEST_F(AiRebuildSkips, ABarracksThatCannotBePaidIsPassedOver) {
  for (const auto& g : campStore->Goods())
    if (g->GoodsId == "coin") g->Count = 0;
  EnemyAI::AiExecute();
  EXPECT_NE(At(Dot(24, 7)), nullptr);
  EXPECT_EQ(At(Dot(26, 7)), nullptr);
  EXPECT_NE(At(Dot(28, 7)), nullptr);
}

TEST_F(AiTurn, ATemplateTheShopDoesNotSellEndsThePass) {
  auto ruin = AddHouse(100000021, Dot(24, 7), 0, 0, "ruin");
  auto hutB = AddHouse(100000022, Dot(28, 7), 0);
  RecordAndDestroy({ruin, hutB});
  EnemyAI::AiExecute();
  EXPECT_EQ(At(Dot(24, 7)), nullptr);
  EXPECT_EQ(At(Dot(28, 7)), nullptr);
}

TEST_F(AiTurn, ATotemWithoutARecordPostsNoNeedsAndRebuildsNothing) {
  Start();
  EnemyAI::AiExecute();
  EXPECT_TRUE(AiDataCenter::GetNeeds(2).empty());
  EnemyAI::Active();
  EnemyAI::AiExecute();
  // The camp lacks the food for its hut (40 x 50 was stocked, nothing eaten yet): lack 0.
  EXPECT_EQ(NeedOf(2, "food"), 0);
  EXPECT_EQ(NeedOf(1, "food"), -1);  // the player's totem takes no turn
}

class AiConversion : public aiworld::AiWorld {
 protected:
  void SetUp() override {
    AiWorld::SetUp();
    Start();
  }
  void Stack(const std::string& id, int count) { campStore->Goods().Add(std::make_shared<GoodsData>(id, count)); }
};

TEST_F(AiConversion, StacksAreTurnedIntoFoodAndMeatForTheNeedsFromTheLastStack) {
  struct Case {
    const char* what;
    std::vector<SingleReward> stacks;  // after food 0, wood 50, coin 50
    std::vector<SingleReward> needs;
    std::map<std::string, int> after;
  } cases[] = {
      {"need 100: all 30 berries give 60, a gem serves the other 40",
       {{"gem", 2, 0}, {"berry", 30, 0}}, {{"food", 100, 0}}, {{"food", 100}, {"berry", 0}, {"gem", 1}}},
      {"need 25 of berries worth 60: 12 taken", {{"berry", 30, 0}}, {{"food", 25, 0}}, {{"food", 25}, {"berry", 18}}},
      {"a gem worth 30 for a need of 25: one taken", {{"gem", 5, 0}}, {{"food", 25, 0}}, {{"food", 25}, {"gem", 4}}},
      {"meat from index 2 only", {{"berry", 5, 0}, {"boar", 30, 0}}, {{"meat", 10, 0}},
       {{"meat", 10}, {"boar", 25}, {"berry", 5}, {"food", 0}}},
      {"no food or meat need", {{"berry", 30, 0}}, {{"wood", 10, 0}}, {{"food", 0}, {"berry", 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AiDataCenter::Reset();
    campStore->Goods().Clear();
    campStore->Goods().Add(std::make_shared<GoodsData>("food", 0));
    for (const auto& s : c.stacks) Stack(s.id, s.count);
    AiDataCenter::SendNeed(c.needs, 2);
    EnemyAI::TranslateGoods(2);
    for (const auto& [id, n] : c.after) EXPECT_EQ(Count(campStore, id), n) << id;
  }
}

TEST_F(AiConversion, TheLocksOfTheRoundAreSubtractedFirst) {
  Stack("berry", 30);
  AiDataCenter::SendNeed(SingleReward("food", 30), 2);
  AiDataCenter::SendNeedLock(SingleReward("food", 20), 2);
  EnemyAI::TranslateGoods(2);
  EXPECT_EQ(Count(campStore, "food"), 10);
  EXPECT_EQ(Count(campStore, "berry"), 25);
}

TEST(AiBudget, SpendingStopsAtTheBudgetAndAnUnknownTotemStartsFull) {
  EnemyAI::Reset();
  EXPECT_TRUE(EnemyAI::UseActive(9, 50));
  EXPECT_TRUE(EnemyAI::UseActive(9, 50));
  EXPECT_FALSE(EnemyAI::UseActive(9, 1));
  EXPECT_EQ(EnemyAI::ActiveLeft(9), 0);
  EnemyAI::PreExecute();
  EXPECT_EQ(EnemyAI::ActiveLeft(9), 100);
  EXPECT_FALSE(EnemyAI::UseActive(8, 101));
  EXPECT_EQ(EnemyAI::ActiveLeft(8), 100);
  EnemyAI::Reset();
}

}  // namespace
