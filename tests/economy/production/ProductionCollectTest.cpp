// Collecting a finished production: all or nothing after a room check across the totem's
// warehouses, stored whole into the nearest one (as food when asked), books into the tribe's
// list; what each kind counts on the way.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/rules/Const.h"
#include "core/services/Util.h"
#include "economy/production/ProductionCatalogue.h"
#include "tests/economy/production/ProductionWorld.h"

using namespace productiontest;

namespace {

// SetUp stops short of Start(), so a test can still add warehouses, set stocks or change the owner
// before the world runs. A derived fixture has to call this SetUp first, or `field` stays null.
class ProductionCollect : public ProductionWorld {
 protected:
  std::shared_ptr<FieldData> field;

  void SetUp() override {
    ProductionWorld::SetUp();
    field = AddProducer("fieldA", 300000001, Dot(5, 5));
  }
};

// One row of the room check. Food and wheat share the same 100 places, so nearAfter and farAfter
// are sums of both goods. Example: 90 food leaves 10 places and the 10 wheat just fit, while 91
// leaves 9 and nothing is stored.
struct RoomCase {
  const char* name;
  int nearFood;       // food already in the warehouse next to the field (capacity 100)
  int farFood;        // -1: no second warehouse
  bool nearBuilding;  // the near warehouse is still under construction
  bool collected;
  int nearAfter;
  int farAfter;
};

class CollectionRoom : public ProductionCollect, public ::testing::WithParamInterface<RoomCase> {};

// The check adds up the room of the finished warehouses, but the storing doesn't split the
// product. With 95 and 95 the rooms of 5 + 5 cover the 10 wheat, and the near one then takes all
// 10 and stands at 105, above its capacity. With 96 and 96 there are just 8 places, so both stay
// untouched.
TEST_P(CollectionRoom, AllOrNothing) {
  const RoomCase& c = GetParam();
  // Dot(5, 6) lies next to the field at (5, 5) and Dot(9, 9) far from it, which makes this
  // warehouse the one chosen for storing.
  auto near = AddWarehouse(200000002, Dot(5, 6), {{"food", c.nearFood, 0}});
  if (c.nearBuilding) near->State = BuildingState::Building;
  std::shared_ptr<WareHouseData> far;
  if (c.farFood >= 0) far = AddWarehouse(200000003, Dot(9, 9), {{"food", c.farFood, 0}});
  Start();
  // The production comes before the first warehouse is filled up, because the recipe takes its
  // food from there. Filled earlier, that warehouse would drop below 100 and offer room the cases
  // don't count on.
  ProduceToTheEnd(*field, "wheat");
  // The first warehouse is full of food, so only these two can take the wheat.
  store->Goods()[0]->Count = 100;
  const int foodLeft = 100;
  std::vector<SingleReward> got;
  EXPECT_EQ(field->TryGetWorkBack(got), c.collected);
  EXPECT_EQ(Stock(near, "food") + Stock(near, "wheat"), c.nearAfter);
  if (far) {
    EXPECT_EQ(Stock(far, "food") + Stock(far, "wheat"), c.farAfter);
  }
  EXPECT_EQ(Stock(store, "food"), foodLeft);
  // Success resets the building completely: idle, no recipe, and FinishTime back at its resting
  // value of 9999. The `unlocked` entry also appears just on this branch.
  if (c.collected) {
    EXPECT_EQ(got, (std::vector<SingleReward>{{"wheat", 10, 0}}));
    EXPECT_EQ(field->State, BuildingState::Idle);
    EXPECT_EQ(field->FinishTime, 9999);
    EXPECT_FALSE(field->currentProduction);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"[wheat:10]@1"}));
  } else {
    // A refusal has to leave the product, its recipe and the hero factor in place, since a later
    // try works out the amount from them again.
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(field->State, BuildingState::FilishSth);
    ASSERT_TRUE(field->currentProduction);
    EXPECT_EQ(std::string(field->currentProduction->GoodsId), "wheat");
    EXPECT_FLOAT_EQ(field->HeroAdditionPercent, 1.0f);
    EXPECT_TRUE(unlocked.empty());
  }
}

