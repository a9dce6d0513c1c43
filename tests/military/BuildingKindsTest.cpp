// Every building kind the build menu offers is made as its own record class from its rows,
// placed through the menu and the placement overlay, built over rounds and accepted with a
// tap through the common building state machine; a state holding one of each saves and loads
// back to the same records and the same bytes.
#include "economy/building/BuildingPanelWorld.h"

#include <functional>

#include "core/rules/Const.h"
#include "core/services/Util.h"
#include "economy/EconomyKinds.h"
#include "economy/EconomySetup.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/market/MarketData.h"
#include "engine/World.h"
#include "engine/serial/Nrbf.h"
#include "military/MilitarySetup.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/walls/AttackerBuildingData.h"
#include "military/walls/WallData.h"

namespace buildmenutest {
namespace {

// The shipped templates' ids, so that the views are the game's own; the rows are this test's.
const char* kKindItems =
    "20\tMarket\tmarket\t集市\t收税\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "21\tMilitaryBase\tsoilderhouse1\t兵营\t一营\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "22\tMilitaryBase\tsoilderhouse2\t大兵营\t三营\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "23\tDefenceBuilding\tpalisade\t拒马\t拦路\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "24\tWall\tsandwall\t土墙\t挡路\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "25\tAttackerBuilding\tbartizan\t瞭望塔\t望远\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "26\tAssetMono\ttree1\t小树林\t木头\t0\t0\t0\t0\t0\t0\t0\t0\n";

// One building kind with everything the tests expect of it. The check is run on records from three
// sources: fresh from the factory, placed through the menu, and loaded from a save, so it may rely
// only on values that hold in all three.
struct KindCase {
  const char* prefab;
  // Two cases share MilitaryBase, so the kind alone does not identify a case; the prefab does.
  BuildingType kind;
  int time;  // rounds to build
  Dot tile;
  // The class and the values read from the kind's own table.
  std::function<void(const std::shared_ptr<MapBuildingData>&)> check;
};

// The order of the cases is part of the contract. Table ids are counted from it, and the placement
// test takes index 1 as the small barracks and index 6 as the tree, so a new case belongs at the
// end.
const std::vector<KindCase>& Cases() {
  static const std::vector<KindCase> cases = {
      {"market", BuildingType::Market, 3, Dot(13, 13),
       [](const std::shared_ptr<MapBuildingData>& r) {
         auto m = std::dynamic_pointer_cast<MarketData>(r);
         // A fatal assertion ends just this check, not the test that called it, but it does keep
         // the null pointer from being used below.
         ASSERT_TRUE(m);
         EXPECT_EQ(m->MaxAccumulatedCoin(), 60);
         EXPECT_FALSE(m->IsOn);
         EXPECT_FALSE(m->ContainAccumulatedCoin());
       }},
      {"soilderhouse1", BuildingType::MilitaryBase, 2, Dot(15, 13),
       [](const std::shared_ptr<MapBuildingData>& r) {
         auto b = std::dynamic_pointer_cast<SoilderHouseData>(r);
         ASSERT_TRUE(b);
         // The two barracks share a class and differ by their rows: one slot here, three for the
         // big one.
         EXPECT_EQ(b->MaxDotCount(), 1);
       }},
      {"soilderhouse2", BuildingType::MilitaryBase, 4, Dot(17, 13),
       [](const std::shared_ptr<MapBuildingData>& r) {
         auto b = std::dynamic_pointer_cast<SoilderHouseData>(r);
         ASSERT_TRUE(b);
         EXPECT_EQ(b->MaxDotCount(), 3);
       }},
      {"palisade", BuildingType::DefenceBuilding, 1, Dot(13, 16),
       [](const std::shared_ptr<MapBuildingData>& r) {
         // This cast would also succeed for a class derived from DefenceBuildingData, so the two
         // more specific classes are ruled out separately.
         ASSERT_TRUE(std::dynamic_pointer_cast<DefenceBuildingData>(r));
         EXPECT_FALSE(std::dynamic_pointer_cast<WallData>(r));
         EXPECT_FALSE(std::dynamic_pointer_cast<AttackerBuildingData>(r));
       }},
      {"sandwall", BuildingType::Wall, 1, Dot(15, 16),
       [](const std::shared_ptr<MapBuildingData>& r) { ASSERT_TRUE(std::dynamic_pointer_cast<WallData>(r)); }},
      {"bartizan", BuildingType::AttackerBuilding, 2, Dot(17, 16),
       [](const std::shared_ptr<MapBuildingData>& r) {
         auto t = std::dynamic_pointer_cast<AttackerBuildingData>(r);
         ASSERT_TRUE(t);
         // Three different numbers, 120, 4 and 1, so that a mix-up of the columns in the attacker
         // row shows.
         EXPECT_EQ(t->AttackValue(), 120);
         EXPECT_EQ(t->Range(), 4);
         EXPECT_EQ(t->FilterRange(), 1);
       }},
      {"tree1", BuildingType::AssetMono, 1, Dot(13, 18),
       [](const std::shared_ptr<MapBuildingData>& r) {
         auto a = std::dynamic_pointer_cast<AssetMonoData>(r);
         ASSERT_TRUE(a);
         EXPECT_EQ(a->MaxAsset(), (std::vector<SingleReward>{{"wood", 30, 0}}));
         EXPECT_EQ(a->GraspNeed(), (std::vector<SingleReward>{{"people", 2, 0}, {"active", 1, 0}}));
         EXPECT_TRUE(a->IsRecycle());
         // A new tree is full from the start, while its accumulation stays empty because its row
         // gives 0 per round.
         EXPECT_TRUE(a->ContainAsset());
         EXPECT_FALSE(a->ContainAccumulation());
       }},
  };
  return cases;
}

// Fixture that extends the build menu's world with the seven kinds: it registers their classes and
// components and writes a set of tables in which each kind has its rows.
class BuildingKinds : public BuildMenuTest {
 protected:
  void SetUp() override {
    BuildMenuTest::SetUp();
    economy::RegisterHouseAndProductionKinds();
    military::RegisterBuildingKinds();
    economy::RegisterEconomyComponents();
    military::RegisterMilitaryComponents();
    // The menu's own kinds plus the seven, all at totem level 1, costing one wood each.
    Write("Configs/MapItemConfig.txt", std::string(kMapItemConfig) + kKindItems);
    // The base tables are extended, not replaced, so the kinds the menu world already uses keep
    // their rows.
    std::string shop = kBuildingShopConfig;
    std::string info = BuildingInfoTable();
    std::string health = HealthTable();
    int id = 100;
    for (const KindCase& k : Cases()) {
      shop += std::to_string(id) + "\t" + k.prefab + "\n";
      info += std::to_string(id) + "\t3\t" + k.prefab + "\t1\t1\t" + std::to_string(k.time) + "\t1\t2\twood*1\t1\t0\t5\t10\n";
      // Health is 200 plus the row's id, so each kind has its own value: 300 for the market, 301
      // for the small barracks, up to 306 for the tree. A record that took another kind's row
      // would be noticed.
      health += std::to_string(id) + "\t" + k.prefab + "\t1\t" + std::to_string(200 + id) + "\n";
      ++id;
    }
    Write("Configs/BuildingShopConfig.txt", shop);
    Write("Configs/BuildingInfoConfig.txt", info);
    Write("Configs/HealthConfig.txt", health);
    Write("Configs/MarketConfig.txt",
          "id\tprefab\tlv\tout\tmax\nId\tPrefabId\tLv\tCoinOut\tMaxAccumulatedCoin\n1\tmarket\t1\t12\t60\n");
    Write("Configs/SoilderHouseConfig.txt",
          "id\tprefab\tlv\tmax\tu2\tu3\tonly\tbuff\tdots\n"
          "Id\tPrefabId\tLv\tMaxSoilder\tUnlock2\tUnlock3\tOnlyType\tBuffId\tMaxDotCount\n"
          "1\tsoilderhouse1\t1\t30\tfalse\tfalse\tNull\t0\t1\n"
          "2\tsoilderhouse2\t1\t90\ttrue\ttrue\tNull\t0\t3\n");
    Write("Configs/AttackerConfig.txt",
          "id\tprefab\trange\tfilter\tatk\tdef\tcrash\n"
          "Id\tPrefabId\tAttackRange\tFilterRange\tAttackValue\tDefenceValue\tCrashValue\n"
          "1\tbartizan\t4\t1\t120\t150\t0\n");
    Write("Configs/AssetMonoConfig.txt",
          "id\tprefab\tmax\tneed\tper\treborn\tcomfort\n"
          "Id\tPrefabId\tMaxAsset\tGraspNeed\tAccumulatePerRound\tIsReborn\tComfortableValue\n"
          "1\ttree1\twood*30\tpeople*2$active*1\t0\ttrue\t1\n");
    // The reader is reset last, after every file is written, so that the next lookup reads the new
    // tables and not ones already held.
    KivaConfigReader::ConfigReader::Reset();
  }

