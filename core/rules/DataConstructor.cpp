/*
 * Builds game records and cost lists from rule-table rows, and dialogue scripts from text files. A
 * building record is made in two steps: the item row gives the kind, and a registry of maker
 * functions, filled by UseBuildingClass, gives the class. Costs take the level row and, when a
 * hero helps, the factors worked out by GetHeroAddition. Hero and treasure ids depend on the
 * running game in GameManager::pdata, which may be null. Lookups that find nothing answer with
 * null or an empty list, so callers have to check.
 */
#include "core/rules/DataConstructor.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include "core/goods/WareHouseData.h"
#include "core/relations/PartyData.h"
#include "core/rules/BuildingInfoConfig.h"
#include "core/rules/ChatData.h"
#include "core/rules/Const.h"
#include "core/rules/HeroConfig.h"
#include "core/rules/HeroPaymentConfig.h"
#include "core/rules/MapItemConfig.h"
#include "core/rules/WeaponConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/IdCounter.h"
#include "core/state/MapBuildingData.h"
#include "core/state/PlayerData.h"
#include "core/state/WeaponData.h"
#include "engine/Resources.h"

namespace {

using KivaConfigReader::BuildingInfoConfig;

// Float to int truncation toward zero; NaN gives 0 and out-of-range values clamp.
int Truncate(float value) {
  // Casting NaN or an out-of-range float to int is undefined in C++, so these cases are settled
  // before the cast.
  if (std::isnan(value)) return 0;
  // The bound is 2 to the power 31, which a float holds exactly; the largest int, one less, would
  // be rounded up to it.
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Property sums wrap as the game's 32-bit integers do.

// Which kinds have a record class at all, and the classes named so far.
bool KindHasClass(BuildingType kind) {
  // NewBuildingRecord asks this before it looks for a maker. A maker registered for a kind that is
  // not listed here is therefore never called; add the kind here as well.
  switch (kind) {
    case BuildingType::House:
    case BuildingType::Field:
    case BuildingType::Warehouse:
    case BuildingType::Market:
    case BuildingType::IronHouse:
    case BuildingType::MilitaryBase:
    case BuildingType::Pasture:
    case BuildingType::Road:
    case BuildingType::AssetMono:
    case BuildingType::Totem:
    case BuildingType::DefenceBuilding:
    case BuildingType::AttackerBuilding:
    case BuildingType::WeaponHouse:
    case BuildingType::BookHouse:
    case BuildingType::Wall:
      return true;
    default:
      return false;
  }
}

// The registry is created and seeded at first use, so start-up code in other source files can
// register makers whatever the order of static initialisation.
std::map<BuildingType, DataConstructor::BuildingRecordMaker>& Makers() {
  static std::map<BuildingType, DataConstructor::BuildingRecordMaker> makers;
  // Seeding happens once per process. An emptied map stays empty, which is why
  // ResetBuildingClasses puts its two entries back itself.
  static bool seeded = false;
  if (!seeded) {
    seeded = true;
    // The return type is spelled out because the lambda must convert to a function pointer
    // returning the base pointer, while make_shared here yields a WareHouseData pointer.
    makers[BuildingType::Warehouse] = [](const std::string& p, int m) -> std::shared_ptr<MapBuildingData> {
      return std::make_shared<WareHouseData>(p, m);
    };
    makers[BuildingType::Road] = [](const std::string& p, int m) { return std::make_shared<MapBuildingData>(p, m); };
  }
  return makers;
}

// The cost of one level row: goods (scaled by the hero's factor, left out when free), then
// people, action points and the time less the hero's share.
std::vector<SingleReward> CostOfRow(const BuildingInfoConfig& row, const HeroAdditionPackage* pack, bool isFree) {
  // A null pack means no hero: goods and time stay as in the table. isFree removes the goods only;
  // the people, action point and time entries are appended even when their amount is 0.
  std::vector<SingleReward> cost;
  if (!isFree) cost = pack ? SingleReward::TimeList(row.Needs, pack->buildingAssetReduce) : row.Needs;
  int time = row.Uptime;
  // The saved time is cut to whole units, so a fraction is never credited to the hero. With Uptime
  // 10 and a share of 0.25 the saving is 2.5, cut to 2, and the time becomes 8.
  if (pack) time -= Truncate(pack->buildingTimeReduce * static_cast<float>(row.Uptime));
  cost.emplace_back(Const::PopulationRewardString, row.People, 0);
  cost.emplace_back(Const::ActiveRewardString, row.ActiveValue, 0);
  cost.emplace_back(Const::TimeRewardString, time, 0);
  return cost;
}

// A treasure of some tribe already carries this OnlyId.
bool TreasureIdInUse(const std::string& onlyId) {
  // Reads pdata without a check, so a game must exist; GetNewWeaponID makes sure of that first.
  // Empty slots among the tribes and their treasures are skipped.
  for (const auto& party : GameManager::pdata->Parties) {
    if (!party) continue;
    for (const auto& w : party->_weapons) {
      if (w && w->OnlyId == onlyId) return true;
    }
  }
  return false;
}

// Breaks at LF and drops one CR before it; a lone CR stays inside the line. Text that ends in LF
// yields a last empty line, which ParseChat takes as the end. The lines are views into the text
// and must not outlive it.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

// Empty cells are kept, so a blank answer does not shift the picture and side columns. Even an
// empty line gives one cell.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}

// The side cell: the integer 1 means right; anything else (another number, text) left.
bool IsRight(std::string_view cell) {
  while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
  while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
  int value = 0;
  // from_chars accepts neither leading blanks nor a plus sign, hence the trimming above. The whole
  // cell must be used up: " 1 " and "01" mean right, while "1x", "1.0", "+1" and an empty cell
  // mean left.
  auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  return ec == std::errc() && end == cell.data() + cell.size() && value == 1;
}

}  // namespace

// ---- Records of building kinds.

void DataConstructor::UseBuildingClass(BuildingType kind, BuildingRecordMaker make) { Makers()[kind] = make; }

// Both entries are copied out before the map is cleared, since Makers() will not seed them a
// second time.
void DataConstructor::ResetBuildingClasses() {
  auto& makers = Makers();
  auto warehouse = makers[BuildingType::Warehouse];
  auto road = makers[BuildingType::Road];
  makers.clear();
  makers[BuildingType::Warehouse] = warehouse;
  makers[BuildingType::Road] = road;
}

// The kind is taken from the item table by PrefabId, not from d. The two log messages tell apart a
// kind that can have no record and a kind whose maker is still to be registered, which points to a
// call made before start-up registration was done.
std::shared_ptr<MapBuildingData> DataConstructor::NewBuildingRecord(const MapBuildingData& d) {
  auto info = KivaConfigReader::MapItemConfig::Find(d.PrefabId);
  if (!info) return nullptr;
  if (!KindHasClass(info->Type)) {
    DevelopHelper::LogError("no building record for the kind " + BuildingTypeName(info->Type) + " of " + d.PrefabId);
    return nullptr;
  }
  auto it = Makers().find(info->Type);
  // A null maker can be stored through UseBuildingClass, so it is treated like a missing one.
  if (it == Makers().end() || it->second == nullptr) {
    DevelopHelper::LogError("the record class of " + BuildingTypeName(info->Type) + " has not been named yet");
    return nullptr;
  }
  return it->second(d.PrefabId, d.Mid);
}

// ---- Costs.

std::vector<SingleReward> DataConstructor::GetBuildingNeed(const MapBuildingData& d, bool isFree) {
  auto row = BuildingInfoConfig::Find(d.PrefabId, 1);
  return row ? CostOfRow(*row, nullptr, isFree) : std::vector<SingleReward>();
}

// Uses level 1 whatever d.Lv says. An empty list means that the table has no row; a free building
// still returns its people, action point and time entries.
std::vector<SingleReward> DataConstructor::GetBuildingNeedIncludeHero(const MapBuildingData& d,
                                                                      const HeroAdditionPackage& pack, bool isFree) {
  auto row = BuildingInfoConfig::Find(d.PrefabId, 1);
  return row ? CostOfRow(*row, &pack, isFree) : std::vector<SingleReward>();
}

// Looks for the row of d.Lv + 1, so a building at level 3 is charged from row 4. Past the last
// level in the table the list is empty, which must not be read as a free upgrade.
std::vector<SingleReward> DataConstructor::GetBuildingUpingNeedIncludeHero(const MapBuildingData& d,
                                                                           const HeroAdditionPackage& pack) {
  auto row = BuildingInfoConfig::Find(d.PrefabId, d.Lv + 1);
  return row ? CostOfRow(*row, &pack, false) : std::vector<SingleReward>();
}

// ---- Heroes.

HeroAdditionPackage DataConstructor::GetHeroAddition(const HeroData& hd) {
  return GetHeroAddition(hd.CivilValue(), hd.EconomyValue(), hd.ProduceValue());
}

// The divisions by 3 and 2 are on integers, the division by 100 in single precision.
HeroAdditionPackage DataConstructor::GetHeroAddition(int civil, int economy, int produce) {
  HeroAdditionPackage pack;
  // Three civil points make one percent: 10 / 3 is 3, so the share is 0.03, and 1 or 2 points save
  // nothing.
  pack.buildingTimeReduce = static_cast<float>(civil / 3) / 100.0f;
  // Two economy points take one percent off the goods: 5 / 2 is 2, so the factor is 0.98.
  pack.buildingAssetReduce = 1.0f - static_cast<float>(economy / 2) / 100.0f;
  // Two produce points add one percent: 5 / 2 is 2, so the factor is 1.02.
  pack.buildingWorkingAdd = static_cast<float>(produce / 2) / 100.0f + 1.0f;
  return pack;
}

std::shared_ptr<const KivaConfigReader::HeroPaymentConfig> DataConstructor::GetHeroPay(HeroType t) {
  return KivaConfigReader::HeroPaymentConfig::Find(t);
}

int DataConstructor::GetHeroNextUpExp(int currentLv) { return HeroData::NextUpExp(currentLv); }

// Makes a fresh object at each call. Its OnlyId is the same constant every time, so it marks "no
// hero" and cannot tell two such records apart.
std::shared_ptr<HeroData> DataConstructor::GetNullHero() {
  auto hero = std::make_shared<HeroData>();
  hero->HeroId = Const::nullHeroID;
  hero->OnlyId = Const::nullHeroID;
  hero->Lv = 1;
  hero->LocalMid = 0;
  return hero;
}

// With two heroes of this id in the state, the new one gets the id followed by 10002; without a
// game the count is 0 and the suffix 10000. The hero is not added to the state here, so a second
// call before the caller adds it gives the same OnlyId again.
std::shared_ptr<HeroData> DataConstructor::GetHeroInLib(const std::string& id) {
  auto row = KivaConfigReader::HeroConfig::Find(id);
  if (!row) return nullptr;
  int copies = 0;
  if (GameManager::pdata) {
    for (const auto& h : GameManager::pdata->heros) {
      if (h && h->HeroId == id) ++copies;
    }
  }
  return Util::CloneObject(std::make_shared<HeroData>(*row, id + std::to_string(10000 + copies)));
}

// ---- Treasures.

std::shared_ptr<WeaponData> DataConstructor::GetConfigWeapon(const std::string& wid) {
  auto row = KivaConfigReader::WeaponConfig::Find(wid);
  if (!row) return nullptr;
  return std::make_shared<WeaponData>(*row);
}

// A look at a treasure (the shop's hero detail shows the hero's own skill): it draws no serial,
// since every look would otherwise move the saved counter.
std::shared_ptr<WeaponData> DataConstructor::GetSkillDataInLib(const std::string& id) {
  auto row = KivaConfigReader::WeaponConfig::Find(id);
  return row ? WeaponData::WithoutSerial(*row) : nullptr;
}

// Each call with a game moves the counter, even if the caller then drops the number, so call it
// only for a treasure that is really made. Without a game it logs and returns 1, and no counter is
// touched.
int DataConstructor::GetNewWeaponID(const std::string& weaponId) {
  if (!GameManager::pdata) {
    DevelopHelper::LogError("GetNewWeaponID without a game: " + weaponId);
    return 1;
  }
  auto& counters = GameManager::pdata->_idSpwaner.EnsureCreated();
  const std::string name = "weapon" + weaponId;
  std::shared_ptr<IdCounter> counter;
  for (const auto& c : counters) {
    // The loop does not stop at a match, so with several counters of one name the last is used.
    if (c && c->Type == name) counter = c;
  }
  if (!counter) {
    // Starting at 0 makes 1 the first serial tried, because the loop below counts up before it
    // tests.
    counter = std::make_shared<IdCounter>(name, 0);
    counters.Add(counter);
  }
  do {
    // If the counter stands at 3 and some tribe holds the treasure whose id ends in serial 4, then
    // 4 is passed over and 5 is returned. The counter keeps the 5, so the next search starts at 6.
    ++counter->NowCount;
  } while (TreasureIdInUse(weaponId + std::to_string(counter->NowCount)));
  return counter->NowCount;
}

// ---- Dialogues.

std::shared_ptr<AChatData> DataConstructor::GetChat(const std::string& id) { return GetChatFile("Csv/chats/" + id); }

std::shared_ptr<AChatData> DataConstructor::GetEnemyInteractionChat(const std::string& id) {
  return GetChatFile("Csv/chats/enemyChat/" + id);
}

// A missing file returns null without a log entry from this method; a malformed one is logged with
// the message ParseChat wrote.
std::shared_ptr<AChatData> DataConstructor::GetChatFile(const std::string& path) {
  std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) return nullptr;
  std::string error;
  auto chat = ParseChat(path, *text, &error);
  if (!chat) DevelopHelper::LogError(error);
  return chat;
}

