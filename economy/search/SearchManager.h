#pragma once
// Exploration chests: a chest's reward is drawn from its reward rows by weight, except every
// so many explorations of the same chest, when it is drawn among the chest's guaranteed rows
// (the pity draw). One exploration costs the chest's goods from the focused totem and one of
// the round's three tries. Holds no state: the counters and tries live in the game state.
#include <string>

#include "core/goods/SingleReward.h"

namespace KivaConfigReader {
class ChestConfig;
}

class SearchManager {
 public:
  // The reward of the drawn row (RewardId, OutValue, kind SpecialIndex). Counts nothing: the
  // caller has counted this exploration on the chest's counter first; reaching the chest's
  // threshold makes this a pity draw and sets the counter back to 0. The totem does not change
  // the draw. ("food", 0, kind 0) when no row could be drawn.
  static SingleReward GetSearchReward(const std::string& chestId, int totemMid);
  // The chest's pity threshold; 0 (logged) without its row, which makes every draw a pity draw.
  static int GetMaxValue(const std::string& chestId);

  // Whether the chest's next exploration can draw a row at all: it has reward rows, and when
  // that exploration is not a pity draw, their weights add up to more than 0.
  static bool CanDraw(const std::string& chestId);
  // The chest's counter, 0 before its first exploration.
  static int Counter(const std::string& chestId);

  enum class Result { Done, NoTries, Short, NoDraw };
  // One exploration of the chest paid from the totem: refused, with nothing changed, when the
  // round's tries are used up, the totem cannot pay the cost or the chest has nothing to draw;
  // else the chest's counter counts it, the reward is drawn, the cost paid, the reward handed
  // to the player and a try used. `reward` is what was drawn.
  static Result Explore(const KivaConfigReader::ChestConfig& cfg, int totemMid, SingleReward& reward);
  // The tip of a refusal.
  static const char* RefusalText(Result r);
};