  // Repeats the numbering of SetUp to find a kind's expected health: the sandwall is the fifth
  // case, so its id is 104 and its health 304. Both loops must start at 100 and follow the same
  // order. An unknown prefab gives 0.
  static int HealthRow(const KindCase& k) {
    int id = 100;
    for (const KindCase& c : Cases()) {
      if (std::string(c.prefab) == k.prefab) return 200 + id;
      ++id;
    }
    return 0;
  }

  // Places the kind through the menu and the overlay on its tile; the placed record.
  std::shared_ptr<MapBuildingData> PlaceThroughTheMenu(const KindCase& k) {
    // The tile is never passed to the menu or the overlay; it is chosen by where the camera looks,
    // so the camera must move before the press.
    CameraOnTile(k.tile);
    PressBuild(k.prefab);
    Step(40);  // the menu's closing animation
    Click("okBtn");
    Step(1);
    GameManager::ItemPtr placed;
    // The result is null both when the tile is empty and when what stands there is not a building,
    // so callers assert on it.
    if (!GameManager::TryGetItemData(k.tile, placed)) return nullptr;
    return std::dynamic_pointer_cast<MapBuildingData>(placed);
  }
};

TEST_F(BuildingKinds, EachKindIsMadeAsItsOwnRecordFromItsRows) {
  for (const KindCase& k : Cases()) {
    SCOPED_TRACE(k.prefab);
    // The factory is given a plain base record with prefab and id, and returns the kind's own
    // class with level, state, build time and health filled in.
    auto made = DataConstructor::NewBuildingRecord(MapBuildingData(k.prefab, 77));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->PrefabId, k.prefab);
    EXPECT_EQ(made->Mid, 77);
    EXPECT_EQ(made->Lv, 1);
    EXPECT_EQ(made->State, BuildingState::Idle);
    EXPECT_EQ(made->BuildingTime(), k.time);
    EXPECT_EQ(made->CurrentHp(), HealthRow(k));
    k.check(made);
  }
  // The message is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BuildingKinds, ABarracksMakesItsThreeSlotsOnFirstRead) {
  auto made = DataConstructor::GetInitBuildingData<SoilderHouseData>(MapBuildingData("soilderhouse2", 700000005));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->dot1, nullptr) << "a new barracks has no slots yet";
  // GetDot does not create slots: before the first Dots call it gives null, and the numbers 0 and
  // 4 lie outside the slots 1 to 3 as well.
  EXPECT_EQ(made->GetDot(0), nullptr);
  EXPECT_EQ(made->GetDot(4), nullptr);
  int index = 1;
  // Dots is what creates the slots. They come numbered from 1, tied to the barracks by its id, and
  // at level 1 although not yet built.
  for (SoilderHouseDotData* slot : made->Dots()) {
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Index, index++);
    EXPECT_EQ(slot->SoilderHouseMid, 700000005);
    EXPECT_EQ(slot->Type, HeroType::Null);
    EXPECT_EQ(slot->Lv, 1);
    EXPECT_FALSE(slot->IsBuilt);
    EXPECT_EQ(slot->HeroOnlyId, "");
  }
  EXPECT_EQ(made->GetDot(2), made->dot2.get()) << "read again, the same slot";
}

