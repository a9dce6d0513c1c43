/*
 * Finds the tiles a troop can move to and carries its view into a barracks, on foot or by the
 * assassin's jump. The reach is a breadth-first search that asks RecurseItemCanGo about the tiles
 * it meets. For the way home GoHome raises KillWhenReach before the movement starts, and OnArrival
 * then takes the view off the map. The assassin replaces the walk by a timed routine that ends in
 * the same OnArrival.
 */
#include "military/troop/SoilderMovement.h"

#include <utility>

#include "core/grid/PathPackage.h"
#include "core/state/GameManager.h"
#include "core/state/MovementData.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "map/view/HeroAnimator.h"
#include "map/view/MapItem.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/troop/SoilderItemData.h"

std::vector<Dot> SoilderMovement::recursionListCanReach;

namespace {

// The breadth-first search of the reach keeps its distances on a square of side 2n+1 around
// the start, so a search touches no map-sized structure.
struct ReachGrid {
  int range = 0;
  int side = 1;
  std::vector<signed char> left;  // moves left on arrival; -1 not met yet
  ReachGrid(int n) : range(n), side(2 * n + 1), left(static_cast<std::size_t>(side) * side, -1) {}
  // Both coordinate differences must lie within -range to range, as the index is not checked. With
  // range 2 and origin (10,10), tile (9,11) gives (-1+2)*5+(1+2) = 8.
  signed char& At(Dot origin, Dot d) {
    return left[static_cast<std::size_t>(d.X - origin.X + range) * side + static_cast<std::size_t>(d.Y - origin.Y + range)];
  }
};

}  // namespace

SoilderItemData* SoilderMovement::Troop() const {
  MapItem* view = Item();
  return view ? dynamic_cast<SoilderItemData*>(view->data.get()) : nullptr;
}

SoilderMovement::CanGoDotStruct SoilderMovement::RecurseItemCanGo(Dot n, const SoilderItemData& troop, bool& passable) {
  passable = false;
  CanGoDotStruct out{n, false};
  if (GameManager::pdata && GameManager::pdata->BanDots.Contains(n)) return out;
  GameManager::ItemPtr item;
  if (!GameManager::TryGetItemData(n, item) || !item) {
    passable = true;
    out.addThisIn = true;
    return out;
  }
  auto& self = const_cast<SoilderItemData&>(troop);
  if (auto* barracks = dynamic_cast<SoilderHouseData*>(item.get())) {
    if (barracks->PartyId() != self.PartyId()) return out;
    if (barracks->CanGoHome(troop) || barracks->Mid == troop.BelongSoilderHouseMid) {
      passable = true;
      out.addThisIn = true;
    }
    return out;
  }
  if (RecordKinds::IsMovingUnit(*item) && item->PartyId() == GameManager::PlayerPartyId()) passable = true;
  return out;
}

std::vector<Dot> SoilderMovement::GetSoilderCanGo(Dot t, int moveRange, const SoilderItemData& troop) {
  if (moveRange < 0) moveRange = 0;
  // The cap keeps the counts within a signed char and the square at 201 by 201 cells at most.
  if (moveRange > 100) moveRange = 100;
  std::vector<Dot> chosen{t};
  ReachGrid grid(moveRange);
  grid.At(t, t) = static_cast<signed char>(moveRange);
  std::vector<Dot> level{t}, next;
  // Each pass handles the tiles one step further out, so a tile is first met by a shortest way and
  // need not be visited again. With range 2 the start holds 2, its open neighbours 1 and the tiles
  // beyond 0, where the loop ends.
  for (int steps = moveRange; steps > 0 && !level.empty(); --steps) {
    next.clear();
    for (const Dot& at : level) {
      for (const Dot& n : {at.P2(), at.P3(), at.PLeftUp(), at.PRightUp()}) {
        signed char& seen = grid.At(t, n);
        if (seen >= 0) continue;
        bool passable = false;
        const CanGoDotStruct s = RecurseItemCanGo(n, troop, passable);
        // A tile that cannot be entered stays closed for this search: every way into it is refused.
        seen = static_cast<signed char>(passable ? steps - 1 : 0);
        if (s.addThisIn) chosen.push_back(n);
        if (passable) next.push_back(n);
      }
    }
    std::swap(level, next);
  }
  return chosen;
}