// The product is 10 wheat, a food; a warehouse holds 100 food.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollectionRoom,
    ::testing::Values(RoomCase{"ExactlyEnoughRoom", 90, -1, false, true, 100, 0},
                      RoomCase{"OnePieceTooMany", 91, -1, false, false, 91, 0},
                      RoomCase{"RoomSplitOverTwoIsStoredWholeInTheNearest", 95, 95, false, true, 105, 95},
                      RoomCase{"NotEnoughEvenTogether", 96, 96, false, false, 96, 96},
                      RoomCase{"AWarehouseUnderConstructionHasNoRoom", 0, -1, true, false, 0, 0}),
    [](const ::testing::TestParamInfo<RoomCase>& i) { return std::string(i.param.name); });

// The stock of 95 is set before the production, so the recipe's 4 food bring it to 91. Then 91 +
// 10 = 101 is one piece over 100 and the first try fails.
TEST_F(ProductionCollect, ARefusedCollectionCanBeRepeatedLater) {
  store->Goods()[0]->Count = 95;
  Start();
  ProduceToTheEnd(*field, "wheat");
  std::vector<SingleReward> got;
  ASSERT_FALSE(field->TryGetWorkBack(got));
  // Rounds that pass while the product waits must not discard it or return the building to idle.
  Rounds(2);
  EXPECT_EQ(field->State, BuildingState::FilishSth) << "the product keeps waiting";
  store->Goods()[0]->Count = 10;
  ASSERT_TRUE(field->TryGetWorkBack(got));
  EXPECT_EQ(Stock(store, "wheat"), 10);
  EXPECT_EQ(playerEvents.back(), "getworkback/1/wheat");
  // "trygetworkback" is recorded for the refused try as well as for the successful one, hence 2.
  // "getworkback" comes last, after the goods are stored.
  EXPECT_EQ(std::count(playerEvents.begin(), playerEvents.end(), "trygetworkback/1/wheat"), 2);
}

TEST_F(ProductionCollect, NothingWaitsInAnIdleOrWorkingBuilding) {
  Start();
  // The junk entry shows that the caller's list is emptied even when the call returns false, so
  // old contents can't pass for a reward.
  std::vector<SingleReward> got{{"junk", 1, 0}};
  EXPECT_FALSE(field->ExecuteGetWorkBack(got));
  EXPECT_TRUE(got.empty());
  field->Producing(std::make_shared<PlantData>("wheat"), Const::nullHeroID);
  EXPECT_FALSE(field->ExecuteGetWorkBack(got));
  EXPECT_EQ(field->State, BuildingState::Working);
  EXPECT_EQ(Stock(store, "wheat"), 0);
}

struct FoodCase {
  const char* name;
  const char* prefab;
  const char* recipe;
  int food;
};

class CollectAsFood : public ProductionCollect, public ::testing::WithParamInterface<FoodCase> {};

TEST_P(CollectAsFood, StoresTheTruncatedWorth) {
  const FoodCase& c = GetParam();
  auto b = AddProducer(c.prefab, 300000002, Dot(6, 6));
  b->changetToFood = true;
  Start();
  ProduceToTheEnd(*b, c.recipe);
  // Read before the collection, because collecting clears the recipe this count is worked out
  // from.
  int product = b->GetCurrentRapeCount();
  std::vector<SingleReward> got;
  ASSERT_TRUE(b->TryGetWorkBack(got));
  EXPECT_EQ(got, (std::vector<SingleReward>{{"food", c.food, 0}}));
  EXPECT_EQ(Stock(store, "wheat"), 0);
  // The reward list names food, yet the entry in `unlocked` still carries wheat with the count
  // before the conversion.
  EXPECT_EQ(unlocked, (std::vector<std::string>{"[wheat:" + std::to_string(product) + "]@1"}))
      << "the computer tribes hear of the good as produced";
}

// Wheat is worth 1.5 food.
INSTANTIATE_TEST_SUITE_P(Cases, CollectAsFood,
                         ::testing::Values(FoodCase{"TenWheatAreFifteenFood", "fieldA", "wheat", 15},
                                           FoodCase{"FourWheatAreSixFood", "fieldB", "oats", 6}),
                         [](const ::testing::TestParamInfo<FoodCase>& i) { return std::string(i.param.name); });

