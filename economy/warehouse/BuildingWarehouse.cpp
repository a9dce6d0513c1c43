#include "economy/warehouse/BuildingWarehouse.h"

#include <typeinfo>

#include "core/goods/WareHouseData.h"
#include "core/rules/BuildingType.h"
#include "core/rules/Const.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "economy/warehouse/WarehouseHooks.h"
#include "map/MapManager.h"
#include "map/view/MapItem.h"

namespace {

// Every amount of the load is there to take: none negative, none beyond its stack. A transport
// page left open while the stock changed must not drive a stack below zero.
bool HoldsLoad(const WareHouseData& w, const engine::serial::List<SingleReward>& goods, std::string& why) {
  for (const SingleReward& r : goods) {
    if (r.count < 0 || r.count > w.GetGoodsCount(r.id)) {
      why = r.id + " " + std::to_string(r.count) + " of " + std::to_string(w.GetGoodsCount(r.id));
      return false;
    }
  }
  return true;
}

}  // namespace

std::shared_ptr<WareHouseData> BuildingWarehouse::WarehouseItemData() const {
  auto w = std::dynamic_pointer_cast<WareHouseData>(data);
  if (!w && data) DevelopHelper::Log(std::string("仓库数据错误") + typeid(*data).name());
  return w;
}

void BuildingWarehouse::ShowAroundDot(const std::string& honlyid, Load goods) {
  if (!data) return;
  PreGoSoilder(data->TilePosition, honlyid, std::move(goods));
}

std::shared_ptr<MapItemData> BuildingWarehouse::StartWagon(Dot pos, const std::string& honlyid, const Load& goods,
                                                           MapItem*& view) {
  view = nullptr;
  auto store = WarehouseItemData();
  if (!store) return nullptr;
  std::string why;
  if (!HoldsLoad(*store, goods, why)) {
    DevelopHelper::LogError("wagon start refused: the warehouse no longer holds " + why);
    return nullptr;
  }
  // A wagon needs a real hero of the game: the stand-in for an unknown id is shared by all.
  auto hero = GameManager::GetHero(honlyid);
  if (!hero || hero->OnlyId != honlyid || honlyid == Const::nullHeroID) {
    DevelopHelper::LogError("wagon start refused: no hero " + honlyid);
    return nullptr;
  }
  if (!WarehouseHooks::makeWagon || !MapManager::Instance) {
    DevelopHelper::LogError("wagon start refused: no wagons on this map");
    return nullptr;
  }
  const int mid = GameManager::GetMid(BuildingType::Movement);
  auto wagon = WarehouseHooks::makeWagon(mid, pos, 100, honlyid, GameManager::PlayerPartyId(), store->Mid, goods);
  if (!wagon) return nullptr;
  view = MapManager::Instance->SetItemIn(wagon, true);
  hero->LocalMid = wagon->Mid;
  store->Use(goods);
  return wagon;
}

void BuildingWarehouse::PreGoSoilder(Dot pos, const std::string& honlyid, Load goods) {
  MapItem* view = nullptr;
  auto wagon = StartWagon(pos, honlyid, goods, view);
  if (!wagon) return;
  PreSoilder = view;
  preSoilderMid_ = wagon->Mid;
  if (view) view->TryClick();
  engine::ObjectRef self(gameObject());
  MapManager::Instance->RigisteCancelAction([self, honlyid, goods] {
    engine::GameObject* o = self.get();
    auto* me = o && !o->destroyed() ? o->GetComponent<BuildingWarehouse>() : nullptr;
    if (me) me->CancelGoSoilder(honlyid, goods);
  });
}

void BuildingWarehouse::CancelGoSoilder(const std::string& honlyid, Load goods) {
  const int mid = preSoilderMid_;
  GameManager::ItemPtr wagon;
  // Once the wagon is gone (cancelled already, or its record removed) there is nothing to undo:
  // the goods must not come back twice.
  if (mid == 0 || !GameManager::TryGetItemData(mid, wagon) || !wagon || wagon->IsGarbage) return;
  preSoilderMid_ = 0;
  if (auto store = WarehouseItemData()) store->PutIn(goods);
  if (auto hero = GameManager::GetHero(honlyid)) hero->Release();
  MapItem* view = PreSoilder && PreSoilder->data && PreSoilder->data->Mid == mid ? PreSoilder : MapManager::GetItem(mid);
  if (view) view->Clear();
  PreSoilder = nullptr;
  GameManager::CrashMovement(mid);
}

void BuildingWarehouse::AutoGoTranslate(const std::string& honlyid, Load goods, int totemMid) {
  if (!data) return;
  MapItem* view = nullptr;
  auto wagon = StartWagon(data->TilePosition, honlyid, goods, view);
  if (!wagon) return;
  WarehouseHooks::delegateGoTotem(*wagon, totemMid, true);
}
