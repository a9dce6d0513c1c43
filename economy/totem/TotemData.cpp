/*
 * Runs a totem's life as a record: aura and level, sacrifices, shop offers, the weekly step and
 * capture. A sacrifice is paid by PaySacrifice, started separately, and ends in FilishWorking,
 * which feeds the gain to CurrentExp, where a level can rise. Costs, yields and aura needs are
 * looked up by the current level, so they change as soon as Lv does. Offers and capture both read
 * the area through AreaItems, which yields null when the game holds no item list for this totem.
 * Views, messages and other tribes are reached through hooks, with a fallback where none is
 * installed.
 */
#include "economy/totem/TotemData.h"

#include <algorithm>
#include <climits>

#include "core/goods/GameTribeAssetManager.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/MarketGoodsConfig.h"
#include "core/rules/TotemConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/services/EventCenter.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/GameTime.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/state/StateHooks.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/market/MarketData.h"
#include "economy/totem/TotemHooks.h"
#include "economy/totem/TotemOffers.h"
#include "engine/Random.h"

using KivaConfigReader::ConfigReader;
using KivaConfigReader::MarketGoodsConfig;
using KivaConfigReader::TotemConfig;

namespace {

constexpr int kWaitForPlayer = 9999;
// A draw makes one offer per market of the area, at least 2 and at most 100.
constexpr int kMinOffers = 2;
constexpr int kMaxOffers = 100;
// The tutorial's fixed offers: the first two always, the last two once a market is above level 1.
constexpr int kTutorialOffers[] = {19991, 19992};
constexpr int kTutorialMarketOffers[] = {19993, 19994};
// The offer kind of a hero.
constexpr int kHeroOffer = 1;
// Sacrifice marks are cleared on the first week of these years (in month 1).
constexpr int kSacrificeResetYears[] = {3, 6, 9, 12};

void CountPlayerEvent(const std::string& id, const std::string& subId) {
  StateHooks::addPlayerEvent(id, 1, subId);
}

void AddBuildInfo(const std::string& line) {
  StateHooks::addBuildInfo(line);
}

// Uses the installed hook if there is one; otherwise the missing hook is noted and the message
// still appears through UIManager.
void ShowPop(const PopData& pop) {
  if (TotemHooks::showPop) {
    TotemHooks::showPop(pop);
  } else {
    TotemHooks::showPop.NoteMissing();
    UIManager::ShowPop(pop);
  }
}

template <std::size_t N>
bool IsOneOf(int id, const int (&ids)[N]) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// A tribe's name for messages; its id when the tables have no name for it.
std::string TribeName(const std::string& partyId) {
  auto party = EnemyManager::GetParty(partyId);
  std::string name = party ? party->Name() : std::string();
  return name.empty() ? partyId : name;
}

// What a capture tears down: every building but trees, stones and totems.
bool IsTornDownByCapture(const MapItemData& record) {
  // The building test comes first because Dead casts the accepted record to MapBuildingData
  // without checking again.
  if (!dynamic_cast<const MapBuildingData*>(&record)) return false;
  if (dynamic_cast<const AssetMonoData*>(&record)) return false;
  return !RecordKinds::IsTotem(record);
}

}  // namespace

// ---- Aura and level

void TotemData::CurrentExp(int v) {
  // The value is stored before the checks, so it stays when the row is missing or the level is the
  // highest. One call raises at most one level: with NeedExp 100, a value of 130 gives the next
  // level and aura 0, not 30.
  _currentExp = v;
  auto row = Config();
  if (!row || v < row->NeedExp || Lv >= MaxLv()) return;
  _currentExp = 0;
  Lv += 1;
  if (!IsPlayerItem()) return;
  CountPlayerEvent("totemup", std::to_string(Lv));
  AddBuildInfo("[" + TotemName + "]已升级至" + std::to_string(Lv) + "级！");
}

int TotemData::NextLvExp() const {
  auto row = Config();
  return row ? row->NeedExp : 0;
}

std::shared_ptr<const TotemConfig> TotemData::Config() const {
  auto row = TotemConfig::Find(PrefabId, Lv);
  if (!row) DevelopHelper::LogError(std::string("配置未能找到 TotemConfig:") + PrefabId);
  return row;
}

std::vector<SingleReward> TotemData::SacrificeNeed() const {
  auto row = Config();
  return row ? row->Sacrifice : std::vector<SingleReward>();
}

