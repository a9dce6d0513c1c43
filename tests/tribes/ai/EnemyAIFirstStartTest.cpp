// The first map start of a game records every totem's layout in "_aiRecord" and stocks the
// game: barracks slots filled (outside the tutorial), houses full, every totem's standing need
// in its warehouses. A later start reads the file and changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/tribes/ai/AiWorld.h"

namespace {

class AiFirstStart : public aiworld::AiWorld {
 protected:
  std::shared_ptr<TotemData> fort;  // Party1's totem 3 over 40..49
  std::shared_ptr<WareHouseData> fortStore;
  std::shared_ptr<SoilderHouseData> emptyBarracks, smallBarracks;
  std::shared_ptr<TotemData> wild;
  std::shared_ptr<WareHouseData> wildStore;

  // Totem 3: a warehouse, three manors of 10 and two barracks of one slot (one unbuilt, one of
  // 5 soldiers), both filled to 20. Totem 4 of the wild party: a warehouse.
  void SetUp() override {
    AiWorld::SetUp();
    fort = AddTotem(3, "Party1", 40, 49, 0, 9);
    fortStore = AddWarehouse(200000003, Dot(41, 1), {});
    for (int i = 0; i < 3; ++i) AddHouse(100000010 + i, Dot(43 + i, 3), 0, 0, "manor");
    emptyBarracks = AddBarracks("soilderhouse1", 700000001, Dot(42, 6), 0);
    smallBarracks = AddBarracks("soilderhouse1", 700000002, Dot(46, 6), 5);
    wild = AddTotem(4, "Wild", 60, 69, 0, 9);
    wildStore = AddWarehouse(200000004, Dot(61, 1), {});
    Start();
  }

  static std::map<std::string, int> Goods(const WareHouseData& w) {
    std::map<std::string, int> out;
    for (const auto& g : const_cast<WareHouseData&>(w).Goods()) out[g->GoodsId] += g->Count;
    return out;
  }
};

TEST_F(AiFirstStart, ATotemGetsFoodForItsSoldiersAndHousesOnTopOfHirePayAndBuildCosts) {
  EnemyAI::Active();
  auto rec = EnemyAI::GetOriginPlacementData(3);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->soilderCount, 40);
  // Hire pay 40 x (2 coin, a person, an action point); build costs: a warehouse and three
  // manors of 5 wood, two barracks of 7 coin; food (40 soldiers + 30 room) x 50.
  EXPECT_EQ(rec->_staticNeed.View(), (std::vector<SingleReward>{
                                         {"coin", 94, 0}, {"people", 40, 0}, {"active", 40, 0}, {"wood", 20, 0},
                                         {"food", 3500, 0}}));
  // The pseudo ids are no goods: only the goods reach the warehouse.
  EXPECT_EQ(Goods(*fortStore), (std::map<std::string, int>{{"coin", 94}, {"wood", 20}, {"food", 3500}}));
  EXPECT_EQ(rec->buildings.size(), 7u);
  EXPECT_EQ(rec->buildings[0].buildingPrefabId, "totem1");
  EXPECT_EQ(rec->buildings[6].Position, Dot(46, 6));
  for (const auto& h : GameManager::GetTotemHouses(3)) EXPECT_EQ(h->currentPopulation, 10);
}

TEST_F(AiFirstStart, OutsideTheTutorialSlotOneIsFilledAndOnlyTheLargeBarracksFillsAllThree) {
  auto large = AddBarracks("soilderhouse2", 700000003, Dot(48, 8), 0);
  Start();
  EnemyAI::Active();
  for (const auto& b : {emptyBarracks, smallBarracks}) {
    EXPECT_EQ(b->dot1->Type, HeroType::infantry);
    EXPECT_TRUE(b->dot1->IsBuilt);
    EXPECT_EQ(b->dot1->CurrentSoilderCount, 20);
    EXPECT_EQ(b->dot2->Type, HeroType::Null);
    EXPECT_EQ(b->dot2->CurrentSoilderCount, 0);
  }
  for (auto* slot : large->Dots()) {
    EXPECT_EQ(slot->Type, HeroType::infantry);
    EXPECT_EQ(slot->CurrentSoilderCount, 20);
  }
  EXPECT_EQ(EnemyAI::GetOriginPlacementData(3)->soilderCount, 100);
  // The record holds snapshots of the barracks, not the live ones.
  auto rec = EnemyAI::GetOriginPlacementData(3);
  ASSERT_EQ(rec->soilderHouse.size(), 3u);
  EXPECT_NE(rec->soilderHouse[0].get(), emptyBarracks.get());
  EXPECT_EQ(rec->soilderHouse[0]->dot1->CurrentSoilderCount, 20);
}

