#pragma once
// The hub of the running game: the state record, its lookup caches over the map items, map-id
// allocation, registration and removal of items, the state's part of the weekly round, the
// focused totem, the input gates and the hand-over slots between dialogs.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/grid/Dot.h"
#include "core/grid/MapArea.h"
#include "core/state/MapBuildingData.h"
#include "core/state/DenseMap.h"
#include "core/state/FlatMap.h"
#include "core/state/MapItemData.h"
#include "core/state/OrderedMap.h"
#include "core/state/RecordCast.h"
#include "core/state/TileMap.h"
#include "core/state/Weather.h"
#include "engine/serial/Saved.h"
#include "engine/Hook.h"

class PlayerData;
class DramaData;
class HeroData;
class PartyData;
class RelationshipData;
class WareHouseData;
enum class BuildingType : int;
// Record classes of the layers above; the typed lookups below name them as template defaults,
// so they are instantiated only where those classes are complete.
class TotemData;
class HouseData;
class MarketData;
class SoilderHouseData;
class SoilderItemData;

class GameManager {
 public:
  using ItemPtr = std::shared_ptr<MapItemData>;
  using TotemPtr = std::shared_ptr<MapBuildingData>;

  static std::shared_ptr<PlayerData> pdata;

  // ---- Caches over pdata's map items, rebuilt by Init. Records flagged as garbage are in none.
  // Every totem by map id, in the order of the state's item list.
  static OrderedMap<int, TotemPtr> TotemCache;
  // Per totem: the standing records whose tile lies in its area.
  static std::unordered_map<int, std::vector<ItemPtr>> TotemItems;
  // Every record by map id; the first record of the item list with an id holds it.
  static DenseMap<int, ItemPtr> AllItemDataByMidCache;
  // Standing records (buildings, side tiles, totems, trees, stones) by tile.
  static TileMap<ItemPtr> AllStaticItemDataByDotCache;
  // Troops and wagons by tile, in insertion order; an entry may hold null after its unit left.
  static OrderedMap<Dot, ItemPtr, DotHash, DotEqual> AllMovementDataByDotCache;
  // Standing records per streaming area: built by the map scene's start, appended to by SetBuilding.
  static std::unordered_map<MapArea, std::vector<ItemPtr>, MapAreaHash> MapTileAreasData;
  static engine::serial::List<Dot> _walls;

  // ---- Input gates: camera pan and zoom, and taps on map items. Every dialog's Init closes
  // both and its Close opens both, without counting.
  static bool alllowCameraMove;
  static bool _alllowBuildingClick;
  static bool AlllowBuildingClick() { return _alllowBuildingClick; }
  static void AlllowBuildingClick(bool allow) { _alllowBuildingClick = allow; }

  // The focused totem's map id, -1 outside every area. Setting it refreshes the HUD's
  // location panel when the HUD exists.
  static int _currentCameraFocusTotemMid;
  static int CurrentCameraFocusTotemMid() { return _currentCameraFocusTotemMid; }
  static void CurrentCameraFocusTotemMid(int mid);

  // Hand-over slots between dialogs. Every dialog's Close clears bridgeCallback.
  static engine::Hook<void()> bridgeCallback;
  static std::shared_ptr<HeroData> bridgeHeroData;
  static std::shared_ptr<PartyData> bridgeEnemyData;

  // ---- A new game.
  // The state of a new game from the scenario "Dramas/" + dramaId, sharing nothing with it;
  // the caller installs it. None, with the reason in `error`, when the scenario is missing or unreadable.
  static std::shared_ptr<PlayerData> LoadDramaData(const std::string& dramaId, int saveDotIndex, std::string* error = nullptr);
  // The scenario record, or none when the resource is missing (or unreadable, with the reason in `error`).
  static std::shared_ptr<DramaData> GetDrama(const std::string& dramaId, std::string* error = nullptr);

  // ---- Set-up and the round.
  // Rebuilds the caches and the wall tiles from pdata; refills the player's action points
  // outside the tutorial. Each start of the map scene.
  static void Init();
  // The state's share of the weekly round: every item's weekly step, last first, then the
  // garbage leaves the item list. `day` is not used.
  static void PassOneRound(int day);