std::vector<SingleReward> TotemData::PrayYield() const {
  auto row = Config();
  return row ? row->Pray : std::vector<SingleReward>();
}

// ---- Sacrifice

TotemData::SacrificeStatus TotemData::GetSacrificeStatus() {
  // The order matters: a totem at the highest level reports MaxLevel even while it is working or
  // marked as sacrificed.
  if (Lv >= MaxLv()) return SacrificeStatus::MaxLevel;
  if (IsSacrificing()) return SacrificeStatus::Sacrificing;
  if (wasSacrificed) return SacrificeStatus::SacrificedThisSeason;
  return SacrificeStatus::Open;
}

bool TotemData::CanPaySacrifice(std::vector<SingleReward>& more) {
  return GameTribeAssetManager::EnoughGoodsListInTotem(Mid, SacrificeNeed(), more);
}

bool TotemData::PaySacrifice() {
  // Both checks come before anything is taken, so a refusal costs nothing. The list of missing
  // goods is dropped here; a caller that wants to show it asks CanPaySacrifice.
  if (GetSacrificeStatus() != SacrificeStatus::Open) return false;
  std::vector<SingleReward> more;
  if (!CanPaySacrifice(more)) return false;
  // The workers are hired into the live record, which gives them back when the sacrifice ends.
  auto self = GameManager::GetItemData<TotemData>(Mid);
  if (self.get() != this) {
    DevelopHelper::LogError("sacrifice refused: totem " + std::to_string(Mid) + " is not the game's record");
    return false;
  }
  GameTribeAssetManager::UseTribeAssets(Mid, self, SacrificeNeed());
  return true;
}

void TotemData::StartWorking(int time) { MapBuildingData::StartWorking(time); }

// No hero experience for a sacrifice (intended).
void TotemData::FilishWorking() {
  auto row = Config();
  int gain = 0;
  if (row) gain = row->ExpPerSacrifice + engine::Random::Range(-row->ExpRandom, row->ExpRandom);
  // Runs before the closing message, so a level-up is reported ahead of the finished sacrifice.
  // That message names the rolled gain, even if part of it was lost in the level-up.
  CurrentExp(_currentExp + gain);
  State = BuildingState::Idle;
  FinishTime = kWaitForPlayer;
  Release();
  RebindView();
  if (!IsPlayerItem()) return;
  if (GameManager::IsFreshDrama()) CountPlayerEvent("sacrifice", "0");
  AddBuildInfo("[" + TotemName + "]的[祭祀]已完成,灵气+" + std::to_string(gain));
}

// ---- Shop offers

const std::vector<std::shared_ptr<MapItemData>>* TotemData::AreaItems() const {
  // The result points into the live list, so a caller whose work may change the area has to copy
  // it first, as Dead does.
  auto it = GameManager::TotemItems.find(Mid);
  if (it == GameManager::TotemItems.end()) {
    DevelopHelper::LogError("totem " + std::to_string(Mid) + " has no item list: its area counts as empty");
    return nullptr;
  }
  return &it->second;
}

std::vector<std::shared_ptr<MarketData>> TotemData::AreaMarkets() const {
  // Called only for its check and log entry; the markets themselves come from GameManager.
  if (!AreaItems()) return {};
  return GameManager::GetAllSpItemInTotem<MarketData>(Mid);
}

int TotemData::HighestMarketLevel(const std::vector<std::shared_ptr<MarketData>>& markets) {
  // Level 1 stands in for an area without markets, so rows with a MarketMinLv of 1 or less still
  // pass the level filter.
  if (markets.empty()) return 1;
  int best = markets.front()->Lv;
  for (const auto& m : markets) best = std::max(best, m->Lv);
  return best;
}

TotemData::OfferRows TotemData::GetGoodsCanGet() { return GetGoodsCanGet(AreaMarkets()); }

