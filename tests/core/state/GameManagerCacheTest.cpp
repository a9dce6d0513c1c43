// The caches of the game state: what Init indexes, the lookups, registration and removal.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "core/grid/MapArea.h"
#include "tests/core/state/StateFixture.h"

using namespace statetest;

namespace {

class Caches : public StateTest {};

// The clashes are kept apart: one record shares only the first house's tile, another only its id.
// Losing one index does not cost a record its place in the other, so the record at (3, 3) has a
// tile entry although its id belongs to the first house.
TEST_F(Caches, InitIndexesByIdTileAndTotemAreaFirstRecordWinning) {
  auto totem = AddTotem(1, "Player", Dot(5, 5), 0, 5, 0, 5);
  auto house = AddBuilding<HouseData>("house1", 100000001, Dot(2, 2));
  auto sameTile = AddBuilding<HouseData>("house1", 100000002, Dot(2, 2));
  auto sameId = AddBuilding<HouseData>("house1", 100000001, Dot(3, 3));
  auto troop = AddTroop(1500000001, "Player", Dot(2, 2));
  auto outside = AddBuilding<HouseData>("house1", 100000003, Dot(9, 9));
  GameManager::Init();

  EXPECT_EQ(ById(100000001), house);
  EXPECT_EQ(ById(100000002), sameTile);
  EXPECT_EQ(OnTile(Dot(2, 2)), house) << "standing records win over units on the same tile";
  EXPECT_EQ(GameManager::AllStaticItemDataByDotCache.count(Dot(3, 3)), 1u);
  EXPECT_EQ(*GameManager::AllMovementDataByDotCache.Find(Dot(2, 2)), troop);
  EXPECT_EQ(GameManager::GetAllTotemRecords().size(), 1u);
  // The totem stands in the static cache too and is listed in its own area.
  EXPECT_EQ(OnTile(Dot(5, 5)), totem);
  EXPECT_TRUE(Lists(1, totem));
  EXPECT_TRUE(Lists(1, house));
  EXPECT_FALSE(Lists(1, sameTile)) << "a record without a tile entry is in no area list";
  EXPECT_FALSE(Lists(1, outside));
  EXPECT_EQ(GameManager::GetBelongTotemRecord(Dot(0, 0)), totem);
  // The area bounds include both ends: the totem's own tile (5, 5) belongs to it, while (6, 0) is
  // one step outside.
  EXPECT_EQ(GameManager::GetBelongTotemRecord(Dot(6, 0)), nullptr);
  (void)sameId;
}

// The areas 0 to 4 and 3 to 8 share the tiles with both coordinates 3 or 4. A record there is
// listed under both totems but has a single owner, the totem that comes first in the record list,
// and its party follows from that.
TEST_F(Caches, OverlappingAreasListARecordUnderBothAndTheFirstTotemOwnsIt) {
  auto a = AddTotem(1, "Player", Dot(0, 0), 0, 4, 0, 4);
  auto b = AddTotem(2, "Party1", Dot(8, 8), 3, 8, 3, 8);
  auto shared = AddBuilding<HouseData>("house1", 100000001, Dot(4, 4));
  GameManager::Init();
  EXPECT_TRUE(Lists(1, shared));
  EXPECT_TRUE(Lists(2, shared));
  EXPECT_EQ(GameManager::GetBelongTotemRecord(Dot(4, 4)), a);
  EXPECT_EQ(shared->PartyId(), "Player");
  EXPECT_EQ(GameManager::GetPartyAllTotems<TotemData>("Party1").size(), 1u);
  EXPECT_EQ(GameManager::GetPartyAllTotems<TotemData>("Party1")[0], b);
}

TEST_F(Caches, SideTileResolvesToItsBuildingAndCrashRemovesTheWholeFootprint) {
  AddTotem(1, "Player", Dot(9, 9), 0, 9, 0, 9);
  auto house = AddBuilding<HouseData>("house1", 100000001, Dot(4, 4));
  auto side1 = AddSide(1700000001, 100000001, Dot(4, 3));
  auto side2 = AddSide(1700000002, 100000001, Dot(3, 4));
  GameManager::Init();
  // A side tile has a record with its own id, but the tile lookup answers with the main building
  // it names, so callers get the same building from any tile of the footprint.
  EXPECT_EQ(OnTile(Dot(4, 3)), house);
  EXPECT_EQ(OnTile(Dot(3, 4)), house);
  EXPECT_EQ(side1->MainData(), house);

  // Crashing through the main id takes its side records along. Flags, tile entries, area lists and
  // ids change at once, while the records stay in the saved list until the round ends: 4 before
  // it, only the totem after.
  GameManager::CrashBuilding(100000001);
  for (const auto& r : {GameManager::ItemPtr(house), GameManager::ItemPtr(side1), GameManager::ItemPtr(side2)}) {
    EXPECT_TRUE(r->IsGarbage);
    EXPECT_FALSE(Lists(1, r));
    EXPECT_EQ(GameManager::AllStaticItemDataByDotCache.count(r->TilePosition), 0u);
  }
  for (Dot d : {Dot(4, 4), Dot(4, 3), Dot(3, 4)}) EXPECT_TRUE(d.CanGo());
  EXPECT_EQ(ById(100000001), nullptr);
  EXPECT_EQ(GameManager::GetItemData(1700000001), nullptr);
  EXPECT_EQ(Items().Count(), 4) << "records leave the list only at the round's end";
  GameManager::PassOneRound(1);
  EXPECT_EQ(Items().Count(), 1);
}

TEST_F(Caches, RemovedMovementEntryFreesTheTileAndTheTroopListSkipsIt) {
  auto mine = AddTroop(1500000001, "Player", Dot(1, 1));
  auto theirs = AddTroop(1500000002, "Party1", Dot(2, 1));
  auto second = AddTroop(1500000003, "Player", Dot(3, 1));
  GameManager::Init();
  EXPECT_EQ(GameManager::GetAllSoilder().size(), 2u);
  // The tile is freed by emptying its entry and not by erasing it, so code that walks this cache
  // has to skip empty entries, as the troop list below does.
  GameManager::RemoveMovementDotData(Dot(1, 1));
  EXPECT_TRUE(Dot(1, 1).CanGo());
  EXPECT_TRUE(GameManager::AllMovementDataByDotCache.Contains(Dot(1, 1))) << "the key stays";
  auto troops = GameManager::GetAllSoilder();
  ASSERT_EQ(troops.size(), 1u);
  EXPECT_EQ(troops[0], second);
  // A unit stepping on: the cache follows it; the old tile is free.
  GameManager::SetMovementDotData(Dot(5, 5), second);
  GameManager::RemoveMovementDotData(Dot(3, 1));
  EXPECT_EQ(OnTile(Dot(5, 5)), second);
  EXPECT_TRUE(Dot(3, 1).CanGo());
  GameManager::CrashMovement(1500000002);
  EXPECT_TRUE(theirs->IsGarbage);
  EXPECT_TRUE(Dot(2, 1).CanGo());
  EXPECT_EQ(ById(1500000002), nullptr);
  GameManager::CrashMovement(42);  // nobody: nothing changes
  // Freeing this troop's tile at the start did not flag it: leaving the movement cache is not the
  // same as being destroyed.
  EXPECT_FALSE(mine->IsGarbage);
}

// Init skips the wall already flagged as garbage, so the list starts with one. After that
// SetBuilding and CrashBuilding keep it current without another Init.
TEST_F(Caches, WallTilesFollowWallsBeingBuiltAndDestroyed) {
  AddTotem(1, "Player", Dot(9, 9), 0, 9, 0, 9);
  AddBuilding<WallData>("wall1", 1600000001, Dot(1, 1));
  auto gone = AddBuilding<WallData>("wall1", 1600000002, Dot(1, 2));
  gone->IsGarbage = true;
  GameManager::Init();
  ASSERT_EQ(GameManager::Walls().Count(), 1);
  EXPECT_EQ(GameManager::Walls()[0], Dot(1, 1));
  auto wall = std::make_shared<WallData>("wall1", 1600000003);
  wall->TilePosition = Dot(2, 2);
  ASSERT_TRUE(GameManager::SetBuilding(wall, false));
  EXPECT_EQ(GameManager::Walls().Count(), 2);
  GameManager::CrashBuilding(1600000001);
  ASSERT_EQ(GameManager::Walls().Count(), 1);
  EXPECT_EQ(GameManager::Walls()[0], Dot(2, 2));
}

// The ids -1 and -2 both give a placeholder whose own Mid is -1, so the id asked for cannot be
// read back from it. Each call makes a new record, so placeholders must be compared by Mid and not
// by pointer.
TEST_F(Caches, PlaceholderTotemsAreFreshRecordsNamedWild) {
  GameManager::Init();
  auto a = GameManager::GetTotem(-2);
  auto b = GameManager::GetTotem(-2);
  auto c = GameManager::GetTotem(-1);
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->Mid, -1);
  EXPECT_EQ(c->Mid, -1);
  EXPECT_EQ(a->PrefabId, "nullTotem");
  EXPECT_EQ(std::string(a->TotemName), "野区");
  // Any other id without a totem is treated as an error and throws, unlike the two placeholder
  // ids.
  EXPECT_THROW(GameManager::GetTotem(77), std::out_of_range);
  EXPECT_EQ(GameManager::CurrentTotem()->Mid, -1) << "no focus gives the placeholder";
}