  // ---- Ids and registration.
  // A new map id of that kind: the kind's base + its counter, skipping every id that a record
  // of the state still carries.
  static int GetMid(BuildingType kind);
  // Registers a new record. False (logged), and nothing registered, when a live record
  // already has its id.
  static bool SetBuilding(const ItemPtr& data, bool isMovement);
  // Removes a building and its side tiles from every cache; they leave the item list at the
  // end of the round's item pass.
  static void CrashBuilding(int mid);
  static void CrashMovement(int mid);
  // A record of the item list was flagged as garbage (MapItemData::SetGarbage): the round's
  // end drops it, and its id stays taken until then.
  static void NoteGarbage(int mid);
  static void SetMovementDotData(Dot d, const ItemPtr& md);
  static void RemoveMovementDotData(Dot d);

  // ---- Lookups. None of them changes the state.
  static bool TryGetItemData(int mid, ItemPtr& data);
  // The item on a tile: a standing record (a side tile gives its building), else a moving unit.
  static bool TryGetItemData(Dot pos, ItemPtr& data);
  static ItemPtr GetItemData(int mid);
  template <class T>
  static std::shared_ptr<T> GetItemData(int mid) {
    return std::dynamic_pointer_cast<T>(GetItemData(mid));
  }

  // Totems. -1 and -2 give a fresh placeholder totem ("nullTotem", map id -1, "野区");
  // an id that is no known totem throws std::out_of_range.
  static TotemPtr GetTotemRecord(int mid);
  // The known totem with that id, or none.
  static TotemPtr FindTotemRecord(int mid);
  // The first totem (in cache order) whose area holds the tile; none outside every area.
  static TotemPtr GetBelongTotemRecord(Dot pos);
  static std::vector<TotemPtr> GetAllTotemRecords();
  template <class Totem = TotemData>
  static std::shared_ptr<Totem> GetTotem(int mid) {
    return std::static_pointer_cast<Totem>(GetTotemRecord(mid));
  }
  template <class Totem = TotemData>
  static std::shared_ptr<Totem> GetBelongTotem(Dot pos) {
    return std::static_pointer_cast<Totem>(GetBelongTotemRecord(pos));
  }
  template <class Totem = TotemData>
  static std::vector<std::shared_ptr<Totem>> GetAllTotems() {
    std::vector<std::shared_ptr<Totem>> out;
    TotemCache.ForEach([&](int, const TotemPtr& t) { out.push_back(std::static_pointer_cast<Totem>(t)); });
    return out;
  }
  template <class Totem = TotemData>
  static std::vector<std::shared_ptr<Totem>> GetPartyAllTotems(const std::string& partyId) {
    std::vector<std::shared_ptr<Totem>> out;
    TotemCache.ForEach([&](int, const TotemPtr& t) {
      if (t->PartyId() == partyId) out.push_back(std::static_pointer_cast<Totem>(t));
    });
    return out;
  }
  template <class Totem = TotemData>
  static std::shared_ptr<Totem> CurrentTotem() {
    return GetTotem<Totem>(CurrentCameraFocusTotemMid());
  }