std::vector<Dot> SoilderMovement::CanGoList(Dot from) {
  recursionListCanReach.clear();
  if (SoilderItemData* troop = Troop()) recursionListCanReach = GetSoilderCanGo(from, MoveRange(), *troop);
  else recursionListCanReach.push_back(from);
  return recursionListCanReach;
}

void SoilderMovement::Refresh(std::shared_ptr<MovementData> d) { MapItemMovement::Refresh(std::move(d)); }

void SoilderMovement::OnArrival() {
  MapItemMovement::OnArrival();
  if (!KillWhenReach) return;
  // Lowered before Clear, so a further arrival does not clear the view again.
  KillWhenReach = false;
  if (MapItem* view = Item()) view->Clear();
}

void SoilderMovement::SetDir(int dir) {
  if (!gameObject()) return;
  if (auto* animator = gameObject()->GetComponent<HeroAnimator>()) animator->SetDir(dir);
}

std::function<void()> SoilderMovement::TakeArrival() {
  return TakeArrivalThenLeave(KillWhenReach);
}

void SoilderMovement::GoHome(Dot pos, std::shared_ptr<MapItemData> itemData) {
  GameManager::ItemPtr onTile;
  const int barracksMid = GameManager::TryGetItemData(pos, onTile) && onTile ? onTile->Mid : -1;
  MapItem* view = Item();
  const Dot start = view && view->data ? view->data->TilePosition : pos;
  KivaAstar::PathPackage package(start, pos, std::move(itemData), SoilderDelegateType::GoHouse, barracksMid);
  std::stack<Dot> route = GetRoute(package);
  // Raised before the walk begins, so that even a walk that ends at once would find it set.
  KillWhenReach = true;
  BeginWalk(start, std::move(route));
}

// ---- The assassin

void AssassinMovement::GoTo(KivaAstar::PathPackage package, std::function<void()> OnReach) {
  if (auto* animator = gameObject()->GetComponent<HeroAnimator>()) animator->Play(SoilderState::Moving);
  OnMoveReach = std::move(OnReach);
  Jump(package.end);
}

void AssassinMovement::GoHome(Dot pos, std::shared_ptr<MapItemData> /*itemData*/) {
  if (auto* animator = gameObject()->GetComponent<HeroAnimator>()) animator->Play(SoilderState::Moving);
  KillWhenReach = true;
  Jump(pos);
}

void AssassinMovement::Jump(Dot end) {
  // A new order replaces a jump still waiting to land; otherwise the old routine would later put
  // the figure on the former tile.
  if (jump_) StopRoutine(jump_);
  isMove = true;
  movePath = {};
  currentPathTarget = end;
  CloseSelection();
  jump_ = StartRoutine(JumpRoutine(end));
}

engine::Routine AssassinMovement::JumpRoutine(Dot end) {
  co_await engine::WaitSeconds{kJumpSeconds};
  // The wait is over, so the id is dropped before OnArrival; a new jump ordered from there does
  // not try to stop this running routine.
  jump_ = 0;
  if (gameObject()) gameObject()->SetPosition(end.WorldPosition());
  OnArrival();
  // OnArrival may have taken the view off the map, so the object is checked again before the idle
  // pose.
  if (gameObject() && gameObject()->activeInHierarchy())
    if (auto* animator = gameObject()->GetComponent<HeroAnimator>()) animator->Play(SoilderState::Idle);
}

std::function<void()> AssassinMovement::TakeArrival() {
  // A pending jump is stopped before its arrival is handed out, so that it does not arrive a
  // second time.
  if (jump_) StopRoutine(jump_);
  jump_ = 0;
  return SoilderMovement::TakeArrival();
}