TEST_F(BuildingKinds, EachKindIsPlacedBuiltOverRoundsAndAcceptedAndTheStateLoadsBack) {
  // Level 1 is enough, because every kind's row is written for a totem of that level.
  totem->Lv = 1;
  StartOnTotem();
  std::vector<std::shared_ptr<MapBuildingData>> placed;
  for (const KindCase& k : Cases()) {
    SCOPED_TRACE(k.prefab);
    // Stock and activity are read anew for each kind, since every placement before it has already
    // taken its share.
    const int wood = store->GetGoodsCount("wood");
    const int active = GameManager::pdata->Parties[0]->ActiveValue;
    auto record = PlaceThroughTheMenu(k);
    ASSERT_TRUE(record) << "nothing stands on the kind's tile";
    EXPECT_EQ(record->PrefabId, k.prefab);
    EXPECT_GE(record->Mid, Const::GetMidTitle(k.kind)) << "a map id of the kind's range";
    EXPECT_EQ(record->State, BuildingState::Building);
    // FinishTime and TargetTime start out equal, at the build time of the kind's row.
    EXPECT_EQ(record->FinishTime, k.time);
    EXPECT_EQ(record->TargetTime, k.time);
    EXPECT_EQ(record->PeopleLock().Count(), 1) << "its builder is hired from the house";
    EXPECT_EQ(store->GetGoodsCount("wood"), wood - 1);
    EXPECT_EQ(GameManager::pdata->Parties[0]->ActiveValue, active - 2);
    k.check(record);
    placed.push_back(record);
  }
  // One builder for each of the seven sites, all still at work because no round has passed.
  EXPECT_EQ(people->workPeople, 7);
  // Of everything placed, the sandwall alone counts as a wall tile; the palisade does not.
  ASSERT_EQ(GameManager::Walls().Count(), 1);
  EXPECT_EQ(GameManager::Walls()[0], Dot(15, 16)) << "the new wall's tile is a wall tile";

  // Rounds: each kind finishes when its own build time has run out.
  for (int round = 1; round <= 4; ++round) {
    GameManager::PassOneRound(0);
    for (std::size_t i = 0; i < placed.size(); ++i) {
      SCOPED_TRACE(std::string(Cases()[i].prefab) + " after round " + std::to_string(round));
      // The market with a time of 3 is still building after rounds 1 and 2, is finished after
      // round 3, and must stay finished in round 4, since acceptance needs a tap.
      EXPECT_EQ(placed[i]->State,
                round < Cases()[i].time ? BuildingState::Building : BuildingState::FilishBuilding);
    }
  }
  EXPECT_EQ(people->workPeople, 0) << "the builders are back";

  // The owner's tap accepts each finished building.
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const KindCase& k = Cases()[i];
    SCOPED_TRACE(k.prefab);
    CameraOnTile(k.tile);
    // Cleared for each building, because both barracks send the same kind event and the second
    // would otherwise pass on the event of the first.
    playerEvents.clear();
    Tap(k.tile);
    Step(2);
    EXPECT_EQ(placed[i]->State, BuildingState::Idle);
    // Acceptance puts the countdown to 9999 and leaves the level at 1.
    EXPECT_EQ(placed[i]->FinishTime, 9999);
    EXPECT_EQ(placed[i]->Lv, 1);
    const std::string kindEvent = "build/1/" + BuildingTypeName(k.kind);
    EXPECT_NE(std::find(playerEvents.begin(), playerEvents.end(), kindEvent), playerEvents.end()) << kindEvent;
    EXPECT_NE(std::find(playerEvents.begin(), playerEvents.end(), "buildfinish/1/" + std::string(k.prefab)),
              playerEvents.end());
  }

  // Barracks slots read once, so that the file holds them; the tree's stock copied once.
  std::dynamic_pointer_cast<SoilderHouseData>(placed[1])->Dots();
  std::dynamic_pointer_cast<AssetMonoData>(placed[6])->AssetNow();
  // Hit points are made from their row on first read, as the loaded copies' are read below;
  // the big barracks finishes in the last round, before any round reads its health.
  for (const auto& record : placed) record->CurrentHp();

  std::string why;
  ASSERT_TRUE(Util::Save("kinds", GameManager::pdata, &why)) << why;
  std::shared_ptr<PlayerData> loaded;
  ASSERT_TRUE(Util::Load("kinds", loaded, &why)) << why;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const KindCase& k = Cases()[i];
    SCOPED_TRACE(k.prefab);
    std::shared_ptr<MapBuildingData> back;
    // Records are matched by their map id, the one value that ties a loaded copy to its original.
    for (const auto& item : loaded->MapItemDatas)
      if (item && item->Mid == placed[i]->Mid) back = std::dynamic_pointer_cast<MapBuildingData>(item);
    ASSERT_TRUE(back);
    // Comparing the exact dynamic types is stricter than a cast, which would also accept a derived
    // class.
    EXPECT_EQ(typeid(*back), typeid(*placed[i])) << "loaded as its own class";
    EXPECT_EQ(back->PrefabId, k.prefab);
    EXPECT_EQ(back->TilePosition, k.tile);
    EXPECT_EQ(back->State, BuildingState::Idle);
    EXPECT_EQ(back->CurrentHp(), HealthRow(k));
    k.check(back);
  }
  // The search result can be dereferenced without a test for the end, since the loop above has
  // already asserted that every placed id is in the loaded list.
  auto barracks = std::dynamic_pointer_cast<SoilderHouseData>(
      *std::find_if(loaded->MapItemDatas.begin(), loaded->MapItemDatas.end(),
                    [&](const auto& item) { return item && item->Mid == placed[1]->Mid; }));
  // The third slot is in the file because Dots was called before saving; slots that were never
  // read would be null here.
  ASSERT_TRUE(barracks->dot3);
  EXPECT_EQ(barracks->dot3->Index, 3);
  EXPECT_EQ(barracks->dot3->SoilderHouseMid, placed[1]->Mid);
  auto tree = std::dynamic_pointer_cast<AssetMonoData>(
      *std::find_if(loaded->MapItemDatas.begin(), loaded->MapItemDatas.end(),
                    [&](const auto& item) { return item && item->Mid == placed[6]->Mid; }));
  // The field is read directly, so the test sees what the file held and not what a call to
  // AssetNow might fill in.
  EXPECT_EQ(tree->_assetNow.Items(), (std::vector<SingleReward>{{"wood", 30, 0}}));

  // Written again, the loaded state gives the same bytes.
  std::vector<std::uint8_t> first, second;
  // The original is written only now, after the same values have been read on both sides, so
  // values made on first read exist in both.
  ASSERT_TRUE(engine::serial::Write(GameManager::pdata, first));
  ASSERT_TRUE(engine::serial::Write(loaded, second));
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace buildmenutest