TEST_F(Caches, TypedLookupsSkipSideTilesAndGarbage) {
  AddTotem(1, "Player", Dot(9, 9), 0, 9, 0, 9);
  auto house = AddBuilding<HouseData>("house1", 100000001, Dot(1, 1));
  auto flagged = AddBuilding<HouseData>("house1", 100000002, Dot(2, 1));
  auto wh = AddBuilding<WareHouseData>("warehouse1", 200000001, Dot(3, 1));
  auto far = AddBuilding<WareHouseData>("warehouse1", 200000002, Dot(30, 30));
  AddSide(1700000001, 100000001, Dot(1, 0));
  GameManager::Init();
  // Set by hand after Init, so the record still stands in the totem's list and the typed lookup
  // has to filter it out itself.
  flagged->IsGarbage = true;  // flagged without leaving the totem's list

  auto houses = GameManager::GetTotemHouses(1);
  ASSERT_FALSE(houses.IsNull());
  ASSERT_EQ(houses.Count(), 1);
  EXPECT_EQ(houses[0], house);
  // For a placeholder totem the result is a null list and not an empty one, so callers must test
  // IsNull() before counting.
  EXPECT_TRUE(GameManager::GetTotemHouses(-1).IsNull());
  // The five are the totem itself, two houses, the warehouse and the side tile. The far warehouse
  // lies outside the area.
  EXPECT_EQ(GameManager::GetAllSpItemInTotem<MapBuildingData>(1).size(), 5u) << "side tiles and garbage included";
  EXPECT_TRUE(GameManager::GetTotemWarehouses(-1).IsNull());
  EXPECT_TRUE(GameManager::GetTotemWarehouses(5).IsNull());
  ASSERT_EQ(GameManager::GetTotemWarehouses(1).Count(), 1);
  EXPECT_EQ(GameManager::GetTotemWarehouses(1)[0], wh);
  // Owner of the far warehouse is "Wild": outside every area.
  EXPECT_EQ(GameManager::GetAllWarehouses("Player").size(), 1u);
  ASSERT_EQ(GameManager::GetAllWarehouses("Wild").size(), 1u);
  EXPECT_EQ(GameManager::GetAllWarehouses("Wild")[0], far);
  // The lookups differ on an unknown totem: the warehouse lookup above returns a null list, this
  // one throws.
  EXPECT_THROW(GameManager::GetAllItemInTotem(5), std::out_of_range);
}