TEST_F(ProductionCollect, FoodIsAddedToTheStockOfTheNearestWarehouse) {
  field->changetToFood = true;
  Start();
  // Taken before the production starts, since starting it already removes the 4 food.
  const int before = Stock(store, "food");
  ProduceToTheEnd(*field, "wheat");
  std::vector<SingleReward> got;
  ASSERT_TRUE(field->TryGetWorkBack(got));
  EXPECT_EQ(Stock(store, "food"), before - 4 + 15) << "the recipe ate 4, the harvest brought 15";
}

// The recipe eats 2 of the 99 food, so 97 + 4 chicken = 101 and the first try is refused. The
// pasture's event is recorded all the same, and again on the second try, which makes 2. A field
// differs: its "fieldworkback" event comes from finishing the work, not from collecting.
TEST_F(ProductionCollect, APastureCountsEveryTriedCollection) {
  auto pasture = AddProducer<PastureData>("pasture1", 400000001, Dot(6, 6));
  store->Goods()[0]->Count = 99;
  Start();
  ProduceToTheEnd<AnimalData>(*pasture, "chicken");
  std::vector<SingleReward> got;
  EXPECT_FALSE(pasture->TryGetWorkBack(got)) << "4 chicken do not fit beside 97 food";
  EXPECT_TRUE(Has(playerEvents, "pastureworkback/1/chicken"));
  EXPECT_FALSE(Has(playerEvents, "fieldworkback/1/0"));
  store->Goods()[0]->Count = 0;
  ASSERT_TRUE(pasture->TryGetWorkBack(got));
  EXPECT_EQ(Stock(store, "chicken"), 4);
  EXPECT_EQ(std::count(playerEvents.begin(), playerEvents.end(), "pastureworkback/1/chicken"), 2);
}

// The owner is changed before the production, so that neither the start, the finish nor the
// collection is recorded for the player. The goods still reach the totem's warehouse as usual.
TEST_F(ProductionCollect, AnotherTribesBuildingsCountNothing) {
  totem->_partyId = "Party1";
  Start();
  ProduceToTheEnd<ProductionData>(*field, "wheat");
  std::vector<SingleReward> got;
  ASSERT_TRUE(field->ExecuteGetWorkBack(got));
  EXPECT_EQ(Stock(store, "wheat"), 10);
  EXPECT_TRUE(playerEvents.empty());
  EXPECT_TRUE(buildLines.empty());
}

TEST_F(ProductionCollect, AnIronHouseStoresMaterials) {
  auto iron = AddProducer<IronHouseData>("iron1", 500000001, Dot(6, 6));
  Start();
  // The template argument sets the class of the recipe object, which has to suit the building:
  // MaterialData here, AnimalData for a pasture, BookGoodsData for a book house.
  ProduceToTheEnd<MaterialData>(*iron, "mat");
  std::vector<SingleReward> got;
  ASSERT_TRUE(iron->TryGetWorkBack(got));
  EXPECT_EQ(Stock(store, "mat"), 6);
  EXPECT_EQ(Stock(store, "wood"), 48);
}

class BookHouseCollect : public ProductionCollect {
 protected:
  std::shared_ptr<BookHouseData> books;
  void SetUp() override {
    ProductionCollect::SetUp();
    books = AddProducer<BookHouseData>("books1", 1860000001, Dot(6, 6));
  }
  // Runs one full production and collection of 2 books. The ASSERT inside ends just this helper on
  // failure, and the calling test goes on.
  void WriteBooks() {
    ProduceToTheEnd<BookGoodsData>(*books, "book1");
    std::vector<SingleReward> got;
    ASSERT_TRUE(books->TryGetWorkBack(got));
    EXPECT_EQ(got, (std::vector<SingleReward>{{"book1", 2, 0}}));
  }
};

// Two runs of 2 books must merge into a single entry of 4. The try is recorded as for other goods,
// but "getworkback" is not, as nothing enters a warehouse.
TEST_F(BookHouseCollect, AddsToTheTribesBookStack) {
  Start();
  WriteBooks();
  WriteBooks();
  auto& list = Party("Player")->Books();
  ASSERT_EQ(list.Count(), 1) << "one stack per book";
  EXPECT_EQ(list[0]->Count, 4);
  EXPECT_EQ(Stock(store, "book1"), 0) << "books never go into a warehouse";
  EXPECT_FALSE(Has(playerEvents, "getworkback/1/book1"));
  EXPECT_TRUE(Has(playerEvents, "trygetworkback/1/book1"));
}

