#include "core/state/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <span>
#include <stdexcept>
#include <utility>

#include "core/goods/WareHouseData.h"
#include "core/relations/PartyData.h"
#include "core/rules/BuildingType.h"
#include "core/rules/Const.h"
#include "core/services/Util.h"
#include "core/state/DramaData.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/state/StateHooks.h"
#include "engine/DevLog.h"
#include "engine/Resources.h"

std::shared_ptr<PlayerData> GameManager::pdata;
OrderedMap<int, GameManager::TotemPtr> GameManager::TotemCache;
std::unordered_map<int, std::vector<GameManager::ItemPtr>> GameManager::TotemItems;
DenseMap<int, GameManager::ItemPtr> GameManager::AllItemDataByMidCache;
TileMap<GameManager::ItemPtr> GameManager::AllStaticItemDataByDotCache;
OrderedMap<Dot, GameManager::ItemPtr, DotHash, DotEqual> GameManager::AllMovementDataByDotCache;
std::unordered_map<MapArea, std::vector<GameManager::ItemPtr>, MapAreaHash> GameManager::MapTileAreasData;
engine::serial::List<Dot> GameManager::_walls;
bool GameManager::alllowCameraMove = true;
bool GameManager::_alllowBuildingClick = true;
int GameManager::_currentCameraFocusTotemMid = -1;
engine::Hook<void()> GameManager::bridgeCallback{"GameManager.bridgeCallback", engine::HookBase::Kind::HandOver};
std::shared_ptr<HeroData> GameManager::bridgeHeroData;
std::shared_ptr<PartyData> GameManager::bridgeEnemyData;

namespace {

// Ids carried by records of the item list that the id cache does not hold as live: garbage
// (until the round drops it) and the losers of a shared id at Init. A new id skips them too.
std::unordered_map<int, int>& ShadowMids() {
  static std::unordered_map<int, int> mids;
  return mids;
}

void Shadow(int mid) { ++ShadowMids()[mid]; }

void Unshadow(int mid) {
  auto it = ShadowMids().find(mid);
  if (it != ShadowMids().end() && --it->second <= 0) ShadowMids().erase(it);
}

// Records flagged as garbage may be in the item list: the round's end has to look for them.
bool& GarbagePending() {
  static bool pending = false;
  return pending;
}

// Tile -> first totem in cache order whose area holds it. Rebuilt when the totems or any of
// their areas changed since it was built (a list's identity, modification count and size).
class BelongIndex {
 public:
  void Invalidate() {
    valid_ = false;
    stamps_.clear();
    first_.clear();
  }

  GameManager::TotemPtr Find(Dot pos) {
    if (!Current()) Rebuild();
    auto it = first_.find(Dot(pos.X, pos.Y));
    return it == first_.end() ? nullptr : it->second;
  }

 private:
  struct Stamp {
    const void* body;
    std::int32_t version;
    std::size_t size;
    bool operator==(const Stamp&) const = default;
  };

  static Stamp StampOf(const engine::serial::List<Dot>& area) {
    auto* body = area.Body();
    return Stamp{body, body ? body->version : 0, area.size()};
  }

  // While no list of tiles anywhere changed since the last look, no area did either; else
  // every area is looked at again.
  bool Current() {
    if (!valid_ || stamps_.size() != GameManager::TotemCache.size()) return false;
    const std::uint64_t edits = engine::serial::List<Dot>::Edits();
    if (edits == checkedAt_) return true;
    bool same = true;
    std::size_t i = 0;
    GameManager::TotemCache.ForEach([&](int, const GameManager::TotemPtr& totem) {
      if (same && !(StampOf(RecordKinds::TotemArea(*totem)) == stamps_[i])) same = false;
      ++i;
    });
    if (same) checkedAt_ = edits;
    return same;
  }

  void Rebuild() {
    stamps_.clear();
    first_.clear();
    GameManager::TotemCache.ForEach([&](int, const GameManager::TotemPtr& totem) {
      const auto& area = RecordKinds::TotemArea(*totem);
      stamps_.push_back(StampOf(area));
      for (const Dot& d : area) first_.try_emplace(Dot(d.X, d.Y), totem);
    });
    valid_ = true;
    checkedAt_ = engine::serial::List<Dot>::Edits();
  }