TEST_F(Caches, SetBuildingRegistersEverywhereButATotemWaitsForTheNextInit) {
  AddTotem(1, "Player", Dot(9, 9), 0, 9, 0, 9);
  GameManager::Init();
  auto house = std::make_shared<HouseData>("house1", 100000001);
  house->TilePosition = Dot(3, 3);
  ASSERT_TRUE(GameManager::SetBuilding(house, false));
  EXPECT_EQ(OnTile(Dot(3, 3)), house);
  EXPECT_TRUE(Lists(1, house));
  // Buildings are also grouped by map area, under the key that MapArea computes from the tile.
  auto& area = GameManager::MapTileAreasData[MapArea::GetAreaByDot(Dot(3, 3))];
  ASSERT_EQ(area.size(), 1u);
  EXPECT_EQ(area[0], house);

  auto twin = std::make_shared<HouseData>("house1", 100000001);
  twin->TilePosition = Dot(4, 4);
  // The refusal leaves nothing behind: the record list still holds just the totem and the first
  // house, and the tile of the twin stays free.
  EXPECT_FALSE(GameManager::SetBuilding(twin, false)) << "a live record holds the id";
  EXPECT_EQ(Items().Count(), 2);
  EXPECT_TRUE(Dot(4, 4).CanGo());

  auto totem = std::make_shared<TotemData>("totem1", 5);
  totem->TilePosition = Dot(20, 20);
  totem->_affectArea = engine::serial::List<Dot>{Dot(20, 20), Dot(21, 20)};
  // A new totem gets its tile entry at once, but its area is not yet used to find owners, so (21,
  // 20) belongs to nobody until Init runs again.
  ASSERT_TRUE(GameManager::SetBuilding(totem, false));
  EXPECT_EQ(OnTile(Dot(20, 20)), totem);
  EXPECT_EQ(GameManager::GetAllTotemRecords().size(), 1u) << "indexed as a totem from the next map start on";
  EXPECT_EQ(GameManager::GetBelongTotemRecord(Dot(21, 20)), nullptr);
  GameManager::Init();
  EXPECT_EQ(GameManager::GetAllTotemRecords().size(), 2u);
  EXPECT_EQ(GameManager::GetBelongTotemRecord(Dot(21, 20)), totem);

  auto troop = std::make_shared<SoilderItemData>("infantry", 1500000001);
  troop->TilePosition = Dot(3, 3);
  // The flag sends the record to the movement cache, so a troop can share a tile with a house. The
  // tile lookup still answers with the house.
  ASSERT_TRUE(GameManager::SetBuilding(troop, true));
  EXPECT_EQ(*GameManager::AllMovementDataByDotCache.Find(Dot(3, 3)), troop);
  EXPECT_EQ(OnTile(Dot(3, 3)), house);
}

