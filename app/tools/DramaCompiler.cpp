/*
 * Compiles a text description of a scenario into a graph of saved records, and writes and reads
 * that graph as bytes. CompileDrama parses the text into a Description and hands it to a Compiler,
 * whose checks run in a fixed order and leave lookup maps for one another: tribes, heroes, totems
 * with their areas, buildings, drawn items, troops. The checks gather errors in one shared list
 * instead of stopping at the first, and Build runs when that list is empty. Build therefore uses
 * many lookups without testing them, relying on what the checks proved. The maps hold pointers
 * into the Description and into the compiler's own vectors, so neither may move while it runs.
 */
#include "app/tools/DramaCompiler.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "core/rules/AssetMonoConfig.h"
#include "core/rules/AttackerConfig.h"
#include "core/rules/BookConfig.h"
#include "core/rules/BuildingInfoConfig.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/DramaConfig.h"
#include "core/rules/EnviromentConfig.h"
#include "core/rules/GoodsConfig.h"
#include "core/rules/HealthConfig.h"
#include "core/rules/HeroConfig.h"
#include "core/rules/HeroPaymentConfig.h"
#include "core/rules/HouseConfig.h"
#include "core/rules/MapItemConfig.h"
#include "core/rules/MarketConfig.h"
#include "core/rules/PartyConfig.h"
#include "core/rules/ProductionBuildingConfig.h"
#include "core/rules/SoilderHouseConfig.h"
#include "core/rules/SoilderHouseDotConfig.h"
#include "core/rules/TotemConfig.h"
#include "core/rules/WarehouseConfig.h"
#include "core/rules/WeaponConfig.h"
#include "core/goods/WareHouseData.h"
#include "core/state/DramaData.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/bookhouse/BookHouseData.h"
#include "economy/field/FieldData.h"
#include "economy/house/HouseData.h"
#include "economy/ironhouse/IronHouseData.h"
#include "economy/market/MarketData.h"
#include "economy/pasture/PastureData.h"
#include "economy/totem/TotemData.h"
#include "economy/weaponhouse/WeaponHouseData.h"
#include "engine/serial/Nrbf.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/troop/SoilderItemData.h"
#include "military/walls/AttackerBuildingData.h"
#include "military/walls/WallData.h"
#include "tribes/SavedClasses.h"

namespace dramatool {
namespace {

namespace cfg = KivaConfigReader;
using cfg::ConfigReader;

std::string TileText(Tile t) { return std::to_string(t.x) + "," + std::to_string(t.y); }

// The footprint of a template whose main tile is `main`: the main tile, then one tile per
// non-zero flag in the order p2, p3, p4, p22, p33, p42, p43, p9.
std::vector<Tile> Footprint(const cfg::MapItemConfig& c, Tile main) {
  // The main tile must stay first, because AddWithSides treats index 0 as the building and the
  // rest as its sides. The offsets are zero or negative: with p2 and p3 set and the main tile at
  // 5,5 the result is 5,5 then 5,4 then 4,5.
  std::vector<Tile> tiles{main};
  const std::pair<int, Tile> flags[] = {
      {c.p2, {0, -1}},  {c.p3, {-1, 0}},  {c.p4, {-1, -1}},  {c.p22, {0, -2}},
      {c.p33, {-2, 0}}, {c.p42, {-1, -2}}, {c.p43, {-2, -1}}, {c.p9, {-2, -2}},
  };
  for (const auto& [flag, off] : flags) {
    if (flag != 0) tiles.push_back({main.x + off.x, main.y + off.y});
  }
  return tiles;
}

// The record class of a building kind, made with the template id and the map id; none for
// the kinds that have no record of their own.
std::shared_ptr<MapBuildingData> MakeRecord(BuildingType kind, const std::string& prefab, int mid) {
  switch (kind) {
    case BuildingType::House: return std::make_shared<HouseData>(prefab, mid);
    case BuildingType::Field: return std::make_shared<FieldData>(prefab, mid);
    case BuildingType::Warehouse: return std::make_shared<WareHouseData>(prefab, mid);
    case BuildingType::Market: return std::make_shared<MarketData>(prefab, mid);
    case BuildingType::IronHouse: return std::make_shared<IronHouseData>(prefab, mid);
    case BuildingType::MilitaryBase: return std::make_shared<SoilderHouseData>(prefab, mid);
    case BuildingType::Pasture: return std::make_shared<PastureData>(prefab, mid);
    case BuildingType::AssetMono: return std::make_shared<AssetMonoData>(prefab, mid);
    case BuildingType::Totem: return std::make_shared<TotemData>(prefab, mid);
    case BuildingType::DefenceBuilding: return std::make_shared<DefenceBuildingData>(prefab, mid);
    case BuildingType::AttackerBuilding: return std::make_shared<AttackerBuildingData>(prefab, mid);
    case BuildingType::Wall: return std::make_shared<WallData>(prefab, mid);
    case BuildingType::WeaponHouse: return std::make_shared<WeaponHouseData>(prefab, mid);
    case BuildingType::BookHouse: return std::make_shared<BookHouseData>(prefab, mid);
    // Road, Side and Movement end up here. Sides are made in AddWithSides and troops in Build,
    // with classes of their own.
    default: return nullptr;
  }
}

// Asks MakeRecord itself by making a throwaway record, so the checks and Build agree on which
// kinds can be made.
bool HasRecordClass(BuildingType kind) { return MakeRecord(kind, "", 0) != nullptr; }

// The kinds whose levels CheckTables looks up in ProductionBuildingConfig.
bool IsProduction(BuildingType kind) {
  return kind == BuildingType::Field || kind == BuildingType::Pasture || kind == BuildingType::IronHouse ||
         kind == BuildingType::WeaponHouse || kind == BuildingType::BookHouse;
}

std::optional<HeroType> TroopType(const std::string& text) {
  std::optional<HeroType> t = HeroTypeFromName(text);
  // The name is turned back into text and compared, so a spelling that the lookup accepts but that
  // differs from the type's own name is refused. Null is refused as well.
  if (!t || *t == HeroType::Null || HeroTypeName(*t) != text) return std::nullopt;
  return t;
}

// The game's id allocation: a counter per kind named after it (the last of that name), base
// plus the counter, skipping ids already given.
class MidAllocator {
 public:
  // The list is held by reference: counters added here become part of the scenario being built,
  // and the list must outlive the allocator.
  explicit MidAllocator(engine::serial::List<std::shared_ptr<IdCounter>>& counters) : counters_(counters) {}