  bool valid_ = false;
  std::uint64_t checkedAt_ = 0;  // the count of tile-list edits when the stamps were last found current
  std::vector<Stamp> stamps_;
  FlatMap<Dot, GameManager::TotemPtr, DotHash, DotEqual> first_;
};

BelongIndex& Belong() {
  static BelongIndex index;
  return index;
}

// The caches a map start builds from nothing.
void ClearRebuiltCaches() {
  GameManager::TotemCache.Clear();
  GameManager::AllMovementDataByDotCache.Clear();
  ShadowMids().clear();
  GarbagePending() = false;
  Belong().Invalidate();
}

void ClearCaches() {
  ClearRebuiltCaches();
  GameManager::TotemItems.clear();
  GameManager::AllItemDataByMidCache.clear();
  GameManager::AllStaticItemDataByDotCache.clear();
}

// Removes a cache entry only while it still holds this very record: another record that took
// the tile or the id since keeps its entry.
template <class Map, class Key>
void EraseIfHolds(Map& map, const Key& key, const GameManager::ItemPtr& record) {
  auto it = map.find(key);
  if (it != map.end() && it->second == record) map.erase(it);
}

}  // namespace

void GameManager::CurrentCameraFocusTotemMid(int mid) {
  _currentCameraFocusTotemMid = mid;
  StateHooks::refreshLocationPanel();
}

// ---- A new game

std::shared_ptr<DramaData> GameManager::GetDrama(const std::string& dramaId, std::string* error) {
  std::string path = "Dramas/" + dramaId;
  std::string readWhy;
  auto bytes = engine::Resources::LoadBytes(path, &readWhy);
  if (!bytes) {
    if (error) *error = "scenario " + readWhy;
    return nullptr;
  }
  std::shared_ptr<DramaData> drama;
  engine::serial::Error err;
  bool read = false;
  // A scenario that describes more than memory holds is unreadable like any damaged one.
  try {
    read = engine::serial::Read(std::span<const std::uint8_t>(*bytes), path, drama, &err);
  } catch (const std::bad_alloc&) {
    err.file = path;
    err.message = "not enough memory to decode it";
  } catch (const std::length_error&) {
    err.file = path;
    err.message = "it describes more than memory can hold";
  }
  if (!read || !drama) {
    std::string why = "scenario " + path + " unreadable: " + err.What();
    engine::DevLog::Error(why);
    if (error) *error = why;
    return nullptr;
  }
  return drama;
}

std::shared_ptr<PlayerData> GameManager::LoadDramaData(const std::string& dramaId, int saveDotIndex, std::string* error) {
  auto drama = GetDrama(dramaId, error);
  if (!drama) return nullptr;
  auto pd = std::make_shared<PlayerData>();
  pd->CurrentDramaId = dramaId;
  pd->SaveFileName = "kiva_" + std::to_string(saveDotIndex);
  pd->MapItemDatas = drama->MapItemDatas;
  pd->Roads = drama->Roads;
  pd->heros = drama->heros;
  pd->Parties = drama->Parties;
  pd->Enviroments = drama->Enviroments;
  pd->BanDots = DotSet::New();
  for (const Dot& d : drama->BanDots) pd->BanDots.Add(d);
  std::string why;
  auto state = Util::CloneObject(pd, &why);
  if (!state && error) *error = "scenario Dramas/" + dramaId + " could not be copied: " + why;
  return state;
}

// ---- Set-up and the round