TEST_F(Caches, TileLookupsHoldAtTheMapsEdgesAndBeyond) {
  // Standing records on the corners of a map reaching into negative tiles; a troop and later
  // registrations outside the rectangle that Init saw.
  const Dot corners[] = {Dot(-4, -3), Dot(6, -3), Dot(-4, 5), Dot(6, 5)};
  std::vector<std::shared_ptr<HouseData>> houses;
  for (int i = 0; i < 4; ++i) houses.push_back(AddBuilding<HouseData>("house1", 100000001 + i, corners[i]));
  auto troop = AddTroop(1500000001, "Player", Dot(-5, -3));
  GameManager::Init();

  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(corners[i].ToString());
    EXPECT_EQ(OnTile(corners[i]), houses[i]);
    // No neighbour of a corner may have a standing entry, whether it lies inside the rectangle or
    // not. The troop at (-5, -3) is one of these neighbours, and it does not count because it is
    // in the movement cache.
    for (Dot beside : {Dot(corners[i].X - 1, corners[i].Y), Dot(corners[i].X + 1, corners[i].Y), Dot(corners[i].X, corners[i].Y - 1),
                       Dot(corners[i].X, corners[i].Y + 1)}) {
      bool inside = beside.X >= -4 && beside.X <= 6 && beside.Y >= -3 && beside.Y <= 5;
      EXPECT_EQ(GameManager::AllStaticItemDataByDotCache.count(beside), 0u) << beside.ToString() << (inside ? " inside" : " outside");
    }
  }
  EXPECT_EQ(OnTile(Dot(-5, -3)), troop) << "a unit beside the rectangle";
  EXPECT_EQ(OnTile(Dot(1, 1)), nullptr);

  // One tile just past the edge, one far away and one inside. Each must take a record and give it
  // up again without a new Init.
  const Dot later[] = {Dot(7, 5), Dot(-100, 200), Dot(0, 0)};
  for (int i = 0; i < 3; ++i) {
    auto house = std::make_shared<HouseData>("house1", 100000010 + i);
    house->TilePosition = later[i];
    ASSERT_TRUE(GameManager::SetBuilding(house, false));
    EXPECT_EQ(OnTile(later[i]), house) << later[i].ToString();
    GameManager::CrashBuilding(house->Mid);
    EXPECT_EQ(OnTile(later[i]), nullptr) << later[i].ToString();
  }
  GameManager::CrashBuilding(100000004);
  EXPECT_EQ(OnTile(Dot(6, 5)), nullptr);
  EXPECT_EQ(OnTile(Dot(-4, 5)), houses[2]);
  // No round has passed, so the crashed records are still in the saved list. Init has to skip
  // them, or the corner (6, 5) would be taken again.
  GameManager::Init();
  EXPECT_EQ(OnTile(Dot(-4, -3)), houses[0]) << "a second map start over the same state";
  EXPECT_EQ(OnTile(Dot(6, 5)), nullptr);
}