  int Next(BuildingType kind) {
    std::string name = BuildingTypeName(kind);
    std::shared_ptr<IdCounter> counter;
    for (const auto& c : counters_) {
      // There is no break, so with several counters of one name the last is taken.
      if (c->Type == name) counter = c;
    }
    if (!counter) {
      counter = std::make_shared<IdCounter>(name, 0);
      counters_.Add(counter);
    }
    int base = Const::GetMidTitle(kind);
    // The counter goes up before it is used. With a base of 1000 and a new counter the first id is
    // 1001; if another kind had already taken 1001, the loop below would go on to 1002.
    int candidate = base + ++counter->NowCount;
    while (used_.count(candidate)) candidate = base + ++counter->NowCount;
    used_.insert(candidate);
    return candidate;
  }

 private:
  engine::serial::List<std::shared_ptr<IdCounter>>& counters_;
  std::set<int> used_;
};

// What stands on a tile, for overlap messages.
struct Occupant {
  int line = 0;
  std::string what;
};

// A totem entry with the tiles it owns. `area` gives the order in which the tiles are saved and
// `areaSet` answers whether a tile belongs to it; `record` stays null until Build.
struct TotemInfo {
  const TotemEntry* entry = nullptr;
  std::vector<Tile> area;  // sorted by X then Y
  std::set<Tile> areaSet;
  std::shared_ptr<TotemData> record;
};

// A building entry with what the checks found for it. `config` is null for an unknown template and
// `totem` is null for an unknown key, so checks that reach a building through its label test both.
struct BuildingInfo {
  const BuildingEntry* entry = nullptr;
  std::shared_ptr<const cfg::MapItemConfig> config;
  TotemInfo* totem = nullptr;
  std::shared_ptr<MapBuildingData> record;
};

// Serves a single Run: the maps fill up during the checks and are not cleared. The description and
// the error list are held by reference and must outlive it.
class Compiler {
 public:
  Compiler(const Description& d, std::vector<SourceError>& errors) : d_(d), errors_(errors) {}

  // The order carries dependencies. Heroes and totems look up tribes, buildings look up totems,
  // drawn items need the totem areas, and troops need labels, occupied tiles and heroes. CheckMap
  // comes first because Ground answers nothing until the grid is known to be good.
  std::shared_ptr<DramaData> Run() {
    CheckMap();
    CheckCamera();
    CheckTribes();
    CheckHeroes();
    CheckTotems();
    CheckBuildings();
    CheckMapItems();
    CheckTroops();
    CheckTribesHold();
    if (!errors_.empty()) return nullptr;
    return Build();
  }

 private:
  void Error(int line, std::string message) { errors_.push_back({line, std::move(message)}); }

  bool InMap(Tile t) const { return t.x >= 0 && t.y >= 0 && t.x < d_.xCount && t.y < d_.yCount; }

  // Map rows run from the highest X down; columns from Y = 0.
  Tile TileAt(std::size_t row, std::size_t col) const {
    // With xCount 10, row 0 is X 9 and row 9 is X 0. Ground does the reverse, so the two must
    // change together.
    return {d_.xCount - 1 - static_cast<int>(row), static_cast<int>(col)};
  }

  bool CheckGrid(const MapGrid& g, const char* name, bool required) {
    if (g.line == 0) {
      if (required) Error(0, std::string("no [") + name + "] section");
      return false;
    }
    bool good = true;
    // Row and column counts must match the size exactly, because later code turns tiles into row
    // and column indexes without a further range check.
    if (static_cast<int>(g.rows.size()) != d_.xCount) {
      Error(g.line, std::string("[") + name + "] has " + std::to_string(g.rows.size()) + " rows, the size says " +
                        std::to_string(d_.xCount));
      good = false;
    }
    for (std::size_t r = 0; r < g.rows.size(); ++r) {
      if (static_cast<int>(g.rows[r].size()) != d_.yCount) {
        Error(g.rowLines[r], "the row has " + std::to_string(g.rows[r].size()) + " characters, the size says " +
                                 std::to_string(d_.yCount));
        good = false;
      }
    }
    return good;
  }

  void CheckMap() {
    // Without a usable size groundOk_ stays false, which turns off Ground and CheckMapItems.
    if (d_.xCount <= 0 || d_.yCount <= 0) return;
    for (const auto& [c, e] : d_.legend) {
      if (!e.prop.empty() && !ConfigReader::First<cfg::EnviromentConfig>(
                                 [&](const cfg::EnviromentConfig& r) { return r.PrefabId == e.prop; }))
        Error(e.line, "unknown scenery id '" + e.prop + "' (not in EnviromentConfig)");
      if (!e.item.empty()) CheckLegendItem(c, e);
    }
    groundOk_ = CheckGrid(d_.ground, "ground", true);
    if (!groundOk_) return;
    for (std::size_t r = 0; r < d_.ground.rows.size(); ++r) {
      for (std::size_t col = 0; col < d_.ground.rows[r].size(); ++col) {
        char c = d_.ground.rows[r][col];
        if (!d_.legend.count(c)) {
          Error(d_.ground.rowLines[r], std::string("the map character '") + c + "' (column " +
                                           std::to_string(col + 1) + ") is not in the legend");
          // groundOk_ promises more than the right size: the ground characters also have legend
          // entries. The calls of legend.at elsewhere would throw without that.
          groundOk_ = false;
        }
      }
    }
  }

  void CheckLegendItem(char c, const LegendEntry& e) {
    auto info = cfg::MapItemConfig::Find(e.item);
    if (!info) return Error(e.line, "unknown template '" + e.item + "' (not in MapItemConfig)");
    if (info->Type == BuildingType::Totem || !HasRecordClass(info->Type))
      return Error(e.line, std::string("'") + c + "': the template '" + e.item + "' cannot be drawn on the map");
    // Only the number of tiles matters here, so the main tile can be 0,0. One map character stands
    // for one tile, and a larger template would have no place for its sides.
    if (Footprint(*info, {0, 0}).size() != 1)
      return Error(e.line, std::string("'") + c + "': the template '" + e.item +
                               "' covers more than one tile; list it under [buildings]");
    // A drawn item has no level in the legend, so the tables are checked for level 1.
    CheckTables(e.line, *info, 1);
  }

