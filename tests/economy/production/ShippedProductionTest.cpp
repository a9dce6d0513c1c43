// The shipped scenarios and tables as houses and production buildings meet them in a new game:
// every level of every kind has its rows, every recipe can be looked up, and the player's camp
// runs a whole production and a house upgrade.
#include <gtest/gtest.h>

#include "core/goods/GameTribeAssetManager.h"
#include "core/goods/WareHouseData.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/GoodsConfig.h"
#include "core/rules/HouseConfig.h"
#include "core/rules/ProductionBuildingConfig.h"
#include "core/rules/ProductionConfig.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/state/StateHooks.h"
#include "economy/EconomyKinds.h"
#include "economy/RecordClasses.h"
#include "economy/house/HouseData.h"
#include "economy/house/HouseHooks.h"
#include "economy/production/ProductionBuildingData.h"
#include "economy/production/ProductionCatalogue.h"
#include "economy/production/ProductionHooks.h"
#include "economy/totem/TotemHooks.h"
#include "engine/DevLog.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "support/StateWorld.h"
#include "military/transport/TransporterData.h"
#include "military/troop/SoilderItemData.h"
#include "military/walls/WallData.h"
#include "tribes/SavedClasses.h"

namespace {

// Each test starts one of the three shipped scenarios and works on the live records that result.
// SetUp registers the saved classes and record kinds, clears the static configuration, game state
// and hooks, and then starts the scenario, so GameManager::pdata is what the tests read. All and
// Players pick the buildings out of its map items by type. The first test only looks rows up,
// while the other two drive a building through its states by passing rounds. TearDown clears the
// static state again, because it would otherwise reach the next test.
class ShippedProduction : public ::testing::TestWithParam<const char*> {
 protected:
  std::vector<std::string> errors;

  void SetUp() override {
    tribes::RegisterSavedClasses();
    economy::RegisterRecordKinds();
    economy::RegisterHouseAndProductionKinds();
    RecordKinds::UseUnitClasses<SoilderItemData, TransporterData>();
    RecordKinds::UseWallClass<WallData>();
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    KivaConfigReader::ConfigReader::Reset();
    GameManager::Reset();
    StateHooks::Reset();
    HouseHooks::Reset();
    ProductionHooks::Reset();
    TotemHooks::Reset();
    // The callbacks are set after TotemHooks::Reset, so that the reset cannot drop them. They do
    // nothing, which lets the rounds run without a pop-up or a minimap.
    TotemHooks::showPop = [](const PopData&) {};
    TotemHooks::refreshMinimap = [] {};
    TotemHooks::partyDead = [](const std::string&) {};
    std::string why;
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a scenario that
    // did not start; TearDown still runs.
    ASSERT_TRUE(stateworld::StartShippedDrama(GetParam(), errors, why)) << why;
    // Seeding comes after the start, so the draws of the test body begin at the same point however
    // many the start has used.
    engine::Random::Seed(5);
  }

  void TearDown() override {
    // The sink is detached before the resets, so nothing they log can reach it.
    engine::DevLog::SetSink(nullptr);
    GameManager::Reset();
    StateHooks::Reset();
    TotemHooks::Reset();
    KivaConfigReader::ConfigReader::Reset();
  }

  // The cast gives null for items of other classes and succeeds for classes derived from T, so
  // asking for a base class also returns its subclasses. The order is that of the map items, and
  // the list is a snapshot of the moment of the call.
  template <class T>
  static std::vector<std::shared_ptr<T>> All() {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& item : GameManager::pdata->MapItemDatas) {
      if (auto t = std::dynamic_pointer_cast<T>(item)) out.push_back(t);
    }
    return out;
  }
  // A building counts only if it also has a totem id of 0 or more, because the production test
  // uses that id to stock goods and to find warehouses.
  template <class T>
  static std::vector<std::shared_ptr<T>> Players() {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& t : All<T>()) {
      if (t->IsPlayerItem() && t->BelongTotemMid() >= 0) out.push_back(t);
    }
    return out;
  }
};