  // The totem's own live list (not a copy); an id that is no known totem throws std::out_of_range.
  static std::vector<ItemPtr>& GetAllItemInTotem(int totemMid);
  // The totem's records of class T, side tiles included.
  template <class T>
  static std::vector<std::shared_ptr<T>> GetAllSpItemInTotem(int totemMid) {
    std::vector<std::shared_ptr<T>> out;
    const auto& items = GetAllItemInTotem(totemMid);
    for (std::size_t i = 0; i < items.size(); ++i) {
      PrefetchRecordAhead(items, i);
      if (auto t = RecordAs<T>(items[i])) out.push_back(std::move(t));
    }
    return out;
  }
  // The totem's records of class T that are no side tiles and not garbage; null for -1.
  template <class T>
  static engine::serial::List<std::shared_ptr<T>> GetTotemBuildingData(int totemMid) {
    if (totemMid == -1) return nullptr;
    auto out = engine::serial::List<std::shared_ptr<T>>::New();
    const auto& items = GetAllItemInTotem(totemMid);
    for (std::size_t i = 0; i < items.size(); ++i) {
      PrefetchRecordAhead(items, i);
      const auto& item = items[i];
      if (item->IsSide || item->IsGarbage) continue;
      if (auto t = RecordAs<T>(item)) out.Add(std::move(t));
    }
    return out;
  }
  template <class House = HouseData>
  static engine::serial::List<std::shared_ptr<House>> GetTotemHouses(int totemMid) {
    return GetTotemBuildingData<House>(totemMid);
  }
  template <class Market = MarketData>
  static engine::serial::List<std::shared_ptr<Market>> GetTotemMarkets(int totemMid) {
    return GetTotemBuildingData<Market>(totemMid);
  }
  template <class Barracks = SoilderHouseData>
  static engine::serial::List<std::shared_ptr<Barracks>> GetTotemSoilderHouses(int totemMid) {
    return GetTotemBuildingData<Barracks>(totemMid);
  }
  // Null for -1 and (logged) for an id without an item list.
  static engine::serial::List<std::shared_ptr<WareHouseData>> GetTotemWarehouses(int totemMid);
  // Every warehouse of the tribe, in the item list's order.
  static std::vector<std::shared_ptr<WareHouseData>> GetAllWarehouses(const std::string& partyId);
  // The player's live troops, in the moving-unit cache's order.
  template <class Troop = SoilderItemData>
  static std::vector<std::shared_ptr<Troop>> GetAllSoilder() {
    std::vector<std::shared_ptr<Troop>> out;
    std::string me = PlayerPartyId();
    AllMovementDataByDotCache.ForEach([&](const Dot&, const ItemPtr& item) {
      if (!item || item->IsGarbage) return;
      auto troop = std::dynamic_pointer_cast<Troop>(item);
      if (troop && troop->PartyId() == me) out.push_back(std::move(troop));
    });
    return out;
  }

  // The state's road tiles, created empty on first use.
  static engine::serial::List<Dot>& Roads();
  // The tiles of every live wall, filled by CaculateWall on first use.
  static engine::serial::List<Dot>& Walls();
  static void CaculateWall();

  // The player's tribe id; a missing one is stored as "".
  static std::string PlayerPartyId();
  // The game was started from the tutorial scenario.
  static bool IsFreshDrama();
  // The season of the current month; winter pictures of buildings, roads and scenery follow it.
  static Weather CurrentWeather();

  // ---- Relations, people, heroes, stock counts and game end (defined beside the tribes and
  // people code: core/relations/RelationLookup.cpp, core/state/GameManagerPeople.cpp).
  // The relation of the pair in either order; made at friendship 80 on first use.
  static std::shared_ptr<RelationshipData> GetRelationship(const std::string& partyAId, const std::string& partyBId);
  // How much of one cost item a totem can pay: "active" the player's action points (whoever
  // owns the totem), "people" the free people of its houses, "time" 100, else its warehouses' stock.
  static int GetTotemGoodsCount(int totemMid, const std::string& goodsId);
  // The level-1 building value of every record of the totem's area, side tiles included.
  static int GetTotemBuildingValue(int totemMid);
  static bool EnoughFreePeople(int totemMid, int num, int& more);
  // The same over houses already looked up (PeopleHouses::Of).
  static bool EnoughFreePeople(const std::vector<std::shared_ptr<MapBuildingData>>& houses, int num, int& more);
  // Puts people of the totem's houses to work, one lock per house visited (count 0 included).
  static std::vector<PeopleLockData> HirePeople(int totemMid, const std::shared_ptr<MapItemData>& order, int peopleCount,
                                                int buildingArea);
  // Takes free people out of the totem's houses for good.
  static void GetPeople(int totemMid, int peopleCount);
  static void GetPeople(const std::vector<std::shared_ptr<MapBuildingData>>& houses, int peopleCount);
  // The hero with that OnlyId; a fresh null hero (never stored) when there is none.
  static std::shared_ptr<HeroData> GetHero(const std::string& onlyId);
  // Experience from an exp book, counting "uphero" for every level gained.
  static void AddExpToHero(const std::string& onlyId, int num);
  static bool IsExistHero(const std::string& heroId);
  static bool ContainFreeHero(const std::string& partyId);
  // The player gains a copy of the hero, at level 1.
  static void GetNewHero(const std::shared_ptr<HeroData>& h);
  // One tribe has united the map ("" when none is left).
  static void GameEnd(const std::string& winPartyId);

  // Drops the game state, the caches, the gates' and slots' values (scene teardown and tests).
  static void Reset();
};
