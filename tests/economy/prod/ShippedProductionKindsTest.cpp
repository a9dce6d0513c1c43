// The shipped iron, weapon and book houses against the shipped tables: every level has its
// production row, every recipe of the kind's catalogue can be made, is of the kind's recipe class
// and unlocks at a level the house can reach, and every product has a goods row (the room check
// of a collection reads it, books included).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/rules/ConfigReader.h"
#include "core/rules/GoodsConfig.h"
#include "core/rules/ProductionBuildingConfig.h"
#include "core/rules/ProductionConfig.h"
#include "economy/bookhouse/BookHouseData.h"
#include "economy/ironhouse/IronHouseData.h"
#include "economy/production/ProductionCatalogue.h"
#include "economy/weaponhouse/WeaponHouseData.h"
#include "engine/DevLog.h"
#include "engine/Resources.h"

namespace prodtest {
namespace {

class ShippedProductionKinds : public ::testing::Test {
 protected:
  std::vector<std::string> errors;
  void SetUp() override {
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    KivaConfigReader::ConfigReader::Reset();
    engine::DevLog::SetSink([this](engine::DevLog::Level level, const std::string& m) {
      if (level == engine::DevLog::Level::Error) errors.push_back(m);
    });
  }
  void TearDown() override {
    engine::DevLog::SetSink({});
    KivaConfigReader::ConfigReader::Reset();
  }
};

TEST_F(ShippedProductionKinds, EveryRecipeOfEveryKindCanBeMadeAndStored) {
  const struct {
    const char* what;
    std::shared_ptr<ProductionBuildingData> house;
    int recipeClass;  // the kinds' recipe class in the production tables
  } cases[] = {
      {"the iron house", std::make_shared<IronHouseData>("ironhouse", 1), 3},
      {"the weapon house", std::make_shared<WeaponHouseData>("weaponhouse", 2), 4},
      {"the book house", std::make_shared<BookHouseData>("bookhouse", 3), 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProductionBuildingData& house = *c.house;
    const int maxLv = house.MaxLv();
    ASSERT_GE(maxLv, 1);
    for (int lv = 1; lv <= maxLv; ++lv) {
      auto row = KivaConfigReader::ProductionBuildingConfig::Find(house.PrefabId, lv);
      ASSERT_TRUE(row) << "level " << lv;
      EXPECT_GT(row->ResourceAddition, 0.0f) << "level " << lv;
      EXPECT_EQ(row->ProductionBuildngIndex, c.recipeClass) << "level " << lv;
    }
    const auto recipes = ProductionCatalogue::Of(house);
    ASSERT_FALSE(recipes.empty());
    for (const auto& recipe : recipes) {
      SCOPED_TRACE(std::string(recipe->GoodsId));
      auto row = recipe->ConfigProduction();
      ASSERT_TRUE(row);
      EXPECT_EQ(row->ProductionBuildngIndex, c.recipeClass);
      EXPECT_GE(row->NeedBuildingLv, 1);
      EXPECT_LE(row->NeedBuildingLv, maxLv) << "a recipe the house can never unlock";
      EXPECT_TRUE(recipe->Goods()) << "the recipe has a name";
      EXPECT_TRUE(KivaConfigReader::GoodsConfig::Find(recipe->ResultID())) << "the product has a goods row";
      EXPECT_GT(recipe->NeedTime(), 0);
      EXPECT_GT(recipe->ResultCount(), 0);
    }
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace prodtest
