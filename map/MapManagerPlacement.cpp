// Placement and passability: where things may stand and where movers may step.
#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "core/goods/WareHouseData.h"
#include "core/grid/PathPackage.h"
#include "core/rules/BuildingType.h"
#include "core/rules/MapItemConfig.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/state/StateHooks.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"

namespace {

using ItemPtr = MapManager::ItemPtr;

// A set of tiles kept in step with a list of the state: rebuilt when the list object, its
// modification count or its size changed since the last look.
class TileSetOf {
 public:
  // Rebuilding costs one pass over the list, so it happens only when one of the three marks
  // differs; otherwise the answer is a single hash lookup. The path search can therefore ask for
  // the same list many times at little cost.
  bool Contains(const engine::serial::List<Dot>& list, Dot d) {
    const void* body = list.Body();
    // A list without a body counts as version 0. Since version_ starts at -1, the first look
    // rebuilds even for an empty list.
    const std::int32_t version = body ? list.Body()->version : 0;
    if (body != body_ || version != version_ || list.size() != size_) {
      tiles_.clear();
      for (const Dot& t : list) tiles_.insert(Key(t));
      body_ = body;
      version_ = version;
      size_ = list.size();
    }
    return tiles_.count(Key(d)) != 0;
  }

 private:
  // Packs X into the upper and Y into the lower 32 bits. The casts through uint32 keep a negative
  // Y from spreading its sign bits over X: (1, -1) gives 0x00000001FFFFFFFF, distinct from (-1,
  // 1), which gives 0xFFFFFFFF00000001.
  static std::uint64_t Key(Dot d) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(d.X)) << 32) | static_cast<std::uint32_t>(d.Y);
  }
  const void* body_ = nullptr;
  std::int32_t version_ = -1;
  std::size_t size_ = 0;
  std::unordered_set<std::uint64_t> tiles_;
};

// Turns a failed lookup into a null record, so the step tests need to check one pointer only.
ItemPtr Occupant(Dot d) {
  ItemPtr record;
  return GameManager::TryGetItemData(d, record) ? record : nullptr;
}

// These tests accept a null record and answer false, which lets callers pass the result of
// Occupant without checking it first.
bool IsBarracks(const ItemPtr& r) { return r && MapHooks::isBarracks(*r); }
bool IsAssetMono(const ItemPtr& r) { return r && MapHooks::isAssetMono(*r); }
bool IsTroop(const ItemPtr& r) { return r && RecordKinds::IsTroop(*r); }
bool IsWallRecord(const ItemPtr& r) { return r && RecordKinds::IsWall(*r); }
bool IsWarehouse(const ItemPtr& r) { return r && dynamic_cast<const WareHouseData*>(r.get()) != nullptr; }

// A tile is banned by the package's own list for this search or by the state's list for everybody.
// Without player data only the package's list counts.
bool Banned(Dot pos, KivaAstar::PathPackage& package) {
  const auto& manual = package.ManualBanDot();
  if (std::find(manual.begin(), manual.end(), pos) != manual.end()) return true;
  return GameManager::pdata && GameManager::pdata->BanDots.Contains(pos);
}

bool StartOrEnd(Dot pos, const KivaAstar::PathPackage& package) { return pos == package.start || pos == package.end; }

}  // namespace

// ---- Placement

std::vector<Dot> MapManager::FootprintSideTiles(const std::string& prefabId, Dot m) {
  std::vector<Dot> out;
  auto info = KivaConfigReader::MapItemConfig::Find(prefabId);
  // An unknown prefab yields no side tiles, so it is filed on its main tile alone. The main tile m
  // itself is not in the result.
  if (!info) return out;
  if (info->p2) out.push_back(m.P2());
  if (info->p3) out.push_back(m.P3());
  if (info->p4) out.push_back(m.PDown());
  if (info->p22) out.push_back(m.P22());
  if (info->p33) out.push_back(m.P33());
  if (info->p42) out.push_back(m.P42());
  if (info->p43) out.push_back(m.P43());
  if (info->p9) out.push_back(m.P6());
  return out;
}