// The owner is not cached in the building: changing the totem's party shows in the next call for
// every record in its area, without an Init. Outside every area the answer is "Wild", whatever
// party the record has stored.
TEST_F(Caches, OwnerIsReadFromTheTotemAtEveryCall) {
  auto totem = AddTotem(1, "Party1", Dot(9, 9), 0, 9, 0, 9);
  auto inside = AddBuilding<HouseData>("house1", 100000001, Dot(2, 2));
  auto wild = AddBuilding<HouseData>("house1", 100000002, Dot(20, 20));
  wild->_partyId = "Party1";
  GameManager::Init();
  EXPECT_EQ(inside->PartyId(), "Party1");
  totem->_partyId = "Player";  // captured
  EXPECT_EQ(inside->PartyId(), "Player");
  EXPECT_EQ(std::string(inside->_partyId), "Player");
  EXPECT_TRUE(inside->IsPlayerItem());
  EXPECT_EQ(wild->PartyId(), "Wild");
  EXPECT_EQ(std::string(wild->_partyId), "Party1") << "outside every area the stored owner stays";
  // -2 stands for "in no totem's area".
  EXPECT_EQ(wild->BelongTotemMid(), -2);
}

TEST_F(Caches, BelongingTotemIsKeptOnceComputed) {
  auto totem = AddTotem(1, "Player", Dot(9, 9), 0, 9, 0, 9);
  auto house = AddBuilding<HouseData>("house1", 100000001, Dot(12, 12));
  GameManager::Init();
  EXPECT_EQ(house->BelongTotemMid(), -2);
  totem->_affectArea.Add(Dot(12, 12));  // the area grows
  EXPECT_EQ(GameManager::GetBelongTotemRecord(Dot(12, 12)), totem) << "the tile lookup sees the new area";
  // Finding no totem is kept as well, so after an area grows this value and the tile lookup can
  // disagree about the same record.
  EXPECT_EQ(house->BelongTotemMid(), -2) << "the cached value is never recomputed";
}

TEST_F(Caches, RoundStepsEveryRecordOnceLastFirstAndDropsGarbage) {
  AddTotem(1, "Player", Dot(9, 9), 0, 9, 0, 9);
  auto a = AddBuilding<HouseData>("house1", 100000001, Dot(1, 1));
  auto b = AddBuilding<HouseData>("house1", 100000002, Dot(2, 1));
  a->StartIdle(5);
  b->StartIdle(5);
  // Filled so that the check after the round can show that the list is emptied.
  GameManager::pdata->Parties[0]->_interactedPartyId = engine::serial::List<engine::serial::String>{"Party1"};
  GameManager::Init();
  EXPECT_EQ(GameManager::pdata->SearchingLastTime, 0);
  // Flagged before the round: the record still takes its step, from 5 to 4, and only then leaves
  // the list.
  GameManager::CrashBuilding(100000002);

  // A record added during the pass is not stepped until the next round.
  auto late = std::make_shared<HouseData>("house1", 100000003);
  late->TilePosition = Dot(3, 1);
  late->StartIdle(5);
  // A record that registers another one in the middle of its own step, to test that the walk copes
  // with a list that grows under it.
  struct Adder : HouseData {
    std::shared_ptr<HouseData> add;
    Adder(std::shared_ptr<HouseData> a) : HouseData("house1", 100000004), add(std::move(a)) { TilePosition = Dot(4, 1); }
    void PassOneRound() override {
      HouseData::PassOneRound();
      // The exchange empties the member before registering, so the record is added in the first
      // round only.
      if (add) GameManager::SetBuilding(std::exchange(add, nullptr), false);
    }
  };
  auto adder = std::make_shared<Adder>(late);
  adder->StartIdle(5);
  // Put straight into the record list and not registered with the caches; the round walks the
  // list, so it is stepped all the same.
  Items().Add(adder);

  GameManager::PassOneRound(1);
  EXPECT_EQ(a->FinishTime, 4);
  EXPECT_EQ(b->FinishTime, 4) << "garbage is still stepped";
  // The pass runs from the last record to the first, so one appended meanwhile lies behind it and
  // keeps its 5 until the next round.
  EXPECT_EQ(late->FinishTime, 5);
  EXPECT_EQ(Items().Count(), 4);  // totem, a, adder, late; b left
  EXPECT_EQ(GameManager::pdata->SearchingLastTime, 3);
  EXPECT_EQ(GameManager::pdata->Parties[0]->_interactedPartyId.Count(), 0);
  GameManager::PassOneRound(1);
  EXPECT_EQ(late->FinishTime, 4);
}

