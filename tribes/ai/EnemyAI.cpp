#include "tribes/ai/EnemyAI.h"

#include <filesystem>
#include <map>

#include "core/goods/GameTribeAssetManager.h"
#include "core/goods/GoodsData.h"
#include "core/goods/WareHouseData.h"
#include "core/relations/PartyData.h"
#include "core/rules/BuildingInfoConfig.h"
#include "core/rules/BuildingShopConfig.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/GoodsConfig.h"
#include "core/rules/HeroPaymentConfig.h"
#include "core/rules/HeroType.h"
#include "core/rules/MapItemConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "engine/DevLog.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"
#include "military/barracks/SoilderHouseData.h"
#include "tribes/ai/AiDataCenter.h"
#include "tribes/ai/EnemyAiBuildingFunction.h"
#include "tribes/ai/EnemyAiInteraction.h"

OrderedMap<int, int> EnemyAI::_aiTotemActive;
OrderedMap<int, EnemyAI::Record> EnemyAI::_aiOriginPlacementData;
std::string EnemyAI::totemLog;

namespace {

using Rewards = std::vector<SingleReward>;

bool IsPseudoId(const std::string& id) { return id == "people" || id == "active" || id == "time"; }

// A totem's working record while the layouts are first built.
struct PrivateTotemPlacementData {
  std::vector<Ai_BuildingPlacementData> buildings;
  Rewards goods;  // summed by goods id, first seen first
  std::vector<std::shared_ptr<SoilderHouseData>> soilderHouse;
  Rewards buildCosts;
  std::vector<std::pair<HeroType, int>> soldiers;  // by troop type, first seen first
  int population = 0;
};

void AddSoldiers(std::vector<std::pair<HeroType, int>>& soldiers, HeroType type, int count) {
  for (auto& [t, n] : soldiers) {
    if (t == type) {
      n += count;
      return;
    }
  }
  soldiers.emplace_back(type, count);
}

// Outside the tutorial a barracks goes to war full: an unbuilt first slot becomes infantry, and
// every slot considered is filled to its capacity.
void FillSlot(SoilderHouseDotData& slot) {
  if (slot.Type == HeroType::Null) {
    slot.Type = HeroType::infantry;
    slot.IsBuilt = true;
  }
  slot.CurrentSoilderCount = slot.MaxSoilder();
}

void RecordBarracks(PrivateTotemPlacementData& rec, const std::shared_ptr<SoilderHouseData>& house) {
  if (!GameManager::IsFreshDrama()) {
    FillSlot(house->Dot1());
    if (house->PrefabId == "soilderhouse2") {
      FillSlot(house->Dot2());
      FillSlot(house->Dot3());
    }
  }
  rec.soilderHouse.push_back(house);
  for (const auto* slot : {house->dot1.get(), house->dot2.get(), house->dot3.get()})
    if (slot && slot->CurrentSoilderCount > 0 && slot->Type != HeroType::Null)
      AddSoldiers(rec.soldiers, slot->Type, slot->CurrentSoilderCount);
}

EnemyAI::Record MakeRecord(int totemMid, const PrivateTotemPlacementData& rec) {
  auto out = std::make_shared<Ai_TotemPlacementData>();
  out->totemMid = totemMid;
  out->buildings = engine::serial::List<Ai_BuildingPlacementData>::CopyOf(rec.buildings);
  out->goods = engine::serial::List<SingleReward>::New();
  for (const SingleReward& g : rec.goods) out->goods.Add(SingleReward(g.id, g.count, 0));
  out->soilderHouse = engine::serial::List<std::shared_ptr<SoilderHouseData>>::CopyOf(rec.soilderHouse);
  int soldiers = 0;
  Rewards hirePay;
  for (const auto& [type, count] : rec.soldiers) {
    soldiers += count;
    auto pay = DataConstructor::GetHeroPay(type);
    if (!pay) {
      engine::DevLog::Error("no hire payment for a troop type of totem " + std::to_string(totemMid));
      continue;
    }
    hirePay = SingleReward::Plus(hirePay, SingleReward::TimeList(pay->HirePayment, static_cast<float>(count)));
  }
  Rewards need = SingleReward::Plus(hirePay, rec.buildCosts);
  need = SingleReward::Plus(need, Rewards{SingleReward("food", (soldiers + rec.population) * 50, 0)});
  out->_staticNeed = engine::serial::List<SingleReward>::CopyOf(need);
  out->soilderCount = soldiers;
  return out;
}

void Stock(int totemMid, const Rewards& need) {
  Rewards goods;
  for (const SingleReward& r : need)
    if (!IsPseudoId(r.id)) goods.push_back(r);
  GameTribeAssetManager::SetGoodIn(totemMid, goods);
}

// A building of the layout stands again: idle and ready at level 1, with its side tiles and
// its view, and no construction time.
void PlaceReady(const std::shared_ptr<MapBuildingData>& building) {
  if (MapManager::Instance) {
    MapManager::Instance->SetReadyBuildingIn(building);
  } else {
    MapManager::FileBuildingWithSides(building);
  }
}

bool TileFree(Dot d) {
  GameManager::ItemPtr item;
  return !GameManager::TryGetItemData(d, item);
}

bool FootprintFree(const KivaConfigReader::MapItemConfig& info, Dot p) {
  if (info.p4 && !(TileFree(p.P2()) && TileFree(p.P3()) && TileFree(p.PDown()))) return false;
  if (info.p9 && !(TileFree(p.P33()) && TileFree(p.P22()) && TileFree(p.P42()) && TileFree(p.P43()) &&
                   TileFree(p.P6())))
    return false;
  return true;
}

}  // namespace