void MapManager::FileBuildingWithSides(const std::shared_ptr<MapBuildingData>& data) {
  if (!data) return;
  GameManager::SetBuilding(data, false);
  // Each extra tile gets a Side record with a fresh Mid of its own; the main record's Mid goes
  // along as the last argument and links the two.
  for (const Dot& tile : FootprintSideTiles(data->PrefabId, data->TilePosition)) {
    auto side = std::make_shared<MapBuildingData>(std::string(data->PrefabId), tile,
                                                  GameManager::GetMid(BuildingType::Side), true, data->Mid);
    GameManager::SetBuilding(side, false);
  }
}

void MapManager::SetBuildingIn(const std::shared_ptr<MapBuildingData>& data, bool isMain) {
  if (!data) return;
  // A record that is not the main one is only filed: no sides, no start of work, no view and no
  // HUD refresh.
  if (!isMain) {
    GameManager::SetBuilding(data, false);
    return;
  }
  FileBuildingWithSides(data);
  // Work starts after the records are filed and before the view is loaded, so the view is made
  // from a record that is already under construction.
  data->StartBuilding();
  LoadOneMapItem(data, false);
  StateHooks::refreshHud();
}

void MapManager::SetReadyBuildingIn(const std::shared_ptr<MapBuildingData>& data) {
  if (!data) return;
  // Same path as SetBuildingIn for a main building, but without StartBuilding, since this one is
  // already complete.
  FileBuildingWithSides(data);
  LoadOneMapItem(data, false);
  StateHooks::refreshHud();
}

MapItem* MapManager::SetItemIn(const ItemPtr& data, bool isMovement) {
  if (!data) return nullptr;
  // The record is filed before its view is made. The returned view may be null, at least when data
  // is null.
  GameManager::SetBuilding(data, isMovement);
  return LoadOneMapItem(data, isMovement);
}

bool MapManager::CanHoldBuildingInTotem(Dot d, int totemMid, bool canBuildInRoad) {
  auto totem = GameManager::FindTotemRecord(totemMid);
  if (!totem) return false;
  const auto& area = RecordKinds::TotemArea(*totem);
  // The area is searched linearly, and a tile outside it is refused before roads or records are
  // looked at.
  if (std::find(area.begin(), area.end(), d) == area.end()) return false;
  if (!canBuildInRoad && IsRoad(d)) return false;
  // Garbage records do not hold their tile, so building over them is allowed.
  for (const ItemPtr& record : GameManager::GetAllItemInTotem(totemMid))
    if (record && !record->IsGarbage && record->TilePosition == d) return false;
  // A tile that holds a standing record is taken whichever totem lists it: overlapping areas
  // must not let two buildings share it.
  auto standing = GameManager::AllStaticItemDataByDotCache.find(d);
  if (standing != GameManager::AllStaticItemDataByDotCache.end() && standing->second && !standing->second->IsGarbage)
    return false;
  return true;
}

bool MapManager::IsRoad(Dot d) {
  static TileSetOf roads;
  // Testing pdata first keeps Roads() from being asked before a game is loaded. The static set is
  // shared by all callers.
  return GameManager::pdata && roads.Contains(GameManager::Roads(), d);
}

bool MapManager::IsMyRoad(int x, int y) {
  const Dot d(x, y);
  // The last argument must be true: the tile is known to be a road here, and with false the
  // placement test would refuse it every time.
  return IsRoad(d) && CanHoldBuildingInTotem(d, GameManager::CurrentCameraFocusTotemMid(), true);
}

bool MapManager::IsWall(Dot d) {
  static TileSetOf walls;
  return walls.Contains(GameManager::Walls(), d);
}

// ---- Passability: the step tests the path search asks, one rule per kind of mover

bool MapManager::CanMovementGo(Dot pos, KivaAstar::PathPackage& package) {
  const auto& manual = package.ManualBanDot();
  if (std::find(manual.begin(), manual.end(), pos) != manual.end()) return false;
  ItemPtr occupant = Occupant(pos);
  // This mover may enter empty tiles and barracks, whichever tribe owns them; any other occupant
  // blocks it, even on the start or end tile.
  if (occupant && !IsBarracks(occupant)) return false;
  return !(GameManager::pdata && GameManager::pdata->BanDots.Contains(pos));
}