// Only the player's party, the first one, goes back to 100; the other keeps its 12. With the
// tutorial's drama id set, Init leaves the player's points alone too.
TEST_F(Caches, InitRefillsThePlayersActionPointsOutsideTheTutorial) {
  GameManager::pdata->Parties[0]->ActiveValue = 12;
  GameManager::pdata->Parties[1]->ActiveValue = 12;
  GameManager::Init();
  EXPECT_EQ(GameManager::pdata->Parties[0]->ActiveValue, 100);
  EXPECT_EQ(GameManager::pdata->Parties[1]->ActiveValue, 12);
  GameManager::pdata->CurrentDramaId = "freshmandrama";
  GameManager::pdata->Parties[0]->ActiveValue = 12;
  GameManager::Init();
  EXPECT_EQ(GameManager::pdata->Parties[0]->ActiveValue, 12);
}

TEST_F(Caches, PlayerIdMissingIsStoredEmptyAndFocusRefreshesTheHud) {
  GameManager::pdata->PlayerTribeId = engine::serial::String::Null();
  // This getter changes the state: a null id is replaced by an empty string, so the saved field is
  // no longer null after the first read.
  EXPECT_EQ(GameManager::PlayerPartyId(), "");
  EXPECT_FALSE(GameManager::pdata->PlayerTribeId.IsNull());
  int refreshed = 0;
  StateHooks::refreshLocationPanel = [&] { ++refreshed; };
  // With an argument this sets the focus and refreshes the location panel; without one it only
  // reads, so the refresh count stays at 1.
  GameManager::CurrentCameraFocusTotemMid(3);
  EXPECT_EQ(GameManager::CurrentCameraFocusTotemMid(), 3);
  EXPECT_EQ(refreshed, 1);
  GameManager::Init();
  EXPECT_EQ(GameManager::CurrentCameraFocusTotemMid(), 3) << "Init keeps the focus";
}

}  // namespace

namespace {

// What the caches hold, in a form two map starts can be compared by.
struct CacheSnapshot {
  // A vector, so two snapshots match only if the id cache also yields its entries in the same
  // order.
  std::vector<std::pair<int, GameManager::ItemPtr>> byId;
  std::map<std::pair<int, int>, GameManager::ItemPtr> byTile;
  std::map<int, std::vector<GameManager::ItemPtr>> perTotem;
  std::vector<int> totems;
  // Records compare as pointers, so equal snapshots refer to the same objects and not just to
  // similar ones.
  bool operator==(const CacheSnapshot&) const = default;
};

CacheSnapshot Snapshot() {
  CacheSnapshot s;
  for (const auto& [mid, record] : GameManager::AllItemDataByMidCache) s.byId.emplace_back(mid, record);
  for (const auto& record : GameManager::pdata->MapItemDatas) {
    // The tile cache is read through the records in the list, so the snapshot covers the tiles on
    // which a listed record stands.
    auto it = GameManager::AllStaticItemDataByDotCache.find(record->TilePosition);
    if (it != GameManager::AllStaticItemDataByDotCache.end()) s.byTile[{record->TilePosition.X, record->TilePosition.Y}] = it->second;
  }
  for (const auto& [mid, list] : GameManager::TotemItems) s.perTotem[mid] = list;
  for (const auto& totem : GameManager::GetAllTotemRecords()) s.totems.push_back(totem->Mid);
  return s;
}

}  // namespace