namespace {

// Large states outgrow the processor's caches: the loops over the item list ask for the
// records (and cache places) a few steps ahead while they work on the current one.
constexpr int kPrefetchAhead = 6;
constexpr std::size_t kInitAhead = 16;
constexpr std::size_t kAreaAhead = 64;

// A record with its count block, which sits right before it when made with make_shared.
void PrefetchRecord(const MapItemData* record) {
  if (!record) return;
  const char* p = reinterpret_cast<const char*>(record) - 16;
  for (std::size_t line = 0; line < sizeof(MapBuildingData) + 16; line += 64) __builtin_prefetch(p + line);
}

// What a building's round reads beyond the record: its hit points. The record itself must
// have been asked for earlier.
void PrefetchParts(const MapItemData* record) {
  if (!record || !RecordClass<MapBuildingData>::Is(*record)) return;
  if (const HealthData* health = static_cast<const MapBuildingData*>(record)->_health.get()) __builtin_prefetch(health);
}

// What a map start reads of a record: its count block, its class, id, tile and garbage flag.
void PrefetchHead(const MapItemData* record) {
  if (!record) return;
  const char* from = reinterpret_cast<const char*>(record) - 16;
  const char* to = reinterpret_cast<const char*>(&record->_belongTotemMid);
  for (const char* p = from; p <= to; p += 64) __builtin_prefetch(p);
  __builtin_prefetch(to);
}

}  // namespace

void GameManager::Init() {
  if (!pdata) {
    ClearCaches();
    _walls = engine::serial::List<Dot>::New();
    return;
  }
  // The id cache, the tile cache and the totems' lists are filled again over what they held:
  // entries that come out the same stay in place, so a map start over the records of the last
  // one neither releases nor takes them again.
  ClearRebuiltCaches();
  AllItemDataByMidCache.Refill();
  _walls = engine::serial::List<Dot>::New();
  auto& items = pdata->MapItemDatas;
  const std::size_t count = items.size();
  AllItemDataByMidCache.reserve(count);
  // The standing records with their tiles, in list order: the tile cache is laid over their
  // rectangle once they are all known. Pointers into the item list, which the pass leaves be.
  static std::vector<std::pair<Dot, const ItemPtr*>> standing;
  standing.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kInitAhead < count) PrefetchHead(items[i + kInitAhead].get());
    const ItemPtr& record = items[i];
    if (!record) continue;
    // A record removed in mid-round and saved before the round dropped it stays out of every
    // cache, so it cannot take the tile or the id of a live record.
    if (record->IsGarbage) {
      Shadow(record->Mid);
      GarbagePending() = true;
      continue;
    }
    unsigned kinds = RecordKinds::KindsOf(*record);
    if (kinds & RecordKinds::kTotem) {
      auto totem = std::dynamic_pointer_cast<MapBuildingData>(record);
      if (totem && !TotemCache.TryAdd(record->Mid, totem)) engine::DevLog::Log("two totems share the map id " + std::to_string(record->Mid));
    }
    if (kinds & (RecordKinds::kTroop | RecordKinds::kWagon)) {
      if (!AllMovementDataByDotCache.TryAdd(record->TilePosition, record))
        engine::DevLog::Log("moving unit " + std::to_string(record->Mid) + " left out: tile " + record->TilePosition.ToString() + " taken");
    } else {
      standing.emplace_back(record->TilePosition, &record);
    }
    // Indexed after the pass, which then drops the later records of a shared id.
    AllItemDataByMidCache.Append(record->Mid, record);
    // The wall tiles, as CaculateWall lists them.
    if (kinds & RecordKinds::kWall) _walls.Add(record->TilePosition);
  }
  AllItemDataByMidCache.Index([](int mid, const ItemPtr&) {
    engine::DevLog::Log("item left out: map id " + std::to_string(mid) + " taken");
    Shadow(mid);
  });
  AllStaticItemDataByDotCache.Assign(standing, [](const std::pair<Dot, const ItemPtr*>& entry) {
    engine::DevLog::Log("item " + std::to_string((*entry.second)->Mid) + " left out: tile " + entry.first.ToString() + " taken");
  });
  standing.clear();
  std::erase_if(TotemItems, [](const auto& entry) { return !TotemCache.Contains(entry.first); });
  TotemCache.ForEach([](int mid, const TotemPtr& totem) {
    auto& list = TotemItems[mid];
    std::size_t filled = 0;
    const auto& area = RecordKinds::TotemArea(*totem).View();
    for (std::size_t i = 0; i < area.size(); ++i) {
      if (i + kAreaAhead < area.size()) AllStaticItemDataByDotCache.Prefetch(area[i + kAreaAhead]);
      auto it = AllStaticItemDataByDotCache.find(area[i]);
      if (it == AllStaticItemDataByDotCache.end()) continue;
      if (filled == list.size()) {
        list.push_back(it->second);
      } else if (list[filled] != it->second) {
        list[filled] = it->second;
      }
      ++filled;
    }
    list.resize(filled);
  });
  if (!IsFreshDrama()) {
    std::string me = PlayerPartyId();
    for (const auto& party : pdata->Parties) {
      if (party && party->PartyId == me) {
        party->ActiveValue = 100;
        break;
      }
    }
  }
}

