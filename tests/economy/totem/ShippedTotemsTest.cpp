// The shipped scenarios and tables as the totems meet them in a new game: every totem has its
// level rows, the player's totems draw their offers, and an enemy camp captured keeps only its
// trees, stones and totems.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/rules/ConfigReader.h"
#include "core/rules/TotemConfig.h"
#include "core/state/GameManager.h"
#include "core/state/PeopleHouses.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/state/StateHooks.h"
#include "economy/RecordClasses.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/house/HouseData.h"
#include "economy/market/MarketData.h"
#include "economy/totem/TotemData.h"
#include "economy/totem/TotemHooks.h"
#include "engine/DevLog.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "support/StateWorld.h"
#include "military/transport/TransporterData.h"
#include "military/troop/SoilderItemData.h"
#include "military/walls/WallData.h"
#include "tests/economy/totem/TotemWorld.h"
#include "tribes/SavedClasses.h"

namespace totemtest {
namespace {

class ShippedTotems : public ::testing::TestWithParam<const char*> {
 protected:
  std::vector<std::string> errors;
  std::vector<std::string> deadParties;

  void SetUp() override {
    // The classes are registered before the load so that records can be made as their concrete
    // types; the capture test tells them apart by casting.
    tribes::RegisterSavedClasses();
    economy::RegisterRecordKinds();
    PeopleHouses::UseHouseClass<HouseData>();
    RecordKinds::UseUnitClasses<SoilderItemData, TransporterData>();
    RecordKinds::UseWallClass<WallData>();
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    KivaConfigReader::ConfigReader::Reset();
    GameManager::Reset();
    StateHooks::Reset();
    TotemHooks::Reset();
    TotemHooks::showPop = [](const PopData&) {};
    TotemHooks::refreshMinimap = [] {};
    TotemHooks::partyDead = [this](const std::string& id) { deadParties.push_back(id); };
    std::string why;
    ASSERT_TRUE(stateworld::StartShippedDrama(GetParam(), errors, why)) << why;
    // A fixed seed makes the random draws repeat from run to run.
    engine::Random::Seed(11);
  }

  void TearDown() override {
    engine::DevLog::SetSink(nullptr);
    GameManager::Reset();
    StateHooks::Reset();
    TotemHooks::Reset();
    KivaConfigReader::ConfigReader::Reset();
  }
};

TEST_P(ShippedTotems, EveryTotemHasItsLevelRowsUpToItsHighestLevel) {
  auto totems = GameManager::GetAllTotems();
  ASSERT_FALSE(totems.empty());
  for (const auto& t : totems) {
    SCOPED_TRACE(t->PrefabId + " " + std::to_string(t->Mid));
    // A highest level of 1 would leave the totem nothing to rise to, and the loop below would
    // check a single row.
    ASSERT_GT(t->MaxLv(), 1);
    for (int lv = 1; lv <= t->MaxLv(); ++lv) {
      auto row = KivaConfigReader::TotemConfig::Find(t->PrefabId, lv);
      ASSERT_TRUE(row) << "level " << lv;
      EXPECT_GT(row->NeedExp, 0) << "level " << lv;
      // The gain less its random part is the smallest a sacrifice can bring; if the two were equal
      // it could be nothing.
      EXPECT_GT(row->ExpPerSacrifice - row->ExpRandom, 0) << "level " << lv << ": every sacrifice gains aura";
      EXPECT_FALSE(row->Sacrifice.empty()) << "level " << lv;
    }
  }
  // The message after the check is only evaluated when it fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_P(ShippedTotems, ThePlayersTotemsDrawTheirOffers) {
  bool tutorial = GameManager::IsFreshDrama();
  for (const auto& t : GameManager::GetPartyAllTotems("Player")) {
    SCOPED_TRACE(t->TotemName);
    t->LoadNewGoods();
    std::vector<int> rows;
    for (const auto& o : t->ShopGoods()) rows.push_back(o->LibId);
    if (tutorial) {
      // This has to stop the test on a short list, because the next lines read the first two rows.
      ASSERT_TRUE(rows.size() == 2 || rows.size() == 4) << rows.size();
      EXPECT_EQ(rows[0], 19991);
      EXPECT_EQ(rows[1], 19992);
      continue;
    }
    // Offers follow the number of markets within limits: none or one market still gives 2 offers,
    // 5 give 5, and more than 100 give 100.
    int markets = static_cast<int>(GameManager::GetAllSpItemInTotem<MarketData>(t->Mid).size());
    EXPECT_EQ(static_cast<int>(rows.size()), std::clamp(markets, 2, 100));
    // A set drops repeats, so equal sizes mean no row was drawn twice.
    EXPECT_EQ(std::set<int>(rows.begin(), rows.end()).size(), rows.size());
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_P(ShippedTotems, ACapturedCampKeepsOnlyItsTreesStonesAndTotems) {
  for (const auto& t : GameManager::GetAllTotems()) {
    // Captures change owners as the loop goes on, so the owner is read afresh for each totem.
    if (t->PartyId() == "Player") continue;
    SCOPED_TRACE(t->TotemName);
    std::string old = t->PartyId();
    Raider raider("Player", 1500000001);
    t->Dead(&raider);
    EXPECT_EQ(t->PartyId(), "Player");
    for (const auto& item : GameManager::GetAllItemInTotem(t->Mid)) {
      std::shared_ptr<MapItemData> main = item;
      if (item->IsSide) {
        // A side tile is judged by its main building, which must still be found under MainMid.
        ASSERT_TRUE(GameManager::TryGetItemData(item->MainMid, main)) << "a side tile outlived its building";
      }
      // Trees and stones share the one class AssetMonoData, so a single cast covers both.
      bool kept = std::dynamic_pointer_cast<AssetMonoData>(main) || RecordKinds::IsTotem(*main);
      EXPECT_TRUE(kept) << main->PrefabId << " " << main->Mid;
    }
  }
  // Every other tribe has lost all its totems to the player.
  std::set<std::string> dead(deadParties.begin(), deadParties.end());
  EXPECT_EQ(dead.size(), deadParties.size()) << "a tribe dies once";
  EXPECT_EQ(dead.count("Wild"), 0u);
  // This also requires each scenario to hold at least one tribe besides the player and the wild
  // party.
  EXPECT_FALSE(dead.empty());
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ShippedTotems, ::testing::Values("freshmandrama", "drama001", "drama002"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace totemtest