// A row must pass each filter: building value, best market level, and for heroes that the tutorial
// is over and the hero does not exist yet. With markets of levels 1 and 3, a row with MarketMinLv
// 3 passes and one with 4 is left out.
TotemData::OfferRows TotemData::GetGoodsCanGet(const std::vector<std::shared_ptr<MarketData>>& markets) {
  OfferRows rows;
  int marketLv = HighestMarketLevel(markets);
  int value = AreaItems() ? GameManager::GetTotemBuildingValue(Mid) : 0;
  bool tutorial = GameManager::IsFreshDrama();
  for (const auto& row : ConfigReader::Get<MarketGoodsConfig>()) {
    bool hero = row->Type == kHeroOffer;
    if (hero && tutorial) continue;
    if (value < row->MinMarketValue) continue;
    if (marketLv < row->MarketMinLv) continue;
    if (hero && GameManager::IsExistHero(row->MarketGoodsId)) continue;
    // Ids have to be unique because the draw finds and erases rows by Id.
    if (!rows.TryAdd(row->Id, row)) DevelopHelper::LogError("MarketGoodsConfig: the Id " + std::to_string(row->Id) + " is used twice");
  }
  return rows;
}

void TotemData::LoadNewGoods() {
  // The old offers go before anything is drawn, so each early return below leaves just the offers
  // added by this call.
  _shopGoods = engine::serial::List<std::shared_ptr<MarketShopGoodsData>>::New();
  const std::vector<std::shared_ptr<MarketData>> markets = AreaMarkets();

  // The tutorial takes fixed rows in table order, with no random draw and no filter on value or
  // hero.
  if (GameManager::IsFreshDrama()) {
    bool grownMarket = std::any_of(markets.begin(), markets.end(), [](const auto& m) { return m->Lv > 1; });
    for (const auto& row : ConfigReader::Get<MarketGoodsConfig>()) {
      if (IsOneOf(row->Id, kTutorialOffers) || (grownMarket && IsOneOf(row->Id, kTutorialMarketOffers)))
        _shopGoods.Add(TotemOffers::NewOffer(*row, Mid));
    }
    return;
  }

  OfferRows rows = GetGoodsCanGet(markets);
  // No market gives 2 draws, 5 markets give 5, and 150 give 100. The size is capped at INT_MAX
  // before the cast so that it cannot wrap to a negative number.
  int draws = std::clamp(static_cast<int>(std::min<std::size_t>(markets.size(), INT_MAX)), kMinOffers, kMaxOffers);
  for (int i = 0; i < draws; ++i) {
    // A short table ends the draw with the offers made so far.
    if (rows.empty()) {
      DevelopHelper::Log("totem " + std::to_string(Mid) + ": no offer row left after " + std::to_string(i) + " of " +
                         std::to_string(draws) + " draws");
      return;
    }
    // Rebuilt on each turn because the last drawn row is gone. With powers 10, 30 and 60 the total
    // is 100; once the 30 is drawn, the next turn works with 70. ids and powers are filled
    // together, so one index serves both.
    std::vector<int> ids;
    std::vector<int> powers;
    long long total = 0;
    rows.ForEach([&](int id, const auto& row) {
      ids.push_back(id);
      powers.push_back(row->Power);
      total += row->Power;
    });
    // The sum is kept in 64 bits and clamped, so large powers cannot overflow the int range.
    int r = engine::Random::Range(0, static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX)));
    int k = TotemOffers::Pick(powers, r);
    if (k < 0) {
      DevelopHelper::LogError("totem " + std::to_string(Mid) + ": the offer weights hold no row for " + std::to_string(r));
      return;
    }
    // The offer is made before the erase, which removes the row from the map it is read from.
    _shopGoods.Add(TotemOffers::NewOffer(**rows.Find(ids[k]), Mid));
    rows.Erase(ids[k]);
  }
}

// ---- Weekly step and finish handlers

void TotemData::PassOneRound() {
  // Other tribes' totems, and any totem while no player data is loaded, get only the common step.
  if (GameManager::pdata && IsPlayerItem()) {
    const GameTime& now = GameManager::pdata->gameTime;
    if (GameManager::IsFreshDrama()) LoadNewGoods();
    if (now.week == 1) LoadNewGoods();
    if (wasSacrificed) {
      for (int year : kSacrificeResetYears) {
        // Needs an exact match with the start of a listed year: a mark set in year 4 stays until
        // year 6 begins.
        if (now == GameTime(year, 1, 1, 0)) wasSacrificed = false;
      }
    }
    wasPrayed = false;
  }
  MapBuildingData::PassOneRound();
}

void TotemData::FilishBuilding() {
  // The common step comes first, so listeners to the event see the finished state. The two
  // handlers below keep the same order.
  MapBuildingData::FilishBuilding();
  EventCenter::CallEvent(TopEventType::TotemChange);
}

void TotemData::FilishCrash() {
  MapBuildingData::FilishCrash();
  EventCenter::CallEvent(TopEventType::TotemChange);
}