void GameManager::NoteGarbage(int mid) {
  Shadow(mid);
  GarbagePending() = true;
}

void GameManager::PassOneRound(int /*day*/) {
  if (!pdata) return;
  pdata->SearchingLastTime = 3;
  for (const auto& party : pdata->Parties) {
    if (!party) continue;
    party->_interactedPartyId.EnsureCreated();
    party->_interactedPartyId.Clear();
  }
  // Last first; the list is read again at every step, so records appended during the pass wait
  // for the next round, and records flagged as garbage are still stepped (intended).
  auto& items = pdata->MapItemDatas;
  for (int i = items.Count() - 1; i >= 0; --i) {
    if (i >= items.Count()) continue;
    if (i >= 2 * kPrefetchAhead) PrefetchRecord(items[static_cast<std::size_t>(i - 2 * kPrefetchAhead)].get());
    if (i >= kPrefetchAhead) PrefetchParts(items[static_cast<std::size_t>(i - kPrefetchAhead)].get());
    ItemPtr record = items[static_cast<std::size_t>(i)];
    if (record) record->PassOneRound();
  }
  if (items.IsNull() || !GarbagePending()) return;
  GarbagePending() = false;
  auto& v = items.Items();
  std::size_t before = v.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < before; ++i) {
    if (i + kPrefetchAhead < before) PrefetchRecord(v[i + kPrefetchAhead].get());
    if (v[i] && v[i]->IsGarbage) {
      Unshadow(v[i]->Mid);
      continue;
    }
    if (kept != i) v[kept] = std::move(v[i]);
    ++kept;
  }
  v.resize(kept);
  // One modification per record removed, as removing them one by one counts.
  items.Body()->version += static_cast<std::int32_t>(before - kept);
}

// ---- Ids and registration

int GameManager::GetMid(BuildingType kind) {
  if (!pdata) {
    engine::DevLog::Error("GetMid without a game");
    return 0;
  }
  auto& counters = pdata->_idSpwaner.EnsureCreated();
  std::string name = BuildingTypeName(kind);
  std::shared_ptr<IdCounter> counter;
  for (const auto& c : counters) {
    if (c && c->Type == name) counter = c;
  }
  if (!counter) {
    counter = std::make_shared<IdCounter>(name, 0);
    counters.Add(counter);
  }
  auto candidate = [&] {
    return static_cast<int>(static_cast<std::uint32_t>(Const::GetMidTitle(kind)) + static_cast<std::uint32_t>(counter->NowCount));
  };
  counter->NowCount += 1;
  int mid = candidate();
  ItemPtr found;
  // Every id a record of the state carries is skipped, garbage included; there is no cap.
  while (TryGetItemData(mid, found) || ShadowMids().count(mid)) {
    engine::DevLog::Log("map id in use, skipped: " + std::to_string(mid));
    counter->NowCount += 1;
    mid = candidate();
  }
  return mid;
}