  void CheckCamera() {
    if (d_.dramaId.empty() || d_.xCount <= 0 || d_.yCount <= 0) return;
    auto row = ConfigReader::First<cfg::DramaConfig>([&](const cfg::DramaConfig& r) { return r.DramaId == d_.dramaId; });
    if (!row) return Error(d_.dramaLine, "the scenario '" + d_.dramaId + "' has no DramaConfig row");
    // A tile's world position is (2(Y - X), X + Y): the map's corners are its extremes.
    int left = -2 * (d_.xCount - 1), right = 2 * (d_.yCount - 1), top = d_.xCount - 1 + d_.yCount - 1;
    // For a map with xCount 10 and yCount 12 the reach is x -18..22 and y 0..20: tile 9,0 gives
    // -18, tile 0,11 gives 22 and tile 9,11 gives 20. Touching the edge of the box is allowed. The
    // CameraZ columns bound what the message calls y.
    if (left < row->CameraXMin || right > row->CameraXMax || 0 < row->CameraZMin || top > row->CameraZMax) {
      Error(d_.sizeLine, "the map reaches x " + std::to_string(left) + ".." + std::to_string(right) + ", y 0.." +
                             std::to_string(top) + ", outside the camera box x " + std::to_string(row->CameraXMin) +
                             ".." + std::to_string(row->CameraXMax) + ", y " + std::to_string(row->CameraZMin) +
                             ".." + std::to_string(row->CameraZMax) + " of DramaConfig");
    }
  }

  void CheckTribes() {
    for (const TribeEntry& t : d_.tribes) {
      // The wild party may own totems, which CheckTotems allows separately, but it gets no tribe
      // entry and so no party record.
      if (t.id == Const::WildTotemParyt) {
        Error(t.line, "the wild party is nobody's tribe: leave 'Wild' out of [tribes]");
        continue;
      }
      if (!cfg::PartyConfig::Find(t.id)) Error(t.line, "unknown tribe '" + t.id + "' (not in PartyConfig)");
      // emplace keeps the first entry of a repeated id. An unknown tribe is entered as well, so
      // heroes and totems that name it do not cause further errors.
      if (!tribes_.emplace(t.id, &t).second) Error(t.line, "the tribe '" + t.id + "' is listed twice");
      CheckTreasuresAndBooks(t);
    }
    if (!tribes_.count("Player")) Error(0, "the player's tribe 'Player' is not in [tribes]");
    if (tribes_.size() < 2) Error(0, "a scenario needs at least one computer tribe beside 'Player'");
  }

  // A tribe's treasures are rows of the treasure table other than the heroes' own skills; its
  // books are exp books, each id once.
  void CheckTreasuresAndBooks(const TribeEntry& t) {
    for (const std::string& id : t.treasures) {
      // The suffix has six characters, so an id of nine characters is compared from position 3.
      // The length must exceed six, which means there has to be something before the suffix.
      const bool ownSkill = id.size() > 6 && id.compare(id.size() - 6, 6, "_skill") == 0;
      if (!cfg::WeaponConfig::Find(id) || ownSkill)
        Error(t.line, "unknown treasure '" + id + "' (not a treasure of WeaponConfig)");
    }
    std::set<std::string> seen;
    for (const GoodsEntry& b : t.books) {
      // Books carry a count, so a second entry of the same id is an error. Treasures carry none
      // and may repeat; Build numbers the copies.
      if (!seen.insert(b.id).second) Error(t.line, "the book '" + b.id + "' is given twice");
      if (!cfg::BookConfig::Find(b.id)) Error(t.line, "unknown book '" + b.id + "' (not in BookConfig)");
    }
  }

  void CheckHeroes() {
    std::set<std::string> onlyOnes;
    for (const HeroEntry& h : d_.heroes) {
      if (!tribes_.count(h.tribe)) Error(h.line, "the hero's tribe '" + h.tribe + "' is not in [tribes]");
      auto row = cfg::HeroConfig::Find(h.heroId);
      // The null hero is refused even if the table has a row for it. Skipping the rest keeps such
      // a hero out of heroesOf_, so no troop can claim it.
      if (!row || h.heroId == Const::nullHeroID) {
        Error(h.line, "unknown hero '" + h.heroId + "' (not in HeroConfig)");
        continue;
      }
      if (h.lv < 1 || h.lv > 100) Error(h.line, "a hero's level is 1 to 100");
      if (row->OnlyOne && !onlyOnes.insert(h.heroId).second)
        Error(h.line, "the hero '" + h.heroId + "' is unique and appears twice");
      // A hero with a bad level is still recorded, which spares its tribe a second error about
      // having no hero.
      heroesOf_[h.tribe].push_back(&h);
    }
  }

  // Level checks: the level exists in BuildingInfoConfig (up to the template's MaxLv) and in
  // every table the kind reads at that level.
  void CheckTables(int line, const cfg::MapItemConfig& info, int lv) {
    const std::string& p = info.PrefabID;
    // MaxLv is read from the level 1 row, whichever level was asked for. With MaxLv 3, level 4
    // ends here with one message instead of a missing row message per table.
    auto first = cfg::BuildingInfoConfig::Find(p, 1);
    if (!first) return Error(line, "the rule tables have no BuildingInfoConfig row for '" + p + "' level 1");
    if (lv < 1 || lv > first->MaxLv)
      return Error(line, "level " + std::to_string(lv) + " is outside 1.." + std::to_string(first->MaxLv) + " of '" + p + "'");
    auto missing = [&](const char* table) {
      Error(line, std::string("the rule tables have no ") + table + " row for '" + p + "' level " + std::to_string(lv));
    };
    if (!cfg::BuildingInfoConfig::Find(p, lv)) missing("BuildingInfoConfig");
    if (!cfg::HealthConfig::Find(p, lv)) missing("HealthConfig");
    switch (info.Type) {
      case BuildingType::House:
        if (!cfg::HouseConfig::Find(p, lv)) missing("HouseConfig");
        break;
      case BuildingType::Warehouse:
        if (!cfg::WarehouseConfig::Find(p, lv)) missing("WarehouseConfig");
        break;
      case BuildingType::Market:
        if (!cfg::MarketConfig::Find(p, lv)) missing("MarketConfig");
        break;
      case BuildingType::Totem:
        if (!cfg::TotemConfig::Find(p, lv)) missing("TotemConfig");
        break;
      case BuildingType::MilitaryBase:
        if (!cfg::SoilderHouseConfig::Find(p, lv)) missing("SoilderHouseConfig");
        break;
      case BuildingType::AssetMono:
        // AssetMonoConfig and AttackerConfig are looked up by template alone, so their messages
        // name no level.
        if (!cfg::AssetMonoConfig::Find(p)) Error(line, "the rule tables have no AssetMonoConfig row for '" + p + "'");
        break;
      case BuildingType::AttackerBuilding:
        if (!cfg::AttackerConfig::Find(p)) Error(line, "the rule tables have no AttackerConfig row for '" + p + "'");
        break;
      default:
        // Kinds such as Wall and DefenceBuilding have no table of their own here and need just the
        // two common rows checked above.
        if (IsProduction(info.Type) && !cfg::ProductionBuildingConfig::Find(p, lv)) missing("ProductionBuildingConfig");
        break;
    }
  }