bool MapManager::CanSoilderGo(Dot from, Dot pos, KivaAstar::PathPackage& package) {
  // A ban comes before every permission below, including the one for the start and end tiles.
  if (Banned(pos, package)) return false;
  ItemPtr occupant = Occupant(pos);
  if (!occupant) return true;
  const ItemPtr& mover = package.ItemData;
  // Without a mover the party is the empty string, so the comparison below still works.
  const std::string moverParty = mover ? mover->PartyId() : std::string();
  ItemPtr fromOccupant = Occupant(from);
  if (occupant->PartyId() != moverParty) {
    // An attack on another tribe's item, unless it is made from a tile that holds another troop.
    if (IsTroop(fromOccupant)) return mover && fromOccupant->Mid == mover->Mid;
    // From an empty tile, or one held by something other than a troop, the step onto another
    // tribe's item is allowed.
    return true;
  }
  // From here on the occupant belongs to the mover's own party. w collects the permission, and
  // later rules may overwrite it, so their order matters.
  bool w = false;
  // The party's own walls and assets can be entered from an empty tile, from the mover's own tile
  // or from a tile with some other item, but not out of barracks or from under another troop.
  if (IsAssetMono(occupant) || IsWallRecord(occupant)) {
    if (!fromOccupant) {
      w = true;
    } else if (IsBarracks(fromOccupant)) {
      w = false;
    } else if (IsTroop(fromOccupant)) {
      w = mover && fromOccupant->Mid == mover->Mid;
    } else {
      w = true;
    }
  }
  if (StartOrEnd(pos, package)) w = true;
  if (IsBarracks(occupant)) {
    // An occupied previous tile replaces w, even one granted for the start or end. Stepping from
    // an occupant with Mid 7 onto barracks with Mid 7 passes, from Mid 8 it does not; from an
    // empty tile w stays as it was.
    if (fromOccupant) w = fromOccupant->Mid == occupant->Mid;
    ItemPtr startOccupant = Occupant(package.start);
    // A troop that set out from these barracks may pass through them whatever the previous tile
    // held, so this must follow the overwrite above.
    if (IsBarracks(startOccupant) && startOccupant->Mid == occupant->Mid) w = true;
    // A troop going home may also enter the barracks it is heading for, from any side.
    if (package.SoilderDelegateType == SoilderDelegateType::GoHouse) return w || occupant->Mid == package.targetMid;
    return w;
  }
  // Troops of the same party can be walked through; other own items need one of the permissions
  // gathered above.
  return w || IsTroop(occupant);
}

bool MapManager::CanTransporterGo(Dot from, Dot pos, KivaAstar::PathPackage& package) {
  if (Banned(pos, package)) return false;
  ItemPtr occupant = Occupant(pos);
  if (!occupant) return true;
  const ItemPtr& mover = package.ItemData;
  const std::string moverParty = mover ? mover->PartyId() : std::string();
  // Unlike a soldier, a transporter cannot step onto another party's item at all, not even as its
  // goal.
  if (occupant->PartyId() != moverParty) return false;
  bool w = StartOrEnd(pos, package);
  if (!IsWarehouse(occupant)) return w || IsTroop(occupant);
  // As with barracks, an occupied previous tile replaces the start or end permission: only a step
  // within the same Mid passes.
  if (ItemPtr fromOccupant = Occupant(from)) w = fromOccupant->Mid == occupant->Mid;
  ItemPtr startOccupant = Occupant(package.start);
  // Goods leaving their own warehouse may cross it, so the start is checked after the overwrite.
  if (IsWarehouse(startOccupant) && startOccupant->Mid == occupant->Mid) w = true;
  // For a delivery of the Totem kind the target warehouse is open from any tile.
  if (package.TransportDelType == TransporterDelegateType::Totem) return w || occupant->Mid == package.targetMid;
  return w;
}
