/*
 * Runs one computer-tribe totem's buildings for a turn. AiExecuteTotemBuilding walks the totem's
 * item list and hands each live building to AiSingleBuilding, which picks a handler by the
 * record's class. The handlers for production, markets and harvested assets switch on the
 * building's State and take one step per visit, so starting work and collecting it fall in
 * different visits. Production and harvesting both read the totem's needs from AiDataCenter and
 * lock the goods they are about to bring in, which ties later choices to earlier ones.
 */
#include "tribes/ai/EnemyAiBuildingFunction.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "core/goods/GameTribeAssetManager.h"
#include "core/goods/WareHouseData.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/HeroType.h"
#include "core/rules/ProductionConfig.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/house/HouseData.h"
#include "economy/market/MarketData.h"
#include "economy/production/ProductionBuildingData.h"
#include "economy/production/ProductionData.h"
#include "military/barracks/SoilderHouseData.h"
#include "tribes/ai/AiDataCenter.h"

namespace {

using Rewards = std::vector<SingleReward>;

// The else matters: State is tested again only when the first test failed, so one call accepts at
// most one finished job even if accepting it changes State. In other states nothing happens.
void AcceptFinishedWork(MapBuildingData& md) {
  if (md.State == BuildingState::FilishBuilding) {
    md.ExecuteFilishBuilding();
  } else if (md.State == BuildingState::FilishUping) {
    md.ExecuteFilishUping();
  }
}

// One good with a need above zero is enough; an empty list gives false.
bool NeedsAnyOf(int totemMid, const Rewards& goods) {
  for (const SingleReward& g : goods)
    if (AiDataCenter::NeedOf(totemMid, g.id) > 0) return true;
  return false;
}

// What the AI does with a record, by its class. A turn visits every building of every area,
// so the class is told once per record class and then looked up by its type.
enum class Kind { None, House, Production, Warehouse, Barracks, Market, AssetMono };

// The first matching test wins, so a class deriving from two of these would take the earlier kind.
// A new building class gets no AI until it has a test here and a case in AiSingleBuilding.
Kind TellKind(const MapBuildingData& md) {
  if (dynamic_cast<const HouseData*>(&md)) return Kind::House;
  if (dynamic_cast<const ProductionBuildingData*>(&md)) return Kind::Production;
  if (dynamic_cast<const WareHouseData*>(&md)) return Kind::Warehouse;
  if (dynamic_cast<const SoilderHouseData*>(&md)) return Kind::Barracks;
  if (dynamic_cast<const MarketData*>(&md)) return Kind::Market;
  if (dynamic_cast<const AssetMonoData*>(&md)) return Kind::AssetMono;
  return Kind::None;
}

Kind KindOf(const MapBuildingData& md) {
  static std::unordered_map<std::type_index, Kind> kinds;
  // typeid on a reference to a polymorphic object yields its most derived class, so each concrete
  // class has its own entry and the chain of casts runs once for it.
  const std::type_index type(typeid(md));
  auto it = kinds.find(type);
  if (it == kinds.end()) it = kinds.emplace(type, TellKind(md)).first;
  return it->second;
}

}  // namespace

void EnemyAiBuildingFunction::AiExecuteTotemBuilding(int totemMid) {
  if (!GameManager::FindTotemRecord(totemMid)) return;
  const auto& items = GameManager::GetAllItemInTotem(totemMid);
  // Walked by index from the end: a record removed during its own visit shifts only those
  // already visited. The list may also shrink by more than one; the index is clamped.
  for (std::size_t i = items.size(); i-- > 0;) {
    if (i >= items.size()) {
      if (items.empty()) break;
      // With ten items, if the visit at index 7 removes five, index 6 is past the end: i becomes 5
      // and the loop's decrement resumes at 4, the new last item.
      i = items.size();
      continue;
    }
    const auto& item = items[i];
    if (!item || item->IsSide || item->IsGarbage) continue;
    if (!dynamic_cast<MapBuildingData*>(item.get())) continue;
    // The cast makes a shared pointer of its own, which keeps the record alive through the visit
    // even if the list drops it. The reference item must not be used after this call.
    AiSingleBuilding(std::static_pointer_cast<MapBuildingData>(item));
  }
}