  // Claims the tiles of a footprint; false (with errors) when a tile is outside the map or
  // already taken.
  bool Claim(int line, const std::string& what, const std::vector<Tile>& tiles) {
    // A bad tile does not stop the loop: the good tiles of the footprint are claimed even when the
    // result is false, so later entries can still be tested against them.
    bool good = true;
    for (Tile t : tiles) {
      if (!InMap(t)) {
        Error(line, what + " reaches " + TileText(t) + ", outside the map");
        good = false;
        continue;
      }
      auto it = occupied_.find(t);
      if (it != occupied_.end()) {
        // The blame goes to whoever claims second. Totems claim before buildings and buildings
        // before drawn items, whatever their order in the text.
        Error(line, what + " overlaps " + it->second.what + " (line " + std::to_string(it->second.line) + ") at " + TileText(t));
        good = false;
        continue;
      }
      if (const LegendEntry* g = Ground(t)) {
        if (g->road || g->blocked || !g->prop.empty()) {
          // One reason is named per tile, in the order road, blocked, scenery, even if several
          // apply.
          std::string kind = g->road ? "a road" : g->blocked ? "a blocked tile" : "the scenery prop '" + g->prop + "'";
          Error(line, what + " stands on " + kind + " at " + TileText(t));
          good = false;
          continue;
        }
      }
      occupied_[t] = {line, what};
    }
    return good;
  }

  const LegendEntry* Ground(Tile t) const {
    // Null stands for both an unusable grid and a tile outside the map; callers then skip the
    // ground test.
    if (!groundOk_ || !InMap(t)) return nullptr;
    // The reverse of TileAt: with xCount 10, tile 9,3 is found in row 0, column 3.
    char c = d_.ground.rows[d_.xCount - 1 - t.x][t.y];
    return &d_.legend.at(c);
  }

  TotemInfo* AreaOwner(Tile t) {
    auto it = areaOwner_.find(t);
    return it == areaOwner_.end() ? nullptr : it->second;
  }

  void CheckTotems() {
    // The areas grid is optional. If it is absent or has the wrong size, `marked` starts empty and
    // no stray marks are reported.
    bool areasGrid = CheckGrid(d_.areas, "areas", false);
    std::map<char, std::vector<Tile>> marked;
    if (areasGrid) {
      for (std::size_t r = 0; r < d_.areas.rows.size(); ++r) {
        for (std::size_t c = 0; c < d_.areas.rows[r].size(); ++c) {
          char ch = d_.areas.rows[r][c];
          if (ch != '.') marked[ch].push_back(TileAt(r, c));
        }
      }
    }
    std::set<char> mapUsers;
    // Reserving the full count is required: totemByKey_, areaOwner_ and the buildings keep
    // pointers to the elements, and a reallocation would leave them dangling.
    totems_.reserve(d_.totems.size());
    for (const TotemEntry& t : d_.totems) {
      totems_.push_back(TotemInfo{&t, {}, {}, nullptr});
      TotemInfo& info = totems_.back();
      if (totemByKey_.count(t.key)) Error(t.line, std::string("the totem key '") + t.key + "' is used twice");
      // For a repeated key the later totem takes over the map entry, so buildings checked
      // afterwards are tied to that one.
      totemByKey_[t.key] = &info;
      if (t.tribe != Const::WildTotemParyt && !tribes_.count(t.tribe))
        Error(t.line, "the totem's tribe '" + t.tribe + "' is not in [tribes] (or 'Wild')");
      auto config = cfg::MapItemConfig::Find(t.prefab);
      if (!config) {
        Error(t.line, "unknown template '" + t.prefab + "' (not in MapItemConfig)");
        continue;
      }
      if (config->Type != BuildingType::Totem) {
        Error(t.line, "'" + t.prefab + "' is no totem template");
        continue;
      }
      CheckTables(t.line, *config, t.lv);
      std::vector<Tile> area;
      for (const AreaPart& part : t.area) {
        switch (part.kind) {
          case AreaPart::Kind::Map:
            mapUsers.insert(t.key);
            if (d_.areas.line == 0) Error(t.line, "area=map needs an [areas] section");
            area.insert(area.end(), marked[t.key].begin(), marked[t.key].end());
            break;
          case AreaPart::Kind::Square:
            // A square reaches `radius` tiles to each side of the totem's own tile: radius 2 gives
            // 5 by 5, or 25 tiles.
            for (int x = t.tile.x - part.radius; x <= t.tile.x + part.radius; ++x)
              for (int y = t.tile.y - part.radius; y <= t.tile.y + part.radius; ++y) area.push_back({x, y});
            break;
          case AreaPart::Kind::Rect:
            // Both corners are included: from 2,3 to 4,3 gives three tiles.
            for (int x = part.from.x; x <= part.to.x; ++x)
              for (int y = part.from.y; y <= part.to.y; ++y) area.push_back({x, y});
            break;
        }
      }
      std::sort(area.begin(), area.end());
      // Parts of one area may overlap, and unique drops only neighbouring duplicates, so the sort
      // has to come first. The sorted order is also the one Build saves.
      area.erase(std::unique(area.begin(), area.end()), area.end());
      for (Tile a : area) {
        if (!InMap(a)) {
          Error(t.line, std::string("the area of totem '") + t.key + "' reaches " + TileText(a) + ", outside the map");
          // One error per area is enough; a large square at the border would otherwise fill the
          // list.
          break;
        }
      }
      // Tiles outside the map go before the area is recorded, so areaOwner_ and areaSet hold map
      // tiles only.
      std::erase_if(area, [&](Tile a) { return !InMap(a); });
      for (Tile a : area) {
        TotemInfo* other = AreaOwner(a);
        if (other) {
          Error(t.line, std::string("the area of totem '") + t.key + "' overlaps the area of totem '" + other->entry->key +
                            "' (line " + std::to_string(other->entry->line) + ") at " + TileText(a));
          break;
        }
      }
      // This follows the overlap test, because the totem would otherwise find its own tiles there.
      // emplace leaves a disputed tile with the earlier totem.
      for (Tile a : area) areaOwner_.emplace(a, &info);
      info.area = area;
      info.areaSet.insert(area.begin(), area.end());
      std::vector<Tile> fp = Footprint(*config, t.tile);
      std::string what = std::string("the totem '") + t.key + "'";
      // The area test is skipped after a failed claim, so a misplaced totem is not reported twice
      // for the same mistake.
      if (Claim(t.line, what, fp)) {
        for (Tile f : fp) {
          if (!info.areaSet.count(f)) {
            Error(t.line, what + " stands outside its own area at " + TileText(f));
            break;
          }
        }
      }
    }
    // Reading marked[t.key] above may have added a key with no tiles. Such a key is also in
    // mapUsers, so tiles.front() is not reached for an empty list.
    for (const auto& [ch, tiles] : marked) {
      if (!mapUsers.count(ch)) {
        // Marks were collected row by row, so the first tile lies in the topmost row that uses the
        // character, and the error points at that row.
        int line = d_.areas.rowLines.empty() ? d_.areas.line : d_.areas.rowLines[d_.xCount - 1 - tiles.front().x];
        Error(line, std::string("the areas map marks '") + ch + "', which no totem takes with area=map");
      }
    }
  }