bool GameManager::SetBuilding(const ItemPtr& data, bool isMovement) {
  if (!data || !pdata) return false;
  auto known = AllItemDataByMidCache.find(data->Mid);
  if (known != AllItemDataByMidCache.end() && known->second && !known->second->IsGarbage) {
    engine::DevLog::Error("SetBuilding refused: map id " + std::to_string(data->Mid) + " is registered");
    return false;
  }
  pdata->MapItemDatas.Add(data);
  AllItemDataByMidCache[data->Mid] = data;
  if (isMovement) {
    AllMovementDataByDotCache.Set(data->TilePosition, data);
    return true;
  }
  AllStaticItemDataByDotCache[data->TilePosition] = data;
  int belong = data->BelongTotemMid();
  if (belong != -2) {
    auto list = TotemItems.find(belong);
    if (list != TotemItems.end()) {
      list->second.push_back(data);
    } else {
      engine::DevLog::Error("SetBuilding: totem " + std::to_string(belong) + " has no item list");
    }
  }
  MapTileAreasData[MapArea::GetAreaByDot(data->TilePosition)].push_back(data);
  if (RecordKinds::IsWall(*data)) CaculateWall();
  return true;
}

void GameManager::CrashBuilding(int mid) {
  if (!pdata) return;
  std::vector<ItemPtr> removed;
  for (const auto& record : pdata->MapItemDatas) {
    // Records flagged before (a reloaded mid-round removal) are left alone.
    if (!record || record->IsGarbage) continue;
    if (record->Mid == mid || (record->IsSide && record->MainMid == mid)) removed.push_back(record);
  }
  bool wall = false;
  for (const auto& record : removed) {
    record->SetGarbage();
    EraseIfHolds(AllStaticItemDataByDotCache, record->TilePosition, record);
    EraseIfHolds(AllItemDataByMidCache, record->Mid, record);
    int belong = record->BelongTotemMid();
    if (belong != -2) {
      auto list = TotemItems.find(belong);
      if (list != TotemItems.end()) {
        auto at = std::find(list->second.begin(), list->second.end(), record);
        if (at != list->second.end()) list->second.erase(at);
      }
    }
    if (RecordKinds::IsWall(*record)) wall = true;
  }
  if (wall) CaculateWall();
}

void GameManager::CrashMovement(int mid) {
  if (!pdata) return;
  ItemPtr target;
  for (const auto& record : pdata->MapItemDatas) {
    if (record && !record->IsGarbage && record->Mid == mid) target = record;
  }
  if (!target) {
    engine::DevLog::Log("CrashMovement: no unit with map id " + std::to_string(mid));
    return;
  }
  target->SetGarbage();
  if (ItemPtr* entry = AllMovementDataByDotCache.Find(target->TilePosition); entry && *entry == target)
    AllMovementDataByDotCache.Erase(target->TilePosition);
  EraseIfHolds(AllItemDataByMidCache, target->Mid, target);
}

void GameManager::SetMovementDotData(Dot d, const ItemPtr& md) { AllMovementDataByDotCache.Set(d, md); }

void GameManager::RemoveMovementDotData(Dot d) {
  if (ItemPtr* entry = AllMovementDataByDotCache.Find(d)) *entry = nullptr;
}

// ---- Lookups

bool GameManager::TryGetItemData(int mid, ItemPtr& data) {
  auto it = AllItemDataByMidCache.find(mid);
  if (it != AllItemDataByMidCache.end() && it->second && !it->second->IsGarbage) {
    data = it->second;
    return true;
  }
  data = nullptr;
  return false;
}

bool GameManager::TryGetItemData(Dot pos, ItemPtr& data) {
  auto it = AllStaticItemDataByDotCache.find(pos);
  if (it != AllStaticItemDataByDotCache.end()) {
    const ItemPtr& record = it->second;
    if (!record) {
      data = nullptr;
      return false;
    }
    if (record->IsSide) return TryGetItemData(record->MainMid, data);
    if (record->IsGarbage) {
      data = nullptr;
      return false;
    }
    data = record;
    return true;
  }
  if (const ItemPtr* unit = AllMovementDataByDotCache.Find(pos); unit && *unit && !(*unit)->IsGarbage) {
    data = *unit;
    return true;
  }
  data = nullptr;
  return false;
}

GameManager::ItemPtr GameManager::GetItemData(int mid) {
  auto it = AllItemDataByMidCache.find(mid);
  if (it == AllItemDataByMidCache.end()) {
    engine::DevLog::Log("GetItemData: no item " + std::to_string(mid));
    return nullptr;
  }
  if (!it->second || it->second->IsGarbage) {
    engine::DevLog::Log("GetItemData: item " + std::to_string(mid) + " is gone");
    return nullptr;
  }
  return it->second;
}