std::string EnemyAI::RecordFileName(const std::string& saveFileName) { return saveFileName + "_aiRecord"; }

void EnemyAI::Active() {
  _aiOriginPlacementData.Clear();
  _aiTotemActive.Clear();
  EnemyAiInteraction::Active();
  LoadAiData();
}

void EnemyAI::LoadAiData() {
  if (!GameManager::pdata) return;
  const std::string name = RecordFileName(DataConstructor::GetSaveTitle());
  if (!Util::IsPlainFileName(name)) {
    engine::DevLog::Error("no layout records for a slot named " + name);
    return;
  }
  Records records;
  if (std::filesystem::exists(Util::SaveFilePath(name))) {
    std::string why;
    // A file that is there but does not read is kept: stocking again would hand every totem
    // its standing need a second time.
    if (!Util::Load(name, records, &why)) {
      engine::DevLog::Error("the layout records do not read; the computer tribes neither rebuild nor post needs "
                            "until the next launch: " + why);
      return;
    }
  } else {
    records = WriteBuildingPlacement();
  }
  for (const Record& r : records) SetOriginPlacementData(r);
}

EnemyAI::Records EnemyAI::WriteBuildingPlacement() {
  OrderedMap<int, PrivateTotemPlacementData> recs;
  auto& pd = *GameManager::pdata;
  const auto items = pd.MapItemDatas.View();
  for (const auto& item : items) {
    if (!item || item->IsSide || item->IsGarbage) continue;
    const int totem = item->BelongTotemMid();
    if (totem == -2) continue;
    if (!recs.Contains(totem)) recs.Set(totem, {});
    auto building = std::dynamic_pointer_cast<MapBuildingData>(item);
    if (!building) continue;
    PrivateTotemPlacementData& rec = *recs.Find(totem);
    if (auto row = building->BuildConfig()) {
      rec.buildCosts = SingleReward::Plus(rec.buildCosts, row->Needs);
    } else {
      engine::DevLog::Error("no level-1 building row for " + std::string(building->PrefabId));
    }
    if (auto house = std::dynamic_pointer_cast<SoilderHouseData>(building)) RecordBarracks(rec, house);
    if (auto home = std::dynamic_pointer_cast<HouseData>(building)) {
      const int max = home->MaxPopulation();
      rec.population += max;
      home->currentPopulation = max;
    }
    Ai_BuildingPlacementData place;
    place.buildingPrefabId = std::string(building->PrefabId);
    place.Position = building->TilePosition;
    place.Lv = building->Lv;
    rec.buildings.push_back(place);
    if (auto store = std::dynamic_pointer_cast<WareHouseData>(building))
      rec.goods = SingleReward::Plus(rec.goods, store->Goods().View());
  }
  auto result = Records::New();
  recs.ForEach([&](int totem, const PrivateTotemPlacementData& rec) {
    Record r = MakeRecord(totem, rec);
    Stock(totem, r->_staticNeed.View());
    result.Add(r);
  });
  Records copy = Util::CloneObject(result);
  const std::string slot = DataConstructor::GetSaveTitle();
  std::string why;
  if (!Util::Save(RecordFileName(slot), copy, &why)) {
    engine::DevLog::Error("the layout records were not written: " + why);
    return copy;
  }
  // The stocked game goes to disk with its records: quitting before the first round must not
  // leave a record file beside a slot that was never stocked. The writer thread places it
  // while the map starts; quitting or the next save waits for it.
  auto placed = [slot, time = pd.gameTime](bool ok, const std::string& why) {
    if (ok) {
      MapHooks::updateSaveInfo(slot, time);
    } else {
      engine::DevLog::Error("the stocked game was not saved: " + why);
    }
  };
  if (!Util::SaveInBackground(slot, placed, &why)) engine::DevLog::Error("the stocked game was not saved: " + why);
  return copy;
}