  void CheckBuildings() {
    // labels_ keeps pointers to these elements, so the vector must not grow past its reserved
    // size.
    buildings_.reserve(d_.buildings.size());
    for (const BuildingEntry& b : d_.buildings) {
      buildings_.push_back(BuildingInfo{&b, nullptr, nullptr, nullptr});
      BuildingInfo& info = buildings_.back();
      // The label is entered before the template is checked, so a troop that names a faulty
      // building as its home does not also get an unknown label error.
      if (!b.label.empty() && !labels_.emplace(b.label, &info).second)
        Error(b.line, "the label " + b.label + " is used twice");
      auto totem = totemByKey_.find(b.totem);
      if (totem == totemByKey_.end()) {
        Error(b.line, std::string("the building has no totem: no totem has the key '") + b.totem + "'");
      } else {
        info.totem = totem->second;
      }
      auto config = cfg::MapItemConfig::Find(b.prefab);
      if (!config) {
        Error(b.line, "unknown template '" + b.prefab + "' (not in MapItemConfig)");
        continue;
      }
      info.config = config;
      // Totems need a test of their own because they do have a record class and would pass
      // HasRecordClass. Roads would fail it, but get a clearer message below.
      if (config->Type == BuildingType::Totem) {
        Error(b.line, "'" + b.prefab + "' is a totem: list it under [totems]");
        continue;
      }
      if (config->Type == BuildingType::Road) {
        Error(b.line, "roads are drawn on the map, not listed as buildings");
        continue;
      }
      if (!HasRecordClass(config->Type)) {
        Error(b.line, "'" + b.prefab + "' (" + BuildingTypeName(config->Type) + ") is no building a scenario can hold");
        continue;
      }
      CheckTables(b.line, *config, b.lv);
      CheckOptions(info);
      std::vector<Tile> fp = Footprint(*config, b.tile);
      std::string what = "the " + b.prefab + " at " + TileText(b.tile);
      // The area test needs a successful claim and a known totem; otherwise an error has already
      // been recorded.
      if (Claim(b.line, what, fp) && info.totem) {
        for (Tile f : fp) {
          if (!info.totem->areaSet.count(f)) {
            Error(b.line, what + " lies outside the area of its totem '" + b.totem + "' at " + TileText(f));
            break;
          }
        }
      }
    }
  }

  // Needs info.config set, and so runs after the template checks. A missing table row is skipped
  // here, because CheckTables has reported it.
  void CheckOptions(const BuildingInfo& info) {
    const BuildingEntry& b = *info.entry;
    BuildingType kind = info.config->Type;
    if (b.people && kind != BuildingType::House) Error(b.line, "people= is for houses");
    if (b.people && kind == BuildingType::House) {
      auto row = cfg::HouseConfig::Find(b.prefab, b.lv);
      if (row && *b.people > row->MaxPopulation)
        Error(b.line, "people=" + std::to_string(*b.people) + " exceeds the house's room of " + std::to_string(row->MaxPopulation));
    }
    if (b.goods && kind != BuildingType::Warehouse) Error(b.line, "goods= is for warehouses");
    if (b.goods && kind == BuildingType::Warehouse) CheckGoods(b);
    if (!b.slots.empty() && kind != BuildingType::MilitaryBase) Error(b.line, "slots are for barracks");
    if (!b.slots.empty() && kind == BuildingType::MilitaryBase) {
      auto row = cfg::SoilderHouseConfig::Find(b.prefab, b.lv);
      for (const SlotEntry& s : b.slots) {
        if (row && s.index > row->MaxDotCount)
          Error(b.line, "slot" + std::to_string(s.index) + ": '" + b.prefab + "' has " + std::to_string(row->MaxDotCount) +
                            " slot(s) at level " + std::to_string(b.lv));
        if (!TroopType(s.type)) Error(b.line, "unknown troop type '" + s.type + "'");
        auto dot = cfg::SoilderHouseDotConfig::Find(s.lv);
        // Slot levels below 1 are refused even if the table has such a row. The soldier count is
        // compared only when the row exists.
        if (s.lv < 1 || !dot) {
          Error(b.line, "slot" + std::to_string(s.index) + ": no SoilderHouseDotConfig row for slot level " + std::to_string(s.lv));
        } else if (s.soldiers > dot->MaxSoilder) {
          Error(b.line, "slot" + std::to_string(s.index) + ": " + std::to_string(s.soldiers) + " soldiers exceed the room of " +
                            std::to_string(dot->MaxSoilder) + " of a level " + std::to_string(s.lv) + " slot");
        }
      }
    }
  }

