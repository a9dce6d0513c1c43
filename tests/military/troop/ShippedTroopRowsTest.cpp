// Every troop type a barracks can send out has its combat row and its payment row in the
// shipped tables: without them a troop would fight with zeros and never walk.
#include <gtest/gtest.h>

#include "core/rules/AttackerConfig.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/HeroPaymentConfig.h"
#include "core/rules/HeroType.h"
#include "engine/Resources.h"

namespace {

TEST(ShippedTroopRows, EveryTroopTypeHasItsCombatAndPaymentRows) {
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  KivaConfigReader::ConfigReader::Reset();
  for (int t = static_cast<int>(HeroType::infantry); t <= static_cast<int>(HeroType::master); ++t) {
    const HeroType type = static_cast<HeroType>(t);
    const std::string name = HeroTypeName(type);
    auto combat = KivaConfigReader::AttackerConfig::Find(name);
    ASSERT_NE(combat, nullptr) << name;
    EXPECT_GT(combat->AttackValue, 0) << name;
    EXPECT_GT(combat->DefenceValue, 0) << name << ": a zero defence makes every hit take all";
    EXPECT_GE(combat->AttackRange, 1) << name;
    auto pay = KivaConfigReader::HeroPaymentConfig::Find(type);
    ASSERT_NE(pay, nullptr) << name;
    EXPECT_GT(pay->MoveRange, 0) << name;
  }
}

}  // namespace