void EnemyAiBuildingFunction::AiSingleBuilding(const std::shared_ptr<MapBuildingData>& md) {
  if (!md) return;
  // The static casts rely on TellKind having proved the class with a dynamic cast; a case paired
  // with the wrong type would be undefined behaviour.
  switch (KindOf(*md)) {
    case Kind::House: AiHouse(std::static_pointer_cast<HouseData>(md)); break;
    case Kind::Production: AiProductionBuilding(std::static_pointer_cast<ProductionBuildingData>(md)); break;
    case Kind::Warehouse: AiWarehouse(std::static_pointer_cast<WareHouseData>(md)); break;
    case Kind::Barracks: AiSoilderHouse(std::static_pointer_cast<SoilderHouseData>(md)); break;
    case Kind::Market: AiMarket(std::static_pointer_cast<MarketData>(md)); break;
    case Kind::AssetMono: AiAssetMono(std::static_pointer_cast<AssetMonoData>(md)); break;
    case Kind::None: break;
  }
}

void EnemyAiBuildingFunction::AiHouse(const std::shared_ptr<HouseData>& md) { md->isOn = true; }

void EnemyAiBuildingFunction::AiWarehouse(const std::shared_ptr<WareHouseData>&) {}

bool EnemyAiBuildingFunction::CompareGoUping(const std::shared_ptr<MapBuildingData>&) { return false; }

std::vector<std::shared_ptr<ProductionData>> EnemyAiBuildingFunction::GetProductionCanProduce(
    const ProductionBuildingData& pd) {
  std::vector<std::shared_ptr<ProductionData>> out;
  const float index = pd.ProductionBuildingIndex();
  for (const auto& row : KivaConfigReader::ConfigReader::Get<KivaConfigReader::ProductionConfig>()) {
    // A recipe is dropped when it belongs to another building index or needs a higher level: at Lv
    // 2 a row asking for 3 is skipped, one asking for 2 is kept.
    if (static_cast<float>(row->ProductionBuildngIndex) != index || row->NeedBuildingLv > pd.Lv) continue;
    out.push_back(std::make_shared<ProductionData>(row->GoodsId));
  }
  return out;
}

void EnemyAiBuildingFunction::AiProductionBuilding(const std::shared_ptr<ProductionBuildingData>& md) {
  switch (md->State) {
    case BuildingState::Idle: {
      auto recipes = GetProductionCanProduce(*md);
      if (recipes.empty()) return;
      const int totem = md->BelongTotemMid();
      const Rewards needs = AiDataCenter::GetNeeds(totem);
      // The last need in list order that a recipe makes wins; the recipe made is the one
      // whose result matched.
      std::shared_ptr<ProductionData> chosen;
      // The outer loop has no break, so later needs overwrite earlier ones. With needs A 5, B 0, C
      // 2 and recipes for all three, A is chosen first, B is skipped for its zero count, and C
      // ends up chosen.
      for (const SingleReward& n : needs) {
        if (n.count <= 0) continue;
        for (const auto& r : recipes) {
          if (r->ResultID() == n.id) {
            chosen = r;
            break;
          }
        }
      }
      if (chosen) {
        // Locks the recipe's whole result count, even when the need is smaller. The fallback below
        // answers no need and therefore locks nothing.
        AiDataCenter::SendNeedLock(SingleReward(chosen->ResultID(), chosen->ResultCount(), 0), totem);
      } else {
        // Without a matching need the building still works, on the first recipe in table order;
        // recipes is known not to be empty here.
        chosen = recipes.front();
      }
      md->currentProduction = chosen;
      md->heroOnlyId = Const::nullHeroID;
      md->StartWorking(chosen->NeedTime());
      return;
    }
    case BuildingState::FilishBuilding:
    case BuildingState::FilishUping:
      AcceptFinishedWork(*md);
      return;
    case BuildingState::FilishSth: {
      Rewards got;
      md->ExecuteGetWorkBack(got);
      return;
    }
    default:
      return;
  }
}