EnemyAI::Record EnemyAI::GetOriginPlacementData(int mid) {
  const Record* r = _aiOriginPlacementData.Find(mid);
  return r ? *r : nullptr;
}

void EnemyAI::SetOriginPlacementData(const Record& record) {
  if (record) _aiOriginPlacementData.Set(record->totemMid, record);
}

void EnemyAI::AiExecute() {
  if (!GameManager::pdata) return;
  PreExecute();
  const std::string me = GameManager::PlayerPartyId();
  const auto parties = GameManager::pdata->Parties.View();
  for (const auto& party : parties)
    if (party && party->PartyId != me) HandleParty(party->PartyId);
}

void EnemyAI::PreExecute() {
  OrderedMap<int, int> full;
  _aiTotemActive.ForEach([&](int mid, int) { full.Set(mid, kFullBudget); });
  _aiTotemActive = std::move(full);
  EnemyAiInteraction::PreExecute();
}

void EnemyAI::HandleParty(const std::string& partyId) {
  for (const auto& totem : GameManager::GetPartyAllTotems<TotemData>(partyId))
    if (totem->PartyId() != Const::WildTotemParyt) SingleTotemAi(totem->Mid);
}

void EnemyAI::SingleTotemAi(int totemMid) {
  totemLog.clear();
  auto td = std::dynamic_pointer_cast<TotemData>(GameManager::FindTotemRecord(totemMid));
  if (!td || td->PartyId() == GameManager::PlayerPartyId()) return;
  EnemyAiInteraction::HandleTotemDefence(totemMid);
  // A totem without a layout record has no standing need and no layout to rebuild.
  const bool recorded = GetOriginPlacementData(totemMid) != nullptr;
  if (recorded) CheckTotemGoodsLack(*td);
  TranslateGoods(totemMid);
  if (recorded) CheckAiBuildBuilding(*td);
  EnemyAiBuildingFunction::AiExecuteTotemBuilding(totemMid);
}

void EnemyAI::CheckTotemGoodsLack(TotemData& td) {
  Record rec = GetOriginPlacementData(td.Mid);
  if (!rec) return;
  const Rewards target = SingleReward::Plus(rec->goods.View(), rec->_staticNeed.View());
  Rewards stock;
  if (auto stores = GameManager::GetTotemWarehouses(td.Mid)) {
    for (const auto& store : stores)
      if (store) stock = SingleReward::Plus(stock, store->Goods().View());
  }
  Rewards lack;
  lack.reserve(target.size());
  for (const SingleReward& t : target) {
    int have = 0;
    for (const SingleReward& s : stock)
      if (s.id == t.id) have = s.count;
    lack.emplace_back(t.id, std::max(0, t.count - have), 0);
  }
  AiDataCenter::SendNeed(lack, td.Mid);
}

