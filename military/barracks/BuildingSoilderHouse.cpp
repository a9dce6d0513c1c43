#include "military/barracks/BuildingSoilderHouse.h"

#include "core/rules/BuildingType.h"
#include "core/rules/Const.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/StateHooks.h"
#include "core/ui/UiPops.h"
#include "map/MapManager.h"
#include "map/view/MapItem.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/troop/SoilderItemData.h"

std::shared_ptr<SoilderHouseData> BuildingSoilderHouse::SoilderHouseItemData() const {
  return std::dynamic_pointer_cast<SoilderHouseData>(data);
}

void BuildingSoilderHouse::OnSpwan(std::shared_ptr<MapItemData> d) {
  BuildingItem::OnSpwan(std::move(d));
  _shd = SoilderHouseItemData();
}

void BuildingSoilderHouse::ClickToGetWorkBack() {
  BuildingItem::ClickToGetWorkBack();
  StartIdle(9999);
}

bool BuildingSoilderHouse::ShowAroundDot(SoilderHouseDotData& dd, const std::string& honlyid) {
  auto house = SoilderHouseItemData();
  if (!house) return false;
  if (dd.SoilderHouseMid != house->Mid || house->GetDot(dd.Index) != &dd) {
    DevelopHelper::LogError("send-out refused: the slot is not this barracks' own");
    return false;
  }
  if (!dd.CanGoWar()) {
    DevelopHelper::LogError("send-out refused: the slot holds no soldiers");
    return false;
  }
  selectedDot = &dd;
  selectedIndex_ = dd.Index;
  // The state before the send-out is kept first: placing the troop must not lose it.
  const TempGoData before{dd.IsOnHiring, dd.CurrentSoilderCount, std::string(dd.HeroOnlyId)};
  if (!PreGoSoilder(house->TilePosition, honlyid)) return false;
  temp = before;
  if (dd.IsOnHiring) dd.StopHire();
  dd.ClearSoilder();
  MapItem* view = nullptr;
  if (MapManager::TryGetItem(dd.SoilderHouseMid, view))
    if (auto* me = dynamic_cast<BuildingSoilderHouse*>(view)) me->Refresh();
  return true;
}

bool BuildingSoilderHouse::PreGoSoilder(Dot pos, const std::string& honlyid) {
  auto house = SoilderHouseItemData();
  SoilderHouseDotData* dd = house ? house->GetDot(selectedIndex_) : nullptr;
  if (!dd || !MapManager::Instance) return false;
  // A troop needs a real hero of the game: the stand-in for an unknown id is shared by all.
  auto hero = GameManager::GetHero(honlyid);
  if (!hero || hero->OnlyId != honlyid || honlyid == Const::nullHeroID || !hero->IsFree()) {
    DevelopHelper::LogError("send-out refused: no free hero " + honlyid);
    return false;
  }
  // One unit a tile: the barracks' door must be clear.
  if (auto* standing = GameManager::AllMovementDataByDotCache.Find(pos); standing && *standing && !(*standing)->IsGarbage) {
    UiPops::TipPop("兵营门口已有部队，请先将其调离。", "提示", "cm");
    return false;
  }
  const int mid = GameManager::GetMid(BuildingType::Movement);
  auto troop = std::make_shared<SoilderItemData>(HeroTypeName(dd->Type), mid, pos, dd->CurrentSoilderCount, honlyid,
                                                 dd->Type, house->PartyId(), house->Mid, SoilderMissionType::Attack);
  troop->DelegateType = SoilderDelegateType::Null;
  MapItem* view = MapManager::Instance->SetItemIn(troop, true);
  PreSoilder = view;
  preSoilderMid_ = mid;
  hero->LocalMid = mid;
  if (view) view->TryClick();
  if (StateHooks::refreshLocationPanel) StateHooks::refreshLocationPanel();
  engine::ObjectRef self(gameObject());
  MapManager::Instance->RigisteCancelAction([self, honlyid] {
    engine::GameObject* o = self.get();
    auto* me = o && !o->destroyed() ? o->GetComponent<BuildingSoilderHouse>() : nullptr;
    if (me) me->CancelGoSoilder(honlyid);
    if (StateHooks::refreshLocationPanel) StateHooks::refreshLocationPanel();
  });
  return true;
}

void BuildingSoilderHouse::CancelGoSoilder(const std::string& honlyid) {
  const int mid = preSoilderMid_;
  GameManager::ItemPtr troop;
  // Once the troop is gone (cancelled already, or lost) there is nothing to undo: the soldiers
  // must not come back twice.
  if (mid == 0 || !GameManager::TryGetItemData(mid, troop) || !troop || troop->IsGarbage) return;
  // A troop that got an order is out for good.
  if (auto s = std::dynamic_pointer_cast<SoilderItemData>(troop); s && s->DelegateType != SoilderDelegateType::Null) return;
  preSoilderMid_ = 0;
  if (auto hero = GameManager::GetHero(honlyid)) hero->Release();
  // The view is looked up by the troop's id: the one kept at the send-out may have gone since.
  if (MapItem* view = MapManager::GetItem(mid)) view->Clear();
  PreSoilder = nullptr;
  GameManager::CrashMovement(mid);
  auto house = SoilderHouseItemData();
  SoilderHouseDotData* dd = house ? house->GetDot(selectedIndex_) : nullptr;
  if (dd) {
    dd->CurrentSoilderCount = temp.SoilderCount;
    if (temp.IsHiring) dd->OpenHire(temp.HireHeroId);
  }
  Refresh();
}