  void CheckGoods(const BuildingEntry& b) {
    std::set<std::string> seen;
    // Indexed by WarehouseIndex 1 to 3 for coin, food and material; element 0 is unused.
    float load[4] = {0, 0, 0, 0};
    for (const GoodsEntry& g : *b.goods) {
      if (!seen.insert(g.id).second) Error(b.line, "the goods '" + g.id + "' is given twice");
      auto row = cfg::GoodsConfig::Find(g.id);
      if (!row) {
        Error(b.line, "unknown goods '" + g.id + "' (not in GoodsConfig)");
        continue;
      }
      // Besides refusing such goods, this keeps the index into `load` within its bounds.
      if (row->WarehouseIndex < 1 || row->WarehouseIndex > 3) {
        Error(b.line, "'" + g.id + "' cannot be stored in a warehouse");
        continue;
      }
      // With SavePlace 0.5, a count of 30 takes up 15.
      load[row->WarehouseIndex] += row->SavePlace * static_cast<float>(g.count);
    }
    auto wh = cfg::WarehouseConfig::Find(b.prefab, b.lv);
    if (!wh) return;
    const char* names[4] = {"", "coin", "food", "material"};
    for (int i = 1; i <= 3; ++i) {
      // Each of the three rooms has the full MaxContain for itself. The fraction is dropped before
      // the comparison, so 100.9 counts as 100 and fits a room of 100.
      if (static_cast<int>(load[i]) > wh->MaxContain)
        Error(b.line, std::string("the goods fill ") + std::to_string(static_cast<int>(load[i])) + " of the " + names[i] +
                          " room, the warehouse holds " + std::to_string(wh->MaxContain));
    }
  }

  void CheckMapItems() {
    if (!groundOk_) return;
    for (std::size_t r = 0; r < d_.ground.rows.size(); ++r) {
      for (std::size_t c = 0; c < d_.ground.rows[r].size(); ++c) {
        const LegendEntry& e = d_.legend.at(d_.ground.rows[r][c]);
        if (e.item.empty()) continue;
        Tile t = TileAt(r, c);
        int line = d_.ground.rowLines[r];
        std::string what = "the " + e.item + " at " + TileText(t);
        auto config = cfg::MapItemConfig::Find(e.item);
        if (!config) continue;  // reported with the legend
        // Claim looks at the same legend entry as ground, so a character that draws an item
        // together with a road, a block or scenery is refused. The result can be ignored because
        // an error already prevents Build.
        Claim(line, what, {t});
        // AssetMono items may lie outside the totem areas; SetOwner then marks them as having no
        // totem.
        if (config->Type != BuildingType::AssetMono && !AreaOwner(t))
          Error(line, what + " lies outside every totem area, so no tribe would own it");
        mapItems_.push_back({t, e.item, config->Type});
      }
    }
  }

  void CheckTroops() {
    // Troops are kept apart from occupied_, which holds totems, buildings and drawn items. A troop
    // may stand on a road or beside scenery on its tile; a blocked tile is refused.
    std::set<Tile> troopTiles;
    for (const TroopEntry& t : d_.troops) {
      if (t.tribe != "Player") {
        Error(t.line, "only the player's tribe starts with troops on the map; computer tribes keep their soldiers in their barracks");
        continue;
      }
      std::optional<HeroType> type = TroopType(t.type);
      if (!type) Error(t.line, "unknown troop type '" + t.type + "'");
      if (!InMap(t.tile)) {
        Error(t.line, "the troop stands at " + TileText(t.tile) + ", outside the map");
      } else {
        auto occ = occupied_.find(t.tile);
        if (occ != occupied_.end())
          Error(t.line, "the troop stands on " + occ->second.what + " (line " + std::to_string(occ->second.line) + ")");
        const LegendEntry* g = Ground(t.tile);
        if (g && g->blocked) Error(t.line, "the troop stands on a blocked tile");
        if (!troopTiles.insert(t.tile).second) Error(t.line, "two troops stand on " + TileText(t.tile));
      }
      auto home = labels_.find(t.home);
      if (home == labels_.end()) {
        Error(t.line, "no building has the label " + t.home);
      } else {
        const BuildingInfo& b = *home->second;
        // The null test comes first because a building with an unknown template keeps its label.
        if (!b.config || b.config->Type != BuildingType::MilitaryBase) {
          Error(t.line, t.home + " is no barracks");
        } else if (b.totem && b.totem->entry->tribe != t.tribe) {
          Error(t.line, "the barracks " + t.home + " belongs to '" + b.totem->entry->tribe + "', not to '" + t.tribe + "'");
        } else if (type && std::none_of(b.entry->slots.begin(), b.entry->slots.end(),
                                        [&](const SlotEntry& s) { return TroopType(s.type) == type; })) {
          Error(t.line, "the barracks " + t.home + " has no " + t.type + " slot for the troop to come home to");
        }
      }
      // Claiming happens in the order of the troop list, so earlier troops take the earlier copies
      // of a hero.
      if (!ClaimHero(t.tribe, t.hero, &t))
        Error(t.line, "the tribe '" + t.tribe + "' has no free hero '" + t.hero + "' left to lead the troop");
    }
  }

  // Takes the tribe's first hero with this id that leads no troop yet. Claims are kept per entry,
  // not per id: if a tribe lists the same hero twice, two troops can each have one and a third
  // fails.
  bool ClaimHero(const std::string& tribe, const std::string& heroId, const TroopEntry* troop) {
    for (const HeroEntry* h : heroesOf_[tribe]) {
      if (h->heroId == heroId && !heroTroop_.count(h)) {
        heroTroop_[h] = troop;
        return true;
      }
    }
    return false;
  }

  // Runs over the tribe map, in the order of ids rather than lines; CompileDrama sorts the errors
  // afterwards.
  void CheckTribesHold() {
    for (const auto& [id, t] : tribes_) {
      bool hasTotem = std::any_of(d_.totems.begin(), d_.totems.end(), [&](const TotemEntry& e) { return e.tribe == id; });
      if (!hasTotem) Error(t->line, "the tribe '" + id + "' holds no totem");
      if (heroesOf_[id].empty()) Error(t->line, "the tribe '" + id + "' has no hero");
    }
  }

  // --- building the graph ---

  void SetOwner(MapItemData& r, TotemInfo* totem) {
    // The totem's record must exist and have its id by now, which is why Build makes the totem
    // records before anything else. Without a totem the id is -2 and the party stays as the record
    // was made.
    if (totem) {
      r._partyId = totem->entry->tribe;
      r._belongTotemMid = totem->record->Mid;
    } else {
      r._belongTotemMid = -2;
    }
  }