GameManager::TotemPtr GameManager::GetTotemRecord(int mid) {
  if (mid == -1 || mid == -2) {
    auto placeholder = RecordKinds::NewTotem("nullTotem", -1, "野区");
    if (!placeholder) {
      engine::DevLog::Error("no totem class named: the placeholder totem is a plain building");
      placeholder = std::make_shared<MapBuildingData>("nullTotem", -1);
    }
    return placeholder;
  }
  if (auto totem = FindTotemRecord(mid)) return totem;
  throw std::out_of_range("no totem with map id " + std::to_string(mid));
}

GameManager::TotemPtr GameManager::FindTotemRecord(int mid) {
  const TotemPtr* totem = TotemCache.Find(mid);
  return totem ? *totem : nullptr;
}

GameManager::TotemPtr GameManager::GetBelongTotemRecord(Dot pos) { return Belong().Find(pos); }

std::vector<GameManager::TotemPtr> GameManager::GetAllTotemRecords() {
  std::vector<TotemPtr> out;
  TotemCache.ForEach([&](int, const TotemPtr& t) { out.push_back(t); });
  return out;
}

std::vector<GameManager::ItemPtr>& GameManager::GetAllItemInTotem(int totemMid) {
  auto it = TotemItems.find(totemMid);
  if (it == TotemItems.end()) throw std::out_of_range("no item list of totem " + std::to_string(totemMid));
  return it->second;
}

engine::serial::List<std::shared_ptr<WareHouseData>> GameManager::GetTotemWarehouses(int totemMid) {
  if (totemMid == -1) return nullptr;
  if (!TotemItems.count(totemMid)) {
    engine::DevLog::Log("GetTotemWarehouses: no item list of totem " + std::to_string(totemMid));
    return nullptr;
  }
  return GetTotemBuildingData<WareHouseData>(totemMid);
}

std::vector<std::shared_ptr<WareHouseData>> GameManager::GetAllWarehouses(const std::string& partyId) {
  std::vector<std::shared_ptr<WareHouseData>> out;
  if (!pdata) return out;
  for (const auto& record : pdata->MapItemDatas) {
    if (!record || record->IsSide || record->IsGarbage) continue;
    auto wh = std::dynamic_pointer_cast<WareHouseData>(record);
    if (wh && wh->PartyId() == partyId) out.push_back(std::move(wh));
  }
  return out;
}

engine::serial::List<Dot>& GameManager::Roads() { return pdata->Roads.EnsureCreated(); }

engine::serial::List<Dot>& GameManager::Walls() {
  if (_walls.IsNull()) CaculateWall();
  return _walls;
}

void GameManager::CaculateWall() {
  _walls.EnsureCreated();
  _walls.Clear();
  if (!pdata) return;
  for (const auto& record : pdata->MapItemDatas) {
    if (record && !record->IsGarbage && RecordKinds::IsWall(*record)) _walls.Add(record->TilePosition);
  }
}

std::string GameManager::PlayerPartyId() {
  if (!pdata) return {};
  if (pdata->PlayerTribeId.IsNull()) pdata->PlayerTribeId = "";
  return pdata->PlayerTribeId;
}

bool GameManager::IsFreshDrama() { return pdata && pdata->CurrentDramaId == Const::freshmanDrama; }

Weather GameManager::CurrentWeather() {
  int m = pdata ? pdata->gameTime.month : 0;
  if (m >= 3 && m <= 5) return Weather::spring;
  if (m >= 6 && m <= 8) return Weather::summer;
  if (m >= 9 && m <= 11) return Weather::autumn;
  return Weather::winter;
}

void GameManager::Reset() {
  pdata.reset();
  ClearCaches();
  MapTileAreasData.clear();
  _walls.Reset();
  alllowCameraMove = true;
  _alllowBuildingClick = true;
  _currentCameraFocusTotemMid = -1;
  bridgeCallback = nullptr;
  bridgeHeroData.reset();
  bridgeEnemyData.reset();
}
