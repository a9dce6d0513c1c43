#pragma once
// A troop view's movement: the reach over the tiles the troop may walk through and choose, the
// facing of its figure, and the walk into a barracks, after which the view leaves the map.
//
// The reach from a tile t with n moves: t itself, and every tile that n or fewer steps over
// the four edge neighbours lead to, stepping only on passable tiles, that may be chosen:
//   blocked tile                                   neither
//   empty tile                                     passable, may be chosen
//   barracks of the troop's tribe (any tile of it) both when the troop fits in or it is the
//                                                  troop's own barracks; otherwise neither
//   troop or wagon of the player's tribe           passable only
//   anything else                                  neither
//
// Template settings: {"type": "SoilderMovement"}.
#include <functional>
#include <memory>
#include <vector>

#include "core/grid/Dot.h"
#include "engine/Routine.h"
#include "map/view/MapItemMovement.h"

class MapItemData;
class SoilderItemData;

class SoilderMovement : public MapItemMovement {
 public:
  // One tile met by the reach search; addThisIn false: walked through, never chosen.
  struct CanGoDotStruct {
    Dot pos;
    bool addThisIn = false;
    bool operator==(const CanGoDotStruct& o) const { return pos == o.pos && addThisIn == o.addThisIn; }
  };

  // The view leaves the map when the current walk ends.
  bool KillWhenReach = false;
  // The result of the last reach search; rebuilt by every call.
  static std::vector<Dot> recursionListCanReach;

  std::vector<Dot> CanGoList(Dot from) override;
  void Refresh(std::shared_ptr<MovementData> d) override;
  void OnArrival() override;
  // Turns the figure (the view's HeroAnimator, when it has one).
  void SetDir(int dir) override;
  std::function<void()> TakeArrival() override;
  // The walk into the barracks on pos of the troop itemData, which has already entered it.
  virtual void GoHome(Dot pos, std::shared_ptr<MapItemData> itemData);

  // The reach of `troop` from t with `moveRange` moves; its order carries no meaning.
  static std::vector<Dot> GetSoilderCanGo(Dot t, int moveRange, const SoilderItemData& troop);
  // Whether the troop may step on n, and whether it may choose n.
  static CanGoDotStruct RecurseItemCanGo(Dot n, const SoilderItemData& troop, bool& passable);

 protected:
  // The bound troop record (none when the view is bound to something else).
  SoilderItemData* Troop() const;
};

// The assassin jumps: a second after the order it stands on the end tile, without walking.
// Template settings: {"type": "AssassinMovement"}.
class AssassinMovement : public SoilderMovement {
 public:
  static constexpr float kJumpSeconds = 1.0f;

  void GoTo(KivaAstar::PathPackage package, std::function<void()> OnReach) override;
  // The assassin jumps into the barracks too, and its view leaves the map on landing.
  void GoHome(Dot pos, std::shared_ptr<MapItemData> itemData) override;
  // No walk to step.
  void Step() override {}
  std::function<void()> TakeArrival() override;

 private:
  void Jump(Dot end);
  engine::Routine JumpRoutine(Dot end);
  engine::RoutineId jump_ = 0;
};
