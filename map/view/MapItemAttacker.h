#pragma once
// The attack component of a map view that can attack (troops; towers and wagons may reuse
// it): it tells whether a target lies in range of a tile, and lets the player pick one among
// the tiles in range. What happens with the picked target is the derived component's.
#include <memory>
#include <vector>

#include "core/grid/Dot.h"
#include "engine/Object.h"

class AttackerData;
class IAttack;
class IHealth;
class MapItem;
class MapItemData;

class MapItemAttacker : public engine::Behaviour {
 public:
  // The bound record's attack record; held only.
  std::shared_ptr<AttackerData> data;

  virtual void Refresh(std::shared_ptr<AttackerData> d) { data = std::move(d); }

  // The map view on the same object, and its bound record as an attacker (none when unbound or
  // when the record cannot attack).
  MapItem* Item() const;
  IAttack* ItemAttack() const;

  // A target lies within normalAttackRange of d and farther than unLoadRange (0: no minimum):
  // a tree or stone of the player's tribe, or an item of the wild party or of a tribe not
  // allied with the player's, that can be hit.
  bool ExistAroundEnemy(Dot d, int normalAttackRange, int unLoadRange) const;
  // The player picks the target from commanderDot: the tiles in range holding an item that
  // can be hit and belongs to another tribe (allies included) or is one of the player's trees
  // and stones are shown; a tap on one of them attacks it.
  void ShowAttackerAround(Dot commanderDot);
  // The tiles ShowAttackerAround shows from commanderDot.
  std::vector<Dot> TargetTiles(Dot commanderDot) const;

  // The item on a tile as the attacks see it: the main record for any footprint tile, none for
  // an empty tile or a removed record.
  static std::shared_ptr<MapItemData> ItemOn(Dot t);

 protected:
  // The player picked the item h on attackDot, to be attacked from commanderDot.
  virtual void OnSelectedTargetTile(Dot commanderDot, Dot attackDot, IHealth* h);

 private:
  // The choice step for a tapped tile t while the target tiles are shown.
  void OnChoice(Dot commanderDot, Dot t, const std::vector<Dot>& targets);
};
