// The shipped tables give every hero what the hero rules read: a row for the null hero, an
// own-skill treasure row per hero, a threshold for every level, and for every exp book its
// experience and its goods row (name and picture).
#include <gtest/gtest.h>

#include "core/rules/BookConfig.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/GoodsConfig.h"
#include "core/rules/HeroConfig.h"
#include "core/rules/HeroExpConfig.h"
#include "core/rules/WeaponConfig.h"
#include "engine/Resources.h"

namespace {

using namespace KivaConfigReader;

class ShippedHeroRows : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    ConfigReader::Reset();
  }
  void TearDown() override { ConfigReader::Reset(); }
};

TEST_F(ShippedHeroRows, EveryHeroHasItsOwnSkillAndEveryLevelAThreshold) {
  ASSERT_NE(HeroConfig::Find(Const::nullHeroID), nullptr);
  ASSERT_FALSE(ConfigReader::Get<HeroConfig>().empty());
  for (const auto& hero : ConfigReader::Get<HeroConfig>()) {
    auto own = WeaponConfig::Find(hero->HeroId + "_skill");
    ASSERT_NE(own, nullptr) << hero->HeroId;
    EXPECT_FALSE(own->Name.empty()) << hero->HeroId;
  }
  for (int lv = 1; lv <= 100; ++lv) {
    auto row = HeroExpConfig::Find(lv);
    ASSERT_NE(row, nullptr) << "level " << lv;
    EXPECT_GT(row->exp, 0) << "level " << lv;
  }
}

TEST_F(ShippedHeroRows, EveryBookGivesExperienceAndHasItsGoods) {
  ASSERT_FALSE(ConfigReader::Get<BookConfig>().empty());
  for (const auto& book : ConfigReader::Get<BookConfig>()) {
    EXPECT_GT(book->BookIntValue, 0) << book->GoodsId;
    EXPECT_NE(GoodsConfig::Find(book->GoodsId), nullptr) << book->GoodsId;
  }
}

}  // namespace
