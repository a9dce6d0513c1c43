#pragma once
// A wagon view's movement: the reach over the tiles the wagon may cross and stop on, the facing
// of its picture, and the drive into a warehouse, after which the view leaves the map.
//
// The reach from a tile t with n moves: t itself, and every tile that n or fewer steps over the
// four edge neighbours lead to, stepping only on passable tiles, that the wagon may stop on:
//   blocked tile                                      neither
//   empty tile                                        passable, may stop
//   warehouse of the wagon's tribe (any tile of it)   passable, may stop
//   troop or wagon of the player's tribe              passable only
//   anything else                                     neither
//
// Template settings: {"type": "TransporterMovement"}.
#include <functional>
#include <memory>
#include <vector>

#include "core/grid/Dot.h"
#include "map/view/MapItemMovement.h"

class MapItemData;
class TransporterData;

class TransporterMovement : public MapItemMovement {
 public:
  // One tile met by the reach search; addThisIn false: crossed, never stopped on.
  struct CanGoDotStruct {
    Dot pos;
    bool addThisIn = false;
    bool operator==(const CanGoDotStruct& o) const { return pos == o.pos && addThisIn == o.addThisIn; }
  };

  // The view leaves the map when the current walk ends.
  bool KillWhenReach = false;
  // The result of the last reach search; rebuilt by every call.
  static std::vector<Dot> recursionListCanReach;

  // The bound record as a wagon record; none for another record class.
  TransporterData* SoilderItemItemData() const;

  std::vector<Dot> CanGoList(Dot commanderDot) override;
  void OnArrival() override;
  // Turns the picture (the view's HeroAnimator, when it has one).
  void SetDir(int dir) override;
  std::function<void()> TakeArrival() override;
  // The drive from the record's tile into the warehouse on pos; the view leaves on arrival.
  void GoHome(Dot pos, std::shared_ptr<MapItemData> itemData);

  // The reach of `wagon` from pos with `walkDistance` moves; its order carries no meaning.
  static std::vector<Dot> GetTransporterCanGo(Dot pos, int walkDistance, const TransporterData& wagon);
  // Whether the wagon may stop on d, and (canPass) whether it may cross it.
  static bool RecurseItemCanGo(Dot d, const TransporterData& wagon, bool& canPass);
  // The tile holds nothing (no code calls this form).
  static bool RecurseItemCanGo(Dot d) { return d.CanGo(); }
};
