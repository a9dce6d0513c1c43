// The shipped rule tables hold every row the market, the barracks, the palisade, the walls and
// the watch tower need at every level, each of them is offered by the build menu with a
// placement template, and the record factory makes each as its own class from those rows.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/rules/AttackerConfig.h"
#include "core/rules/BuildingInfoConfig.h"
#include "core/rules/BuildingShopConfig.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/HealthConfig.h"
#include "core/rules/MapItemConfig.h"
#include "core/rules/MarketConfig.h"
#include "core/rules/SoilderHouseConfig.h"
#include "core/state/MapBuildingData.h"
#include "economy/EconomyKinds.h"
#include "economy/market/MarketData.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "military/MilitarySetup.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/walls/AttackerBuildingData.h"
#include "military/walls/WallData.h"

namespace {

using namespace KivaConfigReader;

// Fixture that reads the game's own resource folder instead of tables written by the test, so a
// failure here points at the shipped data or at the class registration.
class ShippedKindRows : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    ConfigReader::Reset();
    economy::RegisterHouseAndProductionKinds();
    military::RegisterBuildingKinds();
  }
  // Registered classes and loaded tables are shared by the whole process, so both are put back for
  // the tests that follow.
  void TearDown() override {
    DataConstructor::ResetBuildingClasses();
    ConfigReader::Reset();
  }
};

TEST_F(ShippedKindRows, EveryNewKindIsOfferedWithItsRowsForAllLevels) {
  // Offered items of other types are skipped below; this set also decides which cases the switch
  // at the end has to handle.
  const std::set<BuildingType> kinds = {BuildingType::Market, BuildingType::MilitaryBase,
                                        BuildingType::DefenceBuilding, BuildingType::AttackerBuilding,
                                        BuildingType::Wall};
  std::set<std::string> offered;
  for (const auto& shop : ConfigReader::Get<BuildingShopConfig>()) {
    // Asserted rather than expected, because the item is dereferenced on the next line.
    auto item = MapItemConfig::Find(shop->PrefabID);
    ASSERT_TRUE(item) << shop->PrefabID;
    if (!kinds.count(item->Type)) continue;
    const std::string prefab = shop->PrefabID;
    SCOPED_TRACE(prefab);
    offered.insert(item->Name);
    // The level 1 row sets how far the level loop runs. Each further row must repeat the same
    // MaxLv, so the highest level does not depend on which row is asked.
    auto first = BuildingInfoConfig::Find(prefab, 1);
    ASSERT_TRUE(first);
    EXPECT_LE(first->MiniumTotemLv, 20) << "offered by the menu";
    EXPECT_TRUE(engine::Templates::Exists(std::string(Const::building2DPath) + prefab)) << "placement template";
    for (int lv = 1; lv <= first->MaxLv; ++lv) {
      SCOPED_TRACE("level " + std::to_string(lv));
      auto row = BuildingInfoConfig::Find(prefab, lv);
      ASSERT_TRUE(row);
      EXPECT_EQ(row->MaxLv, first->MaxLv);
      EXPECT_GT(row->Uptime, 0);
      ASSERT_TRUE(HealthConfig::Find(prefab, lv));
      EXPECT_GT(HealthConfig::Find(prefab, lv)->MaxHp, 0);
      if (item->Type == BuildingType::Market) {
        auto m = MarketConfig::Find(prefab, lv);
        ASSERT_TRUE(m);
        EXPECT_GT(m->CoinOut, 0);
        // The store must hold at least one full CoinOut, or part of it could never be kept.
        EXPECT_GE(m->MaxAccumulatedCoin, m->CoinOut);
      }
      if (item->Type == BuildingType::MilitaryBase) {
        auto b = SoilderHouseConfig::Find(prefab, lv);
        ASSERT_TRUE(b);
        // Between one and three, because a barracks record has exactly three slots to fill.
        EXPECT_GE(b->MaxDotCount, 1);
        EXPECT_LE(b->MaxDotCount, 3);
      }
    }
    // Attacker rows are found by prefab alone, without a level, so one lookup after the level loop
    // is enough.
    if (item->Type == BuildingType::AttackerBuilding) EXPECT_TRUE(AttackerConfig::Find(prefab));

    // The factory makes the kind's own class from its rows.
    auto made = DataConstructor::NewBuildingRecord(MapBuildingData(prefab, 1));
    ASSERT_TRUE(made);
    switch (item->Type) {
      case BuildingType::Market: EXPECT_TRUE(std::dynamic_pointer_cast<MarketData>(made)); break;
      case BuildingType::MilitaryBase: EXPECT_TRUE(std::dynamic_pointer_cast<SoilderHouseData>(made)); break;
      case BuildingType::Wall: EXPECT_TRUE(std::dynamic_pointer_cast<WallData>(made)); break;
      case BuildingType::AttackerBuilding: EXPECT_TRUE(std::dynamic_pointer_cast<AttackerBuildingData>(made)); break;
      // After the filter above, the one type that gets here is DefenceBuilding. The wall class is
      // ruled out because a cast to a base class would accept it too.
      default:
        EXPECT_TRUE(std::dynamic_pointer_cast<DefenceBuildingData>(made));
        EXPECT_FALSE(std::dynamic_pointer_cast<WallData>(made));
    }
  }
  // Comparing the whole set catches a kind that is no longer offered as well as one that was added
  // without its name here.
  EXPECT_EQ(offered, (std::set<std::string>{"集市", "兵营", "大兵营", "拒马", "土墙", "石墙", "瞭望塔"}));
}

}  // namespace