TEST_F(AiFirstStart, TheTutorialFillsHousesAndStocksButLeavesTheSlots) {
  UseTutorial();
  EnemyAI::Active();
  EXPECT_EQ(emptyBarracks->dot1->Type, HeroType::Null);
  EXPECT_EQ(smallBarracks->dot1->CurrentSoilderCount, 5);
  auto rec = EnemyAI::GetOriginPlacementData(3);
  EXPECT_EQ(rec->soilderCount, 5);
  EXPECT_EQ(Goods(*fortStore)["food"], (5 + 30) * 50);
  for (const auto& h : GameManager::GetTotemHouses(3)) EXPECT_EQ(h->currentPopulation, 10);
}

TEST_F(AiFirstStart, ThePlayersAndTheWildTotemsAreStockedToo) {
  EnemyAI::Active();
  // The player's camp: a hut of 40 (filled from 9), a warehouse and a hut of 5 wood each.
  EXPECT_EQ(hut->currentPopulation, 40);
  EXPECT_EQ(Goods(*store), (std::map<std::string, int>{{"food", 50 + 40 * 50}, {"wood", 60}, {"coin", 50}}));
  EXPECT_EQ(Goods(*wildStore)["wood"], 5);
  std::vector<int> order;
  EnemyAI::AiOriginPlacementData().ForEach([&](int mid, const EnemyAI::Record&) { order.push_back(mid); });
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(AiFirstStart, TheRecordsAreWrittenOnceAndTheStockedSlotIsSaved) {
  EnemyAI::Active();
  ASSERT_TRUE(std::filesystem::exists(SideFile("kiva_1_aiRecord")));
  // The slot on disk already holds the stocked warehouse.
  std::shared_ptr<PlayerData> saved;
  Util::FinishSave();
  ASSERT_TRUE(Util::Load("kiva_1", saved));
  int food = 0;
  for (const auto& item : saved->MapItemDatas)
    if (item->Mid == fortStore->Mid) food = std::dynamic_pointer_cast<WareHouseData>(item)->GetGoodsCount("food");
  EXPECT_EQ(food, 3500);

  // A second start reads the file: no warehouse, house or slot changes.
  const auto before = Goods(*fortStore);
  hut->currentPopulation = 3;
  smallBarracks->dot1->CurrentSoilderCount = 1;
  const auto written = std::filesystem::last_write_time(SideFile("kiva_1_aiRecord"));
  EnemyAI::Active();
  EXPECT_EQ(Goods(*fortStore), before);
  EXPECT_EQ(hut->currentPopulation, 3);
  EXPECT_EQ(smallBarracks->dot1->CurrentSoilderCount, 1);
  EXPECT_EQ(std::filesystem::last_write_time(SideFile("kiva_1_aiRecord")), written);
  ASSERT_NE(EnemyAI::GetOriginPlacementData(3), nullptr);
  EXPECT_EQ(EnemyAI::GetOriginPlacementData(3)->soilderCount, 40);
}

TEST_F(AiFirstStart, AnUnreadableRecordFileIsKeptAndNothingIsStockedAgain) {
  std::ofstream(SideFile("kiva_1_aiRecord"), std::ios::binary) << "broken";
  EnemyAI::Active();
  EXPECT_TRUE(EnemyAI::AiOriginPlacementData().empty());
  EXPECT_TRUE(Goods(*fortStore).empty());
  EXPECT_EQ(emptyBarracks->dot1->Type, HeroType::Null);
  EXPECT_TRUE(AnyErrorContains("layout records do not read"));
  std::ifstream in(SideFile("kiva_1_aiRecord"), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "broken");
}

}  // namespace