bool EnemyAiBuildingFunction::ExistIdleHero(const std::string& partyId, std::string& heroOnlyId) {
  // Cleared first, so a false result leaves an empty id and not the caller's old one.
  heroOnlyId.clear();
  if (!GameManager::pdata) return false;
  for (const auto& h : GameManager::pdata->heros) {
    if (h && h->LocalParty == partyId && h->IsFree()) {
      heroOnlyId = h->OnlyId;
      return true;
    }
  }
  return false;
}

void EnemyAiBuildingFunction::AiSoilderHouse(const std::shared_ptr<SoilderHouseData>& md) {
  const int max = md->MaxDotCount();
  std::vector<SoilderHouseDotData*> slots{&md->Dot1()};
  if (max > 1) {
    slots.push_back(&md->Dot2());
    slots.push_back(&md->Dot3());
  }
  // Empty slots get their type in a first pass over all slots; the second pass then judges each by
  // the state StartBuilding left it in.
  for (SoilderHouseDotData* slot : slots)
    if (slot->Type == HeroType::Null) slot->StartBuilding(HeroType::infantry);
  const std::string party = md->PartyId();
  for (SoilderHouseDotData* slot : slots) {
    if (slot->Type == HeroType::Null || slot->State != SoilderHosueDotState::Idle || slot->IsOnHiring ||
        slot->CurrentSoilderCount >= slot->MaxSoilder())
      continue;
    // A troop of the slot still out keeps the slot from recruiting.
    GameManager::ItemPtr out;
    // A stored troop id alone does not block the slot: if the record can't be found or is garbage,
    // recruiting goes on.
    if (slot->OutSidleSoilderMid != 0 && GameManager::TryGetItemData(slot->OutSidleSoilderMid, out) && out &&
        !out->IsGarbage)
      continue;
    std::string hero;
    // Looked up again for each slot, so the choice reflects what the previous slot's OpenHire did
    // to the heroes.
    if (!ExistIdleHero(party, hero)) continue;
    slot->OpenHire(hero);
  }
}

void EnemyAiBuildingFunction::AiMarket(const std::shared_ptr<MarketData>& md) {
  switch (md->State) {
    case BuildingState::Idle:
      if (!md->IsOn) md->OpenMarkert(Const::nullHeroID);
      // Checked on every idle visit, whether or not the market was opened just now; zero coins
      // skip the collection.
      if (md->AccumulatedCoin > 0) {
        Rewards got;
        md->ExecuteGetWorkBack(got);
      }
      return;
    case BuildingState::FilishBuilding:
    case BuildingState::FilishUping:
      AcceptFinishedWork(*md);
      return;
    case BuildingState::Working:
      // Markets never work for the computer tribes.
      md->StartIdle(9999);
      return;
    default:
      return;
  }
}

void EnemyAiBuildingFunction::AiAssetMono(const std::shared_ptr<AssetMonoData>& amd) {
  const int totem = amd->BelongTotemMid();
  switch (amd->State) {
    case BuildingState::Idle: {
      const Rewards& assets = amd->AssetNow().View();
      // A single needed good justifies the harvest. If it yields A and B and only B is needed, it
      // goes ahead, and the lock below covers both.
      if (!NeedsAnyOf(totem, assets)) return;
      Rewards more;
      if (!GameTribeAssetManager::EnoughGoodsListInTotem(totem, amd->GraspNeed(), more)) return;
      // Sent before DeepGet and as a copy, because assets is only a view of the record's current
      // goods and the harvest works on that same record.
      AiDataCenter::SendNeedLock(Rewards(assets), totem);
      amd->heroOnlyId = Const::nullHeroID;
      amd->DeepGet();
      return;
    }
    case BuildingState::FilishBuilding:
    case BuildingState::FilishUping:
      AcceptFinishedWork(*amd);
      return;
    case BuildingState::FilishSth: {
      Rewards got;
      // The harvest's goods are in: their locks go, as a production's do.
      if (amd->ExecuteGetWorkBack(got)) AiDataCenter::UnlockNeed(got, totem);
      return;
    }
    default:
      return;
  }
}
