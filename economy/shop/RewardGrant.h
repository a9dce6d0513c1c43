#pragma once
// Handing the player one bought or found reward by its kind. Checks nothing: callers have
// checked room and price first.
#include "core/goods/SingleReward.h"

class RewardGrant {
 public:
  // Kind 0: `count` of the goods stored into the totem's warehouse nearest the totem's tile;
  // 1: one hero of the hero table, a new hero of the player at level 1; 2: one treasure of the
  // player's tribe; 3: `count` books added to the player's tribe's books; any other kind:
  // nothing. A hero or treasure missing from its table is logged and nothing is given.
  static void Grant(int totemMid, const SingleReward& r);
};