  // The record needs its position and id before this call. A footprint of four tiles adds the
  // building and then three side records, which have ids of their own, repeat its template and
  // refer to its Mid.
  void AddWithSides(DramaData& drama, MidAllocator& mids, const std::shared_ptr<MapBuildingData>& rec,
                    const cfg::MapItemConfig& config, TotemInfo* owner) {
    drama.MapItemDatas.Add(rec);
    std::vector<Tile> fp = Footprint(config, {rec->TilePosition.X, rec->TilePosition.Y});
    for (std::size_t i = 1; i < fp.size(); ++i) {
      auto side = std::make_shared<MapBuildingData>(rec->PrefabId, Dot(fp[i].x, fp[i].y), mids.Next(BuildingType::Side), true,
                                                    rec->Mid);
      SetOwner(*side, owner);
      drama.MapItemDatas.Add(side);
    }
  }

  // Relies on an empty error list: the templates, troop types, labels and heroes it looks up were
  // proved to exist by the checks.
  std::shared_ptr<DramaData> Build() {
    auto drama = std::make_shared<DramaData>();
    drama->MapItemDatas = engine::serial::List<std::shared_ptr<MapItemData>>::New();
    drama->Roads = engine::serial::List<Dot>::New();
    drama->BanDots = engine::serial::List<Dot>::New();
    drama->Enviroments = engine::serial::List<std::shared_ptr<EnvironmentPropData>>::New();
    drama->heros = engine::serial::List<std::shared_ptr<HeroData>>::New();
    drama->Parties = engine::serial::List<std::shared_ptr<PartyData>>::New();
    // This list must be in place before the first id is drawn; replacing it later would lose the
    // counters.
    drama->IdSpwaner = engine::serial::List<std::shared_ptr<IdCounter>>::New();
    MidAllocator mids(drama->IdSpwaner);

    // Totems get their ids first: every other record names its totem.
    int index = 0;
    for (TotemInfo& t : totems_) {
      t.record = std::make_shared<TotemData>(t.entry->prefab, mids.Next(BuildingType::Totem));
      t.record->TilePosition = Dot(t.entry->tile.x, t.entry->tile.y);
      t.record->Lv = t.entry->lv;
      t.record->IsFlip = t.entry->flip;
      // Totems are numbered from 1 in the order of the description.
      t.record->TotemIndex = ++index;
      t.record->TotemName = t.entry->name;
      t.record->_affectArea = engine::serial::List<Dot>::New();
      for (Tile a : t.area) t.record->_affectArea.Add(Dot(a.x, a.y));
    }
    for (TotemInfo& t : totems_) {
      // A totem is its own owner: _belongTotemMid is its own Mid.
      SetOwner(*t.record, &t);
      AddWithSides(*drama, mids, t.record, *cfg::MapItemConfig::Find(t.entry->prefab), &t);
    }
    for (BuildingInfo& b : buildings_) {
      const BuildingEntry& e = *b.entry;
      // CheckBuildings refused the kinds without a record, so the result is not null. Ids are
      // drawn in list order, so moving an entry can change the ids of others of its kind.
      b.record = MakeRecord(b.config->Type, e.prefab, mids.Next(b.config->Type));
      b.record->TilePosition = Dot(e.tile.x, e.tile.y);
      b.record->Lv = e.lv;
      b.record->IsFlip = e.flip;
      SetOwner(*b.record, b.totem);
      // An option left out keeps the value the record was made with; zero people is an option
      // given and is stored.
      if (auto house = std::dynamic_pointer_cast<HouseData>(b.record); house && e.people) house->currentPopulation = *e.people;
      if (auto wh = std::dynamic_pointer_cast<WareHouseData>(b.record); wh && e.goods) {
        wh->goods = engine::serial::List<std::shared_ptr<GoodsData>>::New();
        for (const GoodsEntry& g : *e.goods) wh->goods.Add(std::make_shared<GoodsData>(g.id, g.count));
      }
      if (auto barracks = std::dynamic_pointer_cast<SoilderHouseData>(b.record)) {
        for (const SlotEntry& s : e.slots) {
          // Index 1 goes to dot1, 2 to dot2 and another index to dot3. CheckOptions has refused an
          // index above the number of slots at this level.
          auto dot = std::make_shared<SoilderHouseDotData>(s.index, barracks->Mid);
          dot->Type = *TroopType(s.type);
          dot->IsBuilt = true;
          dot->Lv = s.lv;
          dot->CurrentSoilderCount = s.soldiers;
          (s.index == 1 ? barracks->dot1 : s.index == 2 ? barracks->dot2 : barracks->dot3) = dot;
        }
      }
      AddWithSides(*drama, mids, b.record, *b.config, b.totem);
    }
    for (const MapTileItem& m : mapItems_) {
      // Drawn items cover one tile, so they go straight into the list without side records.
      auto rec = MakeRecord(m.kind, m.prefab, mids.Next(m.kind));
      rec->TilePosition = Dot(m.tile.x, m.tile.y);
      SetOwner(*rec, AreaOwner(m.tile));
      drama->MapItemDatas.Add(rec);
    }
    std::map<const TroopEntry*, std::shared_ptr<SoilderItemData>> troops;
    for (const TroopEntry& t : d_.troops) {
      HeroType type = *TroopType(t.type);
      auto rec = std::make_shared<SoilderItemData>(t.type, mids.Next(BuildingType::Movement));
      rec->TilePosition = Dot(t.tile.x, t.tile.y);
      rec->HeroOnlyId = "";  // set with the heroes below
      rec->SoilderType = type;
      rec->State = SoilderState::Idle;
      rec->MissionType = SoilderMissionType::Attack;
      // A troop type without a HeroPaymentConfig row gets a move range of 0.
      rec->Movement = std::make_shared<MovementData>(cfg::HeroPaymentConfig::Find(type) ? cfg::HeroPaymentConfig::Find(type)->MoveRange : 0);
      rec->Attacker = std::make_shared<SoilderAttackData>();
      // Reads the record of the home barracks, so the building loop has to come first.
      rec->BelongSoilderHouseMid = labels_.at(t.home)->record->Mid;
      rec->_partyId = t.tribe;
      TotemInfo* area = AreaOwner(t.tile);
      // The totem is the one whose area the troop stands in, while the party is the troop's own
      // tribe; the two need not agree.
      rec->_belongTotemMid = area ? area->record->Mid : -2;
      troops[&t] = rec;
      drama->MapItemDatas.Add(rec);
    }

    // Heroes: the instance id is the hero id followed by the number of that hero already in
    // the scenario, as the scenario editor makes them.
    std::map<std::string, int> copies;
    std::set<std::string> onlyIds;
    for (const HeroEntry& h : d_.heroes) {
      // Numbering starts at 0 and runs over all tribes: heroes A, B, A become A0, B0, A1.
      std::string onlyId = h.heroId + std::to_string(copies[h.heroId]++);
      // Appending a number can make two ids meet: the first copy of "h1" and the eleventh copy of
      // "h" are both "h10".
      if (!onlyIds.insert(onlyId).second) {
        Error(h.line, "the hero's instance id '" + onlyId + "' is taken by another hero; reorder the heroes");
        continue;
      }
      auto hero = std::make_shared<HeroData>(*cfg::HeroConfig::Find(h.heroId), onlyId);
      hero->LocalParty = h.tribe;
      hero->Lv = h.lv;
      auto troop = heroTroop_.find(&h);
      if (troop != heroTroop_.end()) {
        auto& rec = troops.at(troop->second);
        // Hero and troop are linked both ways: the troop keeps the hero's instance id and the hero
        // keeps the troop's Mid.
        rec->HeroOnlyId = onlyId;
        hero->LocalMid = rec->Mid;
      }
      drama->heros.Add(hero);
    }
    for (auto& [entry, rec] : troops) {
      // This waits until after the heroes because the health record is given the hero's instance
      // id, which is empty before then.
      rec->Health = std::make_shared<SoilderHealthData>(entry->soldiers, rec->HeroOnlyId, Const::soilderMaxOutRound);
    }

    // Treasure serials count per treasure id over every tribe, as the game's counters do, so
    // no two treasures share an OnlyId.
    std::map<std::string, int> treasureSerials;
    for (const TribeEntry& t : d_.tribes) {
      auto party = std::make_shared<PartyData>(t.id);
      party->ActiveValue = t.active;
      for (const std::string& id : t.treasures) {
        auto w = std::make_shared<WeaponData>();
        w->WeaponId = id;
        // Serials start at 1, unlike the heroes' copy numbers: if two tribes hold treasure T, the
        // first gets T1 and the second T2.
        w->OnlyId = id + std::to_string(++treasureSerials[id]);
        w->_equipHeroOnlyId = "";
        w->Lv = 1;
        party->Weapons().Add(w);
      }
      for (const GoodsEntry& b : t.books) {
        auto book = std::make_shared<BookData>(b.id, b.count);
        book->BookType = BookTypeEnum::ExpBook;
        party->Books().Add(book);
      }
      drama->Parties.Add(party);
    }
    for (std::size_t r = 0; r < d_.ground.rows.size(); ++r) {
      for (std::size_t c = 0; c < d_.ground.rows[r].size(); ++c) {
        const LegendEntry& e = d_.legend.at(d_.ground.rows[r][c]);
        Tile t = TileAt(r, c);
        // The three tests are independent, so one tile can go into several of the lists.
        if (e.road) drama->Roads.Add(Dot(t.x, t.y));
        if (e.blocked) drama->BanDots.Add(Dot(t.x, t.y));
        if (!e.prop.empty()) drama->Enviroments.Add(std::make_shared<EnvironmentPropData>(e.prop, Dot(t.x, t.y)));
      }
    }
    // Build can add an error itself, for a hero instance id taken twice; the partly built graph is
    // then dropped.
    if (!errors_.empty()) return nullptr;
    return drama;
  }