// Fills the lines only: the script's own id and OnFilish are left unset for the caller. The error
// pointer may be null, in which case the message is dropped and null is still returned.
std::shared_ptr<AChatData> DataConstructor::ParseChat(std::string_view path, std::string_view text, std::string* error) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  std::vector<std::string_view> lines = SplitLines(text);
  auto chat = std::make_shared<AChatData>();
  // Index 0 is the header. A file with nothing after it gives a script without lines, not null.
  for (size_t i = 1; i < lines.size(); ++i) {
    // A line of blanks is not empty: it counts as one cell and fails the check below.
    if (lines[i].empty()) break;
    std::vector<std::string_view> cells = SplitCells(lines[i]);
    // One short line discards the lines read before it too. Cells after the fifth are ignored.
    if (cells.size() < 5) {
      if (error) {
        *error = "dialogue " + std::string(path) + " line " + std::to_string(i + 1) + ": " +
                 std::to_string(cells.size()) + " cells, 5 needed (id, text, answer, picture, side)";
      }
      return nullptr;
    }
    auto line = std::make_shared<ChatData>();
    line->id = std::string(cells[0]);
    line->content = std::string(cells[1]);
    line->answer = std::string(cells[2]);
    // The cell holds just the picture id: "7" becomes "Art/HeroPic/7".
    line->iconPath = std::string(Const::heroTexture) + std::string(cells[3]);
    line->isRight = IsRight(cells[4]);
    chat->data.push_back(std::move(line));
  }
  return chat;
}

// ---- Small things.

std::string DataConstructor::GetSaveTitle() {
  // Without a game the title is an empty string.
  return GameManager::pdata ? std::string(GameManager::pdata->SaveFileName) : std::string();
}

// The index is not the enum's value: index 2 gives green, whose value is 3, so a cast would pick
// other colours. Indexes other than 2, 3 and 4, negative ones included, give blue.
PartyColor DataConstructor::GetPartyColor(int index) {
  switch (index) {
    case 2: return PartyColor::green;
    case 3: return PartyColor::organge;
    case 4: return PartyColor::purper;
    default: return PartyColor::blue;
  }
}