TEST_F(Caches, AMapStartOverTheCachesOfAnEarlierOneIndexesAsOneFromScratch) {
  auto first = AddTotem(1, "Player", Dot(0, 0), 0, 5, 0, 5);
  auto second = AddTotem(2, "Party1", Dot(10, 10), 8, 12, 8, 12);
  std::vector<std::shared_ptr<HouseData>> houses;
  // Fills rows of four from (1, 1), all inside the first totem's area; index 5 gets id 100000006
  // and tile (2, 2).
  for (int i = 0; i < 12; ++i) houses.push_back(AddBuilding<HouseData>("house1", 100000001 + i, Dot(1 + i % 4, 1 + i / 4)));
  GameManager::Init();
  ASSERT_EQ(ById(100000006), houses[5]);
  ASSERT_TRUE(Lists(2, second));

  // Between the two starts: a house leaves, one comes on a fresh tile, one moves, the second
  // totem goes, and a record takes an id that a later one also has.
  auto& items = Items();
  items.Remove(std::static_pointer_cast<MapItemData>(houses[5]));
  AddBuilding<HouseData>("house1", 100000050, Dot(9, 9));
  houses[2]->TilePosition = Dot(5, 5);
  items.Remove(std::static_pointer_cast<MapItemData>(second));
  // Goes to the front with the id that houses[6] already has. As the first record with an id wins,
  // the entry for that id has to change hands although the old holder is still listed.
  items.Insert(0, std::make_shared<HouseData>("house1", 100000007));
  items[0]->TilePosition = Dot(4, 0);
  std::weak_ptr<HouseData> gone = houses[5];
  std::weak_ptr<TotemData> goneTotem = second;
  // Drops the test's own references, so only a cache that kept an old entry could still hold these
  // records alive.
  houses[5].reset();
  second.reset();

  GameManager::Init();
  const CacheSnapshot refilled = Snapshot();
  EXPECT_TRUE(gone.expired()) << "the caches let go of a record no longer in the list";
  EXPECT_TRUE(goneTotem.expired());
  EXPECT_EQ(GameManager::TotemItems.count(2), 0u);

  auto state = GameManager::pdata;
  // Empties the caches while the state is kept aside and put back, so the next Init indexes the
  // very same records from nothing and gives the result to compare with.
  GameManager::Reset();
  GameManager::pdata = state;
  GameManager::Init();
  EXPECT_TRUE(Snapshot() == refilled) << "the same caches as a first map start";
  // Repeated with nothing changed in between, which must give the same entries again without
  // duplicates in the lists.
  GameManager::Init();
  EXPECT_TRUE(Snapshot() == refilled) << "and again over unchanged records";
}

TEST_F(Caches, TheTileLookupSeesAnAreaReplacedOrSharedAfterTheMapStart) {
  auto a = AddTotem(1, "Player", Dot(0, 0), 0, 3, 0, 3);
  auto b = AddTotem(2, "Party1", Dot(10, 10), 10, 12, 10, 12);
  GameManager::Init();
  EXPECT_EQ(GameManager::GetBelongTotemRecord(Dot(20, 20)), nullptr);
  EXPECT_EQ(GameManager::GetBelongTotemRecord(Dot(11, 11)), b);

  // No Init follows any of the changes in this test, so the lookup itself has to notice that a
  // totem's list was replaced.
  b->_affectArea = engine::serial::List<Dot>{Dot(20, 20)};
  EXPECT_EQ(GameManager::GetBelongTotemRecord(Dot(20, 20)), b) << "a new list put in place";
  EXPECT_EQ(GameManager::GetBelongTotemRecord(Dot(11, 11)), nullptr);

  // The first totem gives up its old tiles, so (1, 1) loses its owner, and (20, 20) is now claimed
  // by both.
  a->_affectArea = b->_affectArea;  // one list named by both, the first totem listed owning it
  EXPECT_EQ(GameManager::GetBelongTotemRecord(Dot(20, 20)), a);
  EXPECT_EQ(GameManager::GetBelongTotemRecord(Dot(1, 1)), nullptr);

  // Gives the second totem a list body of its own, so adding (30, 30) does not reach the list the
  // first totem still names.
  b->_affectArea.SetShared(std::make_shared<engine::serial::ListBody<Dot>>());
  b->_affectArea.Add(Dot(30, 30));
  EXPECT_EQ(GameManager::GetBelongTotemRecord(Dot(30, 30)), b);
  // Leaves the first totem without any list, which the lookup must accept. The second one has
  // moved on to its own list, so nobody claims (20, 20) any more.
  a->_affectArea.Reset();
  EXPECT_EQ(GameManager::GetBelongTotemRecord(Dot(20, 20)), nullptr) << "a totem whose area list is gone owns nothing";
}