  // An item drawn on the ground grid, noted by CheckMapItems in reading order and turned into a
  // record by Build.
  struct MapTileItem {
    Tile tile;
    std::string prefab;
    BuildingType kind;
  };

  const Description& d_;
  std::vector<SourceError>& errors_;
  bool groundOk_ = false;
  std::map<std::string, const TribeEntry*> tribes_;
  // Holds heroes found in HeroConfig, in the order of the description, which is also the order of
  // claiming.
  std::map<std::string, std::vector<const HeroEntry*>> heroesOf_;
  std::vector<TotemInfo> totems_;
  std::map<char, TotemInfo*> totemByKey_;
  // Each map tile of an area with the first totem that took it; tiles outside every area are
  // absent.
  std::map<Tile, TotemInfo*> areaOwner_;
  std::vector<BuildingInfo> buildings_;
  std::map<std::string, BuildingInfo*> labels_;
  std::map<Tile, Occupant> occupied_;
  std::vector<MapTileItem> mapItems_;
  // A hero missing from this map leads no troop.
  std::map<const HeroEntry*, const TroopEntry*> heroTroop_;
};

}  // namespace

CompileResult CompileDrama(std::string_view text) {
  // WriteDrama and ReadDrama make this call too, so none of the three depends on another having
  // run before.
  tribes::RegisterSavedClasses();
  CompileResult result;
  Description d;
  // The checks need a complete description, so after a parse failure the result holds the parser's
  // errors and no drama.
  if (!ParseDescription(text, d, result.errors)) return result;
  result.drama = Compiler(d, result.errors).Run();
  std::stable_sort(result.errors.begin(), result.errors.end(),
                   [](const SourceError& a, const SourceError& b) { return a.line < b.line; });
  return result;
}

bool WriteDrama(const std::shared_ptr<DramaData>& drama, std::vector<std::uint8_t>& bytes, std::string* error) {
  tribes::RegisterSavedClasses();
  engine::serial::Error err;
  if (!engine::serial::Write(drama, bytes, &err)) {
    // `error` may be null when the caller does not want the message.
    if (error) *error = err.What();
    return false;
  }
  return true;
}

std::shared_ptr<DramaData> ReadDrama(const std::vector<std::uint8_t>& bytes, std::string_view file, std::string* error) {
  tribes::RegisterSavedClasses();
  std::shared_ptr<DramaData> drama;
  engine::serial::Error err;
  if (!engine::serial::Read(std::span<const std::uint8_t>(bytes), file, drama, &err)) {
    if (error) *error = err.What();
    return nullptr;
  }
  return drama;
}

std::string FormatErrors(std::string_view file, const std::vector<SourceError>& errors) {
  std::ostringstream out;
  for (const SourceError& e : errors) {
    out << file;
    // With a line the text reads "a.txt:12: message", without one "a.txt: message".
    if (e.line > 0) out << ":" << e.line;
    out << ": " << e.message << "\n";
  }
  return out.str();
}

}  // namespace dramatool
