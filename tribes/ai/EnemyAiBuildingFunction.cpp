#include "tribes/ai/EnemyAiBuildingFunction.h"

#include <algorithm>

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

void AcceptFinishedWork(MapBuildingData& md) {
  if (md.State == BuildingState::FilishBuilding) {
    md.ExecuteFilishBuilding();
  } else if (md.State == BuildingState::FilishUping) {
    md.ExecuteFilishUping();
  }
}

bool NeedsAnyOf(const Rewards& needs, const Rewards& goods) {
  for (const SingleReward& n : needs) {
    if (n.count <= 0) continue;
    for (const SingleReward& g : goods)
      if (g.id == n.id) return true;
  }
  return false;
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
      i = items.size();
      continue;
    }
    auto md = std::dynamic_pointer_cast<MapBuildingData>(items[i]);
    if (!md || md->IsSide || md->IsGarbage) continue;
    AiSingleBuilding(md);
  }
}

void EnemyAiBuildingFunction::AiSingleBuilding(const std::shared_ptr<MapBuildingData>& md) {
  if (!md) return;
  if (auto house = std::dynamic_pointer_cast<HouseData>(md)) {
    AiHouse(house);
  } else if (auto prod = std::dynamic_pointer_cast<ProductionBuildingData>(md)) {
    AiProductionBuilding(prod);
  } else if (auto store = std::dynamic_pointer_cast<WareHouseData>(md)) {
    AiWarehouse(store);
  } else if (auto barracks = std::dynamic_pointer_cast<SoilderHouseData>(md)) {
    AiSoilderHouse(barracks);
  } else if (auto market = std::dynamic_pointer_cast<MarketData>(md)) {
    AiMarket(market);
  } else if (auto asset = std::dynamic_pointer_cast<AssetMonoData>(md)) {
    AiAssetMono(asset);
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
        AiDataCenter::SendNeedLock(SingleReward(chosen->ResultID(), chosen->ResultCount(), 0), totem);
      } else {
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
  for (SoilderHouseDotData* slot : slots)
    if (slot->Type == HeroType::Null) slot->StartBuilding(HeroType::infantry);
  const std::string party = md->PartyId();
  for (SoilderHouseDotData* slot : slots) {
    if (slot->Type == HeroType::Null || slot->State != SoilderHosueDotState::Idle || slot->IsOnHiring ||
        slot->CurrentSoilderCount >= slot->MaxSoilder())
      continue;
    // A troop of the slot still out keeps the slot from recruiting.
    GameManager::ItemPtr out;
    if (slot->OutSidleSoilderMid != 0 && GameManager::TryGetItemData(slot->OutSidleSoilderMid, out) && out &&
        !out->IsGarbage)
      continue;
    std::string hero;
    if (!ExistIdleHero(party, hero)) continue;
    slot->OpenHire(hero);
  }
}

void EnemyAiBuildingFunction::AiMarket(const std::shared_ptr<MarketData>& md) {
  switch (md->State) {
    case BuildingState::Idle:
      if (!md->IsOn) md->OpenMarkert(Const::nullHeroID);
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
      const Rewards assets = amd->AssetNow().View();
      if (!NeedsAnyOf(AiDataCenter::GetNeeds(totem), assets)) return;
      Rewards more;
      if (!GameTribeAssetManager::EnoughGoodsListInTotem(totem, amd->GraspNeed(), more)) return;
      AiDataCenter::SendNeedLock(assets, totem);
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
