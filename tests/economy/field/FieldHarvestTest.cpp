// A field's harvest with and without the food option: what is stored, and that the room asked
// for is the room of what will be stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/economy/production/ProductionWorld.h"

using namespace productiontest;

namespace {

class FieldHarvest : public ProductionWorld {
 protected:
  std::shared_ptr<FieldData> field;

  void SetUp() override {
    ProductionWorld::SetUp();
    // Level 1 yields 2 x 5 = 10 wheat; wheat is worth 1.5 food, so 15 food.
    field = AddProducer("fieldA", 300000001, Dot(5, 5));
  }
};

struct HarvestCase {
  const char* name;
  bool toFood;
  int foodInStore;  // the warehouse holds 100 of the food category, wheat included
  bool collected;
  int foodAfter;
  int wheatAfter;
};

class HarvestStore : public FieldHarvest, public ::testing::WithParamInterface<HarvestCase> {};

TEST_P(HarvestStore, StoresFoodOrCropAfterTheRoomCheckOfWhatIsStored) {
  const HarvestCase& c = GetParam();
  field->changetToFood = c.toFood;
  Start();
  ProduceToTheEnd(*field, "wheat");
  store->Goods()[0]->Count = c.foodInStore;
  std::vector<SingleReward> got;
  EXPECT_EQ(field->TryGetWorkBack(got), c.collected);
  EXPECT_EQ(Stock(store, "food"), c.foodAfter);
  EXPECT_EQ(Stock(store, "wheat"), c.wheatAfter);
  if (c.collected) {
    const SingleReward stored = c.toFood ? SingleReward("food", 15, 0) : SingleReward("wheat", 10, 0);
    EXPECT_EQ(got, (std::vector<SingleReward>{stored})) << "the floating reward shows what was stored";
    EXPECT_EQ(field->State, BuildingState::Idle);
  } else {
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(field->State, BuildingState::FilishSth) << "the harvest keeps waiting";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HarvestStore,
    ::testing::Values(HarvestCase{"CropWithRoomForIt", false, 90, true, 90, 10},
                      HarvestCase{"CropWithoutRoom", false, 91, false, 91, 0},
                      HarvestCase{"FoodWithRoomForTheFood", true, 85, true, 100, 0},
                      // Room for the 10 wheat but not for the 15 food: nothing is stored
                      // beyond the warehouse's capacity.
                      HarvestCase{"FoodWithRoomOnlyForTheCrop", true, 88, false, 88, 0}),
    [](const ::testing::TestParamInfo<HarvestCase>& i) { return std::string(i.param.name); });

TEST_F(FieldHarvest, TurningTheOptionOffAgainStoresTheCrop) {
  Start();
  field->changetToFood = true;
  field->changetToFood = false;
  ProduceToTheEnd(*field, "wheat");
  std::vector<SingleReward> got;
  ASSERT_TRUE(field->TryGetWorkBack(got));
  EXPECT_EQ(got, (std::vector<SingleReward>{{"wheat", 10, 0}}));

  // The option is the building's: it stays for the next harvest until changed.
  field->changetToFood = true;
  ProduceToTheEnd(*field, "wheat");
  ASSERT_TRUE(field->TryGetWorkBack(got));
  EXPECT_EQ(got, (std::vector<SingleReward>{{"food", 15, 0}}));
  field->changetToFood = false;
  ProduceToTheEnd(*field, "wheat");
  ASSERT_TRUE(field->TryGetWorkBack(got));
  EXPECT_EQ(got, (std::vector<SingleReward>{{"wheat", 10, 0}}));
}

TEST_F(FieldHarvest, TheStoredFormOfAProduct) {
  const struct {
    bool toFood;
    SingleReward product, stored;
  } cases[] = {
      {false, {"wheat", 10, 0}, {"wheat", 10, 0}},
      {true, {"wheat", 10, 0}, {"food", 15, 0}},
      {true, {"wheat", 3, 0}, {"food", 4, 0}},  // 4.5 truncated
      {true, {"wheat", 0, 0}, {"food", 0, 0}},
      {true, {"nosuchgood", 8, 0}, {"food", 0, 0}},
  };
  for (const auto& c : cases) {
    field->changetToFood = c.toFood;
    EXPECT_EQ(field->StoredForm(c.product), c.stored) << c.product.id << " x" << c.product.count;
  }
}

}  // namespace
