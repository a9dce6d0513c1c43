#pragma once
// The movement component of a unit view (troops and wagons): the tiles the unit may choose, the
// choice of a tile by the player, and the walk along a path, one tile after another, at a fixed
// speed per frame. The record has already moved when a walk starts; the walk only shows it.
//
// Template settings: {"type": "MapItemMovement"} (troops use SoilderMovement, wagons their own).
#include <functional>
#include <memory>
#include <stack>
#include <vector>

#include "core/grid/Dot.h"
#include "core/grid/PathPackage.h"
#include "engine/Math.h"
#include "engine/Object.h"

class MapItem;
class MovementData;

class MapItemMovement : public engine::Behaviour {
 public:
  // World units walked per frame.
  static constexpr float kMoveSpeed = 0.03f;
  // Nearer than this to the tile walked to, the view has reached it.
  static constexpr float kReachDistance = 0.01f;

  // Kept with its shape; nothing reads it.
  engine::ObjectRef VirsualGo;
  // The bound record's movement (tiles per round).
  std::shared_ptr<MovementData> Data;
  // A walk is under way.
  bool isMove = false;
  // The tiles still to walk, the next on top.
  std::stack<Dot> movePath;
  // The tile walked to now.
  Dot currentPathTarget;
  // The reach is shown; cleared by Refresh.
  bool IsSelected = false;
  // Runs on arrival, then is cleared.
  std::function<void()> OnMoveReach;
  float moveSpeed = kMoveSpeed;
  // The last step vector the facing was set for; kept across walks.
  engine::Vec3 lastDir{0, 0, 0};

  // The tiles the unit may choose from `from`: the grid's plain flood over free tiles.
  virtual std::vector<Dot> CanGoList(Dot from);
  // Takes the record's movement; no walk, no reach shown.
  virtual void Refresh(std::shared_ptr<MovementData> d);
  // Walks the package's route from its start (placed there at once) to its end, then OnReach.
  // A failed path search slides straight to the end.
  virtual void GoTo(KivaAstar::PathPackage package, std::function<void()> OnReach);
  // The walk has ended: OnMoveReach runs (and is cleared), or without one the view re-binds.
  virtual void OnArrival();
  // The facing for a step to the left (-1) or right (+1); the base turns nothing.
  virtual void SetDir(int dir);
  // The per-frame walking step.
  virtual void Step();
  // A walk cut short by a re-binding of the view: it stops, and the returned call does what
  // its arrival would have done (none when no walk was under way).
  virtual std::function<void()> TakeArrival();

  // Shows the reach from commanderDot as selection tiles; the next tap on any tile calls Call
  // with it. The HUD's cancel button hides the menu and the tiles.
  void ShowSelectMove(Dot commanderDot, std::function<void(Dot)> Call);
  // The route of the request, its start on top; the end tile alone when no path is found.
  std::stack<Dot> GetRoute(KivaAstar::PathPackage& package);
  // The view moves straight toward `to` by at most maxDistance world units, landing exactly on
  // it when nearer than that.
  void MoveToward(engine::Vec3 to, float maxDistance);

  // The map view on the same object (none when it has none).
  MapItem* Item() const;
  // Tiles per round; 0 without a movement record.
  int MoveRange() const;

  void Update() override { Step(); }

 protected:
  // Starts the walk of route from `start`: placed there, the first tile taken as the target,
  // isMove set, the selection closed. OnMoveReach is the caller's.
  void BeginWalk(Dot start, std::stack<Dot> route);
  // TakeArrival of a walk after which the view leaves the map (`killWhenReach`, cleared here):
  // the returned call runs the walk's own arrival and then clears the view.
  std::function<void()> TakeArrivalThenLeave(bool& killWhenReach);
  // Ends tile selection: the selection tiles, the HUD's cancel button and the tile callbacks.
  static void CloseSelection();
};