void EnemyAI::TranslateGoods(int totemMid) {
  int foodNeed = 0;
  int meatNeed = 0;
  for (const SingleReward& n : AiDataCenter::GetNeeds(totemMid)) {
    if (n.id == "food") foodNeed = n.count;
    if (n.id == "meat") meatNeed = n.count;
  }
  if (foodNeed < 1 && meatNeed < 1) return;
  const auto stores = GameManager::GetAllSpItemInTotem<WareHouseData>(totemMid);
  for (std::size_t w = stores.size(); w-- > 0;) {
    auto& goods = stores[w]->Goods();
    for (std::size_t s = goods.size(); s-- > 0;) {
      if (foodNeed < 1 && meatNeed < 1) return;
      if (s >= goods.size() || !goods[s] || goods[s]->Count <= 0) continue;
      const std::string id = goods[s]->GoodsId;
      const int count = goods[s]->Count;
      auto row = KivaConfigReader::GoodsConfig::Find(id);
      if (!row || row->Cost <= 0.0f) continue;
      int* need = nullptr;
      const char* into = nullptr;
      if (row->TranslateIndex == 1 && foodNeed > 0) {
        need = &foodNeed;
        into = "food";
      } else if (row->TranslateIndex == 2 && meatNeed > 0) {
        need = &meatNeed;
        into = "meat";
      }
      if (!need) continue;
      const float value = row->Cost * static_cast<float>(count);
      if (value > static_cast<float>(*need)) {
        // A stack worth more than the need: as many units as the need is worth, and never
        // none, or a dear good would give food for nothing.
        const int units = std::max(1, static_cast<int>(static_cast<float>(*need) / row->Cost));
        GameTribeAssetManager::UseTribeAssetExceptPopulation(totemMid, {SingleReward(id, units, 0)});
        GameTribeAssetManager::SetGoodIn(totemMid, SingleReward(into, *need, 0));
        *need = 0;
      } else {
        const int worth = static_cast<int>(value);
        GameTribeAssetManager::UseTribeAssetExceptPopulation(totemMid, {SingleReward(id, count, 0)});
        GameTribeAssetManager::SetGoodIn(totemMid, SingleReward(into, worth, 0));
        *need -= worth;
      }
    }
  }
}

void EnemyAI::CheckAiBuildBuilding(TotemData& td) {
  Record rec = GetOriginPlacementData(td.Mid);
  if (!rec) return;
  const auto& shop = KivaConfigReader::ConfigReader::Get<KivaConfigReader::BuildingShopConfig>();
  for (const Ai_BuildingPlacementData& entry : rec->buildings) {
    if (!TileFree(entry.Position)) continue;
    // Nothing is built while intruders stand in the area.
    if (EnemyAiInteraction::TotemExistEnemy(td.Mid)) return;
    const std::string prefab = entry.buildingPrefabId;
    bool sold = false;
    for (const auto& row : shop)
      if (row->PrefabID == prefab) sold = true;
    if (!sold) return;
    auto info = KivaConfigReader::MapItemConfig::Find(prefab);
    if (!info) return;
    if (!FootprintFree(*info, entry.Position)) continue;
    MapBuildingData shape(prefab, 0, entry.Position, 1);
    auto building = DataConstructor::NewBuildingRecord(shape);
    if (!building) return;
    building->TilePosition = entry.Position;
    building->Lv = 1;
    const Rewards cost = DataConstructor::GetBuildingNeed(*building, false);
    Rewards more;
    if (!GameTribeAssetManager::EnoughGoodsListInTotem(td.Mid, cost, more)) continue;
    if (!UseActive(td.Mid, kRebuildCost)) return;
    building->Mid = GameManager::GetMid(info->Type);
    building->StartIdle(9999);
    PlaceReady(building);
    GameTribeAssetManager::UseTribeAssets(td.Mid, building, cost);
    // The workers hired for it go home at once, as when a construction ends.
    building->Release();
  }
}

bool EnemyAI::UseActive(int mid, int count) {
  if (!_aiTotemActive.Contains(mid)) _aiTotemActive.Set(mid, kFullBudget);
  int& left = *_aiTotemActive.Find(mid);
  if (left < count) return false;
  left -= count;
  return true;
}

int EnemyAI::ActiveLeft(int mid) {
  const int* left = _aiTotemActive.Find(mid);
  return left ? *left : kFullBudget;
}

void EnemyAI::AddLog(const std::string& text) { totemLog += text; }

void EnemyAI::Reset() {
  _aiTotemActive.Clear();
  _aiOriginPlacementData.Clear();
  totemLog.clear();
  EnemyAiInteraction::Reset();
}