TEST_P(ShippedProduction, EveryLevelOfEveryHouseAndProducerHasItsRows) {
  auto houses = All<HouseData>();
  auto producers = All<ProductionBuildingData>();
  // Without these two checks a scenario with no buildings would pass, as the loops below would
  // have nothing to look at.
  ASSERT_FALSE(houses.empty());
  ASSERT_FALSE(producers.empty());
  for (const auto& h : houses) {
    // Levels start at 1 and include the highest one: with MaxLv 3 the rows for 1, 2 and 3 are
    // looked up.
    for (int lv = 1; lv <= h->MaxLv(); ++lv) {
      auto row = KivaConfigReader::HouseConfig::Find(h->PrefabId, lv);
      // This has to be fatal, since the next line dereferences the row.
      ASSERT_TRUE(row) << h->PrefabId << " level " << lv;
      EXPECT_GT(row->MaxPopulation, 0) << h->PrefabId << " level " << lv;
    }
  }
  for (const auto& p : producers) {
    ASSERT_FALSE(ProductionCatalogue::Of(*p).empty()) << p->PrefabId << " is made as a production kind";
    for (int lv = 1; lv <= p->MaxLv(); ++lv) {
      auto row = KivaConfigReader::ProductionBuildingConfig::Find(p->PrefabId, lv);
      ASSERT_TRUE(row) << p->PrefabId << " level " << lv;
      EXPECT_GT(row->ResourceAddition, 0.0f) << p->PrefabId << " level " << lv;
    }
    for (const auto& recipe : ProductionCatalogue::Of(*p)) {
      // The trace names the building and the recipe for the checks below, most of which carry no
      // message of their own.
      SCOPED_TRACE(p->PrefabId + " " + std::string(recipe->GoodsId));
      ASSERT_TRUE(recipe->ConfigProduction());
      EXPECT_TRUE(recipe->Goods());
      EXPECT_TRUE(KivaConfigReader::GoodsConfig::Find(recipe->ResultID())) << "the product has a goods row";
      EXPECT_GT(recipe->NeedTime(), 0);
      EXPECT_GT(recipe->ResultCount(), 0);
    }
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_P(ShippedProduction, ThePlayersFieldGrowsAndIsCollected) {
  // The houses are filled first so that a recipe asking for people can find them; the stocking
  // below leaves population out.
  for (const auto& h : All<HouseData>()) h->FastMoveIn();
  auto fields = Players<ProductionBuildingData>();
  ASSERT_FALSE(fields.empty());
  auto field = fields.front();
  ASSERT_EQ(field->State, BuildingState::Idle);
  std::shared_ptr<ProductionData> recipe;
  // The first unlocked recipe in catalogue order is taken. If all are locked the pointer stays
  // null and the check after the loop reports it.
  for (const auto& r : ProductionCatalogue::Of(*field)) {
    if (!field->IsLocked(*r)) {
      recipe = r;
      break;
    }
  }
  ASSERT_TRUE(recipe) << field->PrefabId << " has a recipe at level " << field->Lv;
  // The warehouses start empty until the first start's stocking; the recipe's goods stand in.
  for (const SingleReward& need : recipe->Needs()) {
    // Time, population and activity are listed among the needs but are not goods, so they are not
    // put into the totem's stock.
    if (need.id != Const::TimeRewardString && need.id != Const::PopulationRewardString &&
        need.id != Const::ActiveRewardString) {
      GameTribeAssetManager::SetGoodIn(field->BelongTotemMid(), need);
    }
  }
  std::vector<SingleReward> more;
  ASSERT_TRUE(field->CanProduce(*recipe, more)) << SingleReward::GetString(more);
  const int totem = field->BelongTotemMid();
  const std::string product = recipe->ResultID();
  field->Producing(recipe, Const::nullHeroID);
  int rounds = 0;
  // The cap keeps a production that does not finish from looping forever; the state check after
  // the loop then fails. A recipe needing more than 10 rounds outside a fresh drama would fail
  // there too.
  while (field->State == BuildingState::Working && rounds < 10) {
    GameManager::PassOneRound(1);
    ++rounds;
  }
  ASSERT_EQ(field->State, BuildingState::FilishSth);
  // In a fresh drama the production ends after one round whatever the recipe says; elsewhere a
  // NeedTime of 3 means exactly 3 rounds.
  EXPECT_EQ(rounds, GameManager::IsFreshDrama() ? 1 : recipe->NeedTime());
  const int expected = field->GetEstimatedCount(*recipe);
  EXPECT_GT(expected, 0);
  EXPECT_EQ(field->GetCurrentRapeCount(), expected) << "no hero, no bonus";
  // The stock is read after the rounds, so goods that moved while they passed do not distort the
  // difference checked below.
  int before = GameManager::GetTotemGoodsCount(totem, product);
  std::vector<SingleReward> got;
  // Room is made in the totem's warehouses if the scenario starts them full.
  if (!field->TryGetWorkBack(got)) {
    // Clearing removes the product along with the rest, so the starting count becomes 0 and the
    // final count must equal the expected amount alone.
    for (const auto& w : GameManager::GetTotemWarehouses(totem)) w->Goods().Clear();
    before = 0;
    ASSERT_TRUE(field->TryGetWorkBack(got));
  }
  // The same list goes through both attempts, so this also shows that a refused first one leaves
  // no extra entry in it.
  EXPECT_EQ(got, (std::vector<SingleReward>{{product, expected, 0}}));
  EXPECT_EQ(GameManager::GetTotemGoodsCount(totem, product), before + expected);
  EXPECT_EQ(field->State, BuildingState::Idle);
}

TEST_P(ShippedProduction, AnUpgradedHouseHoldsMore) {
  auto houses = Players<HouseData>();
  ASSERT_FALSE(houses.empty());
  auto house = houses.front();
  ASSERT_TRUE(house->CanUping());
  const int before = house->MaxPopulation();
  // The house's own upgrade time is used, and the loop gives it at most 10 rounds.
  house->StartUping(house->UpTime());
  for (int i = 0; i < 10 && house->State == BuildingState::Uping; ++i) GameManager::PassOneRound(1);
  ASSERT_EQ(house->State, BuildingState::FilishUping);
  // The rounds only bring the house to FilishUping. This separate call completes the upgrade, so
  // the capacity is compared after it.
  house->ExecuteFilishUping();
  EXPECT_GT(house->MaxPopulation(), before);
  // Moving in after the upgrade shows that the new limit is the one being filled, not the old one.
  house->FastMoveIn();
  EXPECT_EQ(house->currentPopulation, house->MaxPopulation());
}

// Three tests with three scenario names make nine runs, each with its own SetUp.
INSTANTIATE_TEST_SUITE_P(Scenarios, ShippedProduction, ::testing::Values("drama001", "drama002", "freshmandrama"));

}  // namespace