// The receiving list follows the totem's owner at the time of collecting, not the player.
TEST_F(BookHouseCollect, OfAComputerTribeFillsThatTribesList) {
  totem->_partyId = "Party1";
  Start();
  WriteBooks();
  EXPECT_EQ(Party("Party1")->Books().Count(), 1);
  EXPECT_EQ(Party("Player")->Books().Count(), 0);
}

// Books end up in the tribe's list, yet the room check runs first and counts them as materials:
// the food side has plenty of room and the 2 books are still refused. The product then keeps
// waiting.
TEST_F(BookHouseCollect, StillNeedsWarehouseRoomForTheBooks) {
  store->Goods()[1]->Count = 99;  // wood fills the material room but one piece
  Start();
  ProduceToTheEnd<BookGoodsData>(*books, "book1");
  std::vector<SingleReward> got;
  EXPECT_FALSE(books->TryGetWorkBack(got));
  EXPECT_EQ(Party("Player")->Books().Count(), 0);
  EXPECT_EQ(books->State, BuildingState::FilishSth);
}

// The building's class selects the catalogue and the recipe class. A plain ProductionBuildingData
// gets an empty list although it carries the same id "fieldA". The expected ids are compared in
// order, so reordering the recipes fails this test too.
TEST_F(ProductionCollect, EachKindListsItsOwnCatalogue) {
  auto pasture = AddProducer<PastureData>("pasture1", 400000001, Dot(6, 6));
  auto recipes = ProductionCatalogue::Of(*field);
  std::vector<std::string> ids;
  for (const auto& r : recipes) {
    EXPECT_TRUE(std::dynamic_pointer_cast<PlantData>(r)) << r->GoodsId;
    ids.push_back(r->GoodsId);
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"wheat", "oats", "rye", "quick"}));
  auto chicken = ProductionCatalogue::Find(*pasture, "chicken");
  ASSERT_TRUE(chicken);
  EXPECT_TRUE(std::dynamic_pointer_cast<AnimalData>(chicken));
  EXPECT_FALSE(ProductionCatalogue::Find(*pasture, "wheat"));
  EXPECT_TRUE(ProductionCatalogue::Of(ProductionBuildingData("fieldA", 1)).empty());
}

// Lookups without a row log an error and fall back to 0 or an empty text instead of throwing.
// Level 3 has no row for fieldA, so the multiplier is 0 and the wheat estimate becomes 5 x 0 = 0.
TEST_F(ProductionCollect, MissingRowsAreLoggedAndYieldNothing) {
  ProductionData none("nothing");
  EXPECT_EQ(none.NeedLv(), 0);
  EXPECT_EQ(none.ResultCount(), 0);
  EXPECT_EQ(none.Name(), "");
  EXPECT_TRUE(AnyErrorContains("配置未能找到 ProductionConfig:nothing"));
  EXPECT_TRUE(AnyErrorContains("goods配置文件出错nothing"));
  field->Lv = 3;
  EXPECT_FLOAT_EQ(field->AddRes(), 0.0f);
  EXPECT_EQ(field->GetEstimatedCount(PlantData("wheat")), 0);
  EXPECT_TRUE(AnyErrorContains("配置未能找到 ProductionBuildingConfig:fieldA"));
}

TEST_F(ProductionCollect, AWaitingProductKeepsItsClassAndBonusThroughASave) {
  AddHero("h1", "p20");
  Start();
  ProduceToTheEnd(*field, "wheat", "h1");
  // The copy is made through the base type MapItemData, so the casts below succeed just when the
  // concrete classes of both the building and its recipe are restored.
  auto copy = Util::CloneObject(std::static_pointer_cast<MapItemData>(field));
  auto back = std::dynamic_pointer_cast<FieldData>(copy);
  ASSERT_TRUE(back);
  ASSERT_TRUE(std::dynamic_pointer_cast<PlantData>(back->currentProduction));
  EXPECT_EQ(std::string(back->currentProduction->GoodsId), "wheat");
  EXPECT_FLOAT_EQ(back->HeroAdditionPercent, 1.1f);
  EXPECT_EQ(back->State, BuildingState::FilishSth);
  EXPECT_EQ(back->FinishTime, 999);
  // 5 wheat x 2 x 1.1 = 11, so the restored copy still has the bonus that was fixed at the finish.
  EXPECT_EQ(back->GetCurrentRapeCount(), 11);
}

}  // namespace
