// The shipped rule tables give every barracks slot a capacity at every level it can have (0, a
// demolished slot, up to the barracks' top level), a hiring cost for every troop type, and an
// upgrade cost for every type at every level from which an upgrade is offered.
#include <gtest/gtest.h>

#include "core/rules/BuildingInfoConfig.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/HeroPaymentConfig.h"
#include "core/rules/MapItemConfig.h"
#include "core/rules/SoilderHouseDotConfig.h"
#include "core/rules/SoilderHouseDotUpingConfig.h"
#include "engine/Resources.h"

namespace {

using namespace KivaConfigReader;

TEST(ShippedSlotRows, EveryLevelASlotCanReachHasItsRows) {
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  ConfigReader::Reset();
  const HeroType types[] = {HeroType::infantry, HeroType::mauler,      HeroType::cavalryman, HeroType::assassin,
                            HeroType::bowman,   HeroType::crossbowman, HeroType::artillery,  HeroType::master};
  int barracks = 0;
  for (const auto& item : ConfigReader::Get<MapItemConfig>()) {
    if (item->Type != BuildingType::MilitaryBase) continue;
    ++barracks;
    SCOPED_TRACE(item->PrefabID);
    auto first = BuildingInfoConfig::Find(item->PrefabID, 1);
    ASSERT_TRUE(first);
    ASSERT_TRUE(SoilderHouseDotConfig::Find(0)) << "a demolished slot is still read";
    int capacity = 0;
    for (int lv = 1; lv <= first->MaxLv; ++lv) {
      SCOPED_TRACE("slot level " + std::to_string(lv));
      auto row = SoilderHouseDotConfig::Find(lv);
      ASSERT_TRUE(row);
      EXPECT_GT(row->MaxSoilder, capacity) << "each level holds more";
      capacity = row->MaxSoilder;
      for (HeroType t : types) {
        SCOPED_TRACE(HeroTypeName(t));
        if (lv < first->MaxLv) {
          EXPECT_TRUE(SoilderHouseDotUpingConfig::Find(lv, t));
        }
      }
    }
  }
  EXPECT_GE(barracks, 1);
  for (HeroType t : types) EXPECT_TRUE(HeroPaymentConfig::Find(t)) << HeroTypeName(t);
  ConfigReader::Reset();
}

}  // namespace

// A slot upgrade is paid with the barracks as the ordering building: workers taken so would stay
// locked in the barracks, which never finishes a state that frees them. So no upgrade costs people.
TEST(ShippedSlotRows, NoSlotUpgradeTakesPeople) {
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  ConfigReader::Reset();
  ASSERT_FALSE(ConfigReader::Get<SoilderHouseDotUpingConfig>().empty());
  for (const auto& row : ConfigReader::Get<SoilderHouseDotUpingConfig>())
    for (const SingleReward& need : row->Need)
      EXPECT_NE(need.id, "people") << HeroTypeName(row->SoiderType_) << " level " << row->Lv;
}
