#include "military/transport/TransporterMovement.h"

#include <algorithm>
#include <utility>

#include "core/goods/WareHouseData.h"
#include "core/grid/PathPackage.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordCast.h"
#include "core/state/RecordKinds.h"
#include "map/view/HeroAnimator.h"
#include "map/view/MapItem.h"
#include "military/transport/TransporterData.h"

std::vector<Dot> TransporterMovement::recursionListCanReach;

namespace {

// A breadth-first walk from pos with `range` moves: every tile met is asked once, in the
// neighbour order (x, y-1), (x-1, y), (x+1, y), (x, y+1); a passable one is walked on with one
// move fewer. The moves left on arrival sit on a square of side 2 range + 1 around pos, so a
// search touches no map-sized structure. The result holds pos and the tiles one may stop on.
std::vector<Dot> Reach(Dot pos, int range, const TransporterData& wagon) {
  range = std::clamp(range, 0, 100);
  const int side = 2 * range + 1;
  std::vector<signed char> seen(static_cast<std::size_t>(side) * side, -1);
  auto at = [&](Dot d) -> signed char& {
    return seen[static_cast<std::size_t>(d.X - pos.X + range) * side + static_cast<std::size_t>(d.Y - pos.Y + range)];
  };
  std::vector<Dot> chosen{pos};
  at(pos) = static_cast<signed char>(range);
  std::vector<Dot> level{pos}, next;
  for (int steps = range; steps > 0 && !level.empty(); --steps) {
    next.clear();
    for (const Dot& d : level) {
      for (const Dot n : {Dot(d.X, d.Y - 1), Dot(d.X - 1, d.Y), Dot(d.X + 1, d.Y), Dot(d.X, d.Y + 1)}) {
        signed char& mark = at(n);
        if (mark >= 0) continue;
        bool canPass = false;
        const bool stop = TransporterMovement::RecurseItemCanGo(n, wagon, canPass);
        mark = static_cast<signed char>(canPass ? steps - 1 : 0);
        if (stop) chosen.push_back(n);
        if (canPass) next.push_back(n);
      }
    }
    std::swap(level, next);
  }
  return chosen;
}

}  // namespace

TransporterData* TransporterMovement::SoilderItemItemData() const {
  MapItem* view = Item();
  return view ? dynamic_cast<TransporterData*>(view->data.get()) : nullptr;
}

bool TransporterMovement::RecurseItemCanGo(Dot d, const TransporterData& wagon, bool& canPass) {
  canPass = false;
  if (GameManager::pdata && GameManager::pdata->BanDots.Contains(d)) return false;
  GameManager::ItemPtr item;
  if (!GameManager::TryGetItemData(d, item) || !item) {
    canPass = true;
    return true;
  }
  auto& self = const_cast<TransporterData&>(wagon);
  if (RecordClass<WareHouseData>::Is(*item) && item->PartyId() == self.PartyId()) {
    canPass = true;
    return true;
  }
  if (RecordKinds::IsMovingUnit(*item) && item->PartyId() == GameManager::PlayerPartyId()) canPass = true;
  return false;
}

std::vector<Dot> TransporterMovement::GetTransporterCanGo(Dot pos, int walkDistance, const TransporterData& wagon) {
  return Reach(pos, walkDistance, wagon);
}

std::vector<Dot> TransporterMovement::CanGoList(Dot commanderDot) {
  recursionListCanReach.clear();
  if (TransporterData* wagon = SoilderItemItemData())
    recursionListCanReach = GetTransporterCanGo(commanderDot, MoveRange(), *wagon);
  else
    recursionListCanReach.push_back(commanderDot);
  return recursionListCanReach;
}

void TransporterMovement::OnArrival() {
  MapItemMovement::OnArrival();
  if (!KillWhenReach) return;
  KillWhenReach = false;
  MapItem* view = Item();
  if (!view) return;
  // The wagon left the game when it unloaded; a record still filed goes now.
  if (view->data && GameManager::GetItemData(view->data->Mid) == view->data) GameManager::CrashMovement(view->data->Mid);
  view->Clear();
}

void TransporterMovement::SetDir(int dir) {
  if (!gameObject()) return;
  if (auto* animator = gameObject()->GetComponent<HeroAnimator>()) animator->SetDir(dir);
}

std::function<void()> TransporterMovement::TakeArrival() {
  return TakeArrivalThenLeave(KillWhenReach);
}

void TransporterMovement::GoHome(Dot pos, std::shared_ptr<MapItemData> itemData) {
  GameManager::ItemPtr onTile;
  const int warehouseMid = GameManager::TryGetItemData(pos, onTile) && onTile ? onTile->Mid : -1;
  const Dot start = itemData ? itemData->TilePosition : pos;
  KivaAstar::PathPackage package(start, pos, itemData, TransporterDelegateType::Totem, warehouseMid);
  std::stack<Dot> route = GetRoute(package);
  KillWhenReach = true;
  BeginWalk(start, std::move(route));
  if (itemData) itemData->TilePosition = pos;
}
