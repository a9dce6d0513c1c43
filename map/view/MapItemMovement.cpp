/*
 * Walks a unit's view along a stack of tiles and handles the tile choice that comes before the
 * walk. GoTo gets a route, BeginWalk puts the view on the start tile, and Step advances it each
 * Update until the stack is empty and OnArrival runs. isMove gates the walk, and OnMoveReach holds
 * its follow-up, which either OnArrival or TakeArrival takes out. To keep a pending follow-up
 * across a re-binding, call TakeArrival before Refresh: Refresh clears isMove, and TakeArrival
 * then returns nothing.
 */
#include "map/view/MapItemMovement.h"

#include <cmath>
#include <utility>

#include "core/grid/AStarWrapper.h"
#include "core/state/MapItemData.h"
#include "core/state/MovementData.h"
#include "map/InputHandler.h"
#include "map/MapManager.h"
#include "map/view/MapItem.h"

MapItem* MapItemMovement::Item() const { return gameObject() ? gameObject()->GetComponent<MapItem>() : nullptr; }

int MapItemMovement::MoveRange() const { return Data ? Data->MoveRange : 0; }

std::vector<Dot> MapItemMovement::CanGoList(Dot from) { return from.GetMovementCanGo(MoveRange()); }

void MapItemMovement::Refresh(std::shared_ptr<MovementData> d) {
  Data = std::move(d);
  IsSelected = false;
  isMove = false;
}

void MapItemMovement::ShowSelectMove(Dot commanderDot, std::function<void(Dot)> Call) {
  IsSelected = true;
  const std::vector<Dot> reach = CanGoList(commanderDot);
  MapManager* map = MapManager::Instance;
  if (!map) return;
  map->ActiveVirtualTile(reach, std::move(Call));
  map->RigisteCancelAction([] {});
}

std::stack<Dot> MapItemMovement::GetRoute(KivaAstar::PathPackage& package) {
  std::stack<Dot> route;
  if (KivaAstar::AStarWrapper::FindSoilderPath(package, route)) return route;
  // The fallback uses a new stack, so nothing a failed search left in route gets walked.
  std::stack<Dot> straight;
  straight.push(package.end);
  return straight;
}

void MapItemMovement::CloseSelection() {
  if (MapManager* map = MapManager::Instance) {
    map->HideVirtualTiles();
    map->CloseCancelAction();
  }
  InputHandler::CloseClickEvent();
}

void MapItemMovement::BeginWalk(Dot start, std::stack<Dot> route) {
  movePath = std::move(route);
  if (!movePath.empty()) {
    // A found route has the start tile on top, where the view is placed below, so the first Step
    // finds distance 0 and goes on to the next tile. The fallback route has only the end tile,
    // which gives the straight slide.
    currentPathTarget = movePath.top();
    movePath.pop();
  } else {
    // With an empty route the target is the start itself, so the next Step arrives at once and the
    // follow-up still runs.
    currentPathTarget = start;
  }
  if (gameObject()) gameObject()->SetPosition(start.WorldPosition());
  isMove = true;
  CloseSelection();
}

void MapItemMovement::GoTo(KivaAstar::PathPackage package, std::function<void()> OnReach) {
  std::stack<Dot> route = GetRoute(package);
  // A follow-up still pending from an earlier walk is replaced here without being run.
  OnMoveReach = std::move(OnReach);
  BeginWalk(package.start, std::move(route));
}

void MapItemMovement::MoveToward(engine::Vec3 to, float maxDistance) {
  engine::GameObject* go = gameObject();
  const engine::Vec3 at = go->position();
  const float dx = to.x - at.x, dy = to.y - at.y, dz = to.z - at.z;
  const float dist = std::sqrt(dx * dx + dy * dy + dz * dz);
  // The zero test guards the division below even for a negative maxDistance. Otherwise the view
  // covers a share of the gap: at distance 0.1 with a maximum of 0.03, k is 0.3.
  if (dist <= maxDistance || dist == 0) {
    go->SetPosition(to);
    return;
  }
  const float k = maxDistance / dist;
  go->SetPosition({at.x + dx * k, at.y + dy * k, at.z + dz * k});
}

void MapItemMovement::Step() {
  if (!isMove || !gameObject()) return;
  const engine::Vec3 target = currentPathTarget.WorldPosition();
  const engine::Vec3 at = gameObject()->position();
  const float dx = target.x - at.x, dy = target.y - at.y, dz = target.z - at.z;
  // At the default speed a view 0.05 away moves to 0.02, then lands exactly on the tile, and only
  // the frame after that takes the next tile. That frame turns the view but does not move it.
  if (std::sqrt(dx * dx + dy * dy + dz * dz) >= kReachDistance) {
    MoveToward(target, moveSpeed);
    return;
  }
  if (movePath.empty()) {
    OnArrival();
    return;
  }
  currentPathTarget = movePath.top();
  movePath.pop();
  const engine::Vec3 next = currentPathTarget.WorldPosition();
  const engine::Vec3 d{next.x - at.x, next.y - at.y, next.z - at.z};
  // Step vectors that differ only by rounding are the same direction.
  const float dx2 = d.x - lastDir.x, dy2 = d.y - lastDir.y, dz2 = d.z - lastDir.z;
  // The limit is on the squared length, so it equals a difference of 0.00001 world units. A step
  // with no sideways part faces right.
  if (dx2 * dx2 + dy2 * dy2 + dz2 * dz2 >= 1e-10f) {
    SetDir(d.x < 0 ? -1 : 1);
    lastDir = d;
  }
}

void MapItemMovement::OnArrival() {
  // Cleared before the follow-up runs, since that may start a new walk and set it again.
  isMove = false;
  if (!OnMoveReach) {
    // Binding the same record again puts the view at the record's own tile with its proper depth.
    if (MapItem* view = Item(); view && view->data) view->OnSpwan(view->data);
    return;
  }
  // The call may start another walk with its own callback: clear this one first.
  std::function<void()> reach = std::move(OnMoveReach);
  // A moved-from std::function has no specified content, so it is emptied explicitly.
  OnMoveReach = nullptr;
  reach();
}

void MapItemMovement::SetDir(int /*dir*/) {}

std::function<void()> MapItemMovement::TakeArrivalThenLeave(bool& killWhenReach) {
  // Read before TakeArrival, which clears isMove.
  const bool kill = killWhenReach && isMove;
  // The qualified name bypasses the virtual call; an override built on this helper would otherwise
  // call itself without end.
  std::function<void()> reach = MapItemMovement::TakeArrival();
  if (!kill) return reach;
  killWhenReach = false;
  // The returned call holds a bare this, so it must run while the component exists. The arrival
  // goes first because Clear releases the view.
  return [this, reach = std::move(reach)] {
    if (reach) reach();
    if (MapItem* view = Item()) view->Clear();
  };
}

std::function<void()> MapItemMovement::TakeArrival() {
  if (!isMove) return nullptr;
  isMove = false;
  movePath = {};
  std::function<void()> reach = std::move(OnMoveReach);
  OnMoveReach = nullptr;
  return reach;
}