void TotemData::FilishUping() {
  MapBuildingData::FilishUping();
  EventCenter::CallEvent(TopEventType::TotemChange);
}

// ---- Capture

void TotemData::Dead(IAttack* attacker) {
  // A null attacker also gives null here and takes the same refusal path.
  auto* attackerItem = dynamic_cast<MapItemData*>(attacker);
  if (!attackerItem) {
    // Nobody to hand the totem to: it stays with its tribe, and is never left without hit points.
    DevelopHelper::LogError("totem " + std::to_string(Mid) + " used up by an attacker that is no map item: not captured");
    if (auto health = Health()) health->Cure(health->MaxHp());
    RebindView();
    return;
  }
  // Kept before SetPartyId replaces it; the last-totem check at the end needs the former owner.
  std::string oldParty = PartyId();
  std::string newParty = attackerItem->PartyId();
  SetPartyId(newParty);
  // Set before the aura is emptied, so CurrentExp looks up the level 1 row, and before the cure,
  // so MaxHp is read for the new level and tribe.
  Lv = 1;
  CurrentExp(0);
  if (auto health = Health()) health->Cure(health->MaxHp());

  // Every other building of the area goes; a side tile goes with its building, so that the
  // trees, stones and totems keep theirs.
  std::vector<engine::Vec3> positions;
  std::vector<std::shared_ptr<MapBuildingData>> doomed;
  if (const auto* items = AreaItems()) {
    const std::vector<std::shared_ptr<MapItemData>> area = *items;  // the crashes change the live list
    for (const auto& item : area) {
      if (!item || item->IsGarbage) continue;
      std::shared_ptr<MapItemData> building = item;
      std::shared_ptr<MapItemData> main;
      // A side tile is judged by its main building. If that record cannot be found, the side tile
      // is judged by itself.
      if (item->IsSide && GameManager::TryGetItemData(item->MainMid, main)) building = main;
      if (!IsTornDownByCapture(*building)) continue;
      // One position per tile, but one doomed entry per building: a main tile with three side
      // tiles gives four positions and a single crash. Without the search below, the same building
      // would be crashed once for each tile.
      positions.push_back(item->TilePosition.WorldPosition());
      auto b = std::static_pointer_cast<MapBuildingData>(building);
      if (std::find(doomed.begin(), doomed.end(), b) == doomed.end()) doomed.push_back(std::move(b));
    }
  }
  // The crashes wait until the scan is over, so main buildings can still be looked up during it.
  // doomed shares ownership, which keeps each record alive through its own crash.
  for (const auto& b : doomed) {
    // Read before the crash, so clearing the view does not depend on what the record still holds
    // afterwards.
    MapItem* view = b->Item();
    b->ExecuteFinishCrash();
    if (view) StateHooks::clearView(*view);
  }

  ShowPop(Util::GetReporterPopData("图腾【" + TotemName + "】已经被【" + TribeName(newParty) + "】攻占", true, "提示"));
  if (TotemHooks::refreshMinimap) {
    TotemHooks::refreshMinimap();
  } else {
    TotemHooks::refreshMinimap.NoteMissing();
    DevelopHelper::Log("totem " + std::to_string(Mid) + " captured: no minimap to rebuild");
  }
  // Without a live view there is nothing to draw, so neither the effects nor the rebinding run.
  if (MapItem* view = Item()) {
    if (TotemHooks::showCapture) {
      TotemHooks::showCapture(*view, *this, attacker, positions);
    } else {
      TotemHooks::showCapture.NoteMissing();
      DevelopHelper::Log("totem " + std::to_string(Mid) + " captured: no capture effects, the view is only drawn again");
      RebindView();
    }
  }
  if (attackerItem->IsPlayerItem()) CountPlayerEvent("attackover", std::to_string(Mid));
  // Checked after the change of tribe, so this totem no longer counts for its former owner. The
  // wild tribe is left out: losing its last totem has no consequence here.
  if (oldParty != Const::WildTotemParyt && GameManager::GetPartyAllTotems<TotemData>(oldParty).empty()) {
    if (TotemHooks::partyDead) {
      TotemHooks::partyDead(oldParty);
    } else {
      TotemHooks::partyDead.NoteMissing();
      DevelopHelper::LogError("tribe " + oldParty + " lost its last totem: no tribes code to mark it dead");
    }
  }
}
