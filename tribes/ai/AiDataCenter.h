#pragma once
// The computer tribes' needs board: per totem the goods it lacks in this round (posted by the
// AI turn, emptied by the round's step 2) and the goods its busy production and harvests have
// claimed (need locks, kept in the slot's side file "_aiLogic" until the product is collected).
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/state/OrderedMap.h"

class AiDataCenter {
 public:
  using Rewards = std::vector<SingleReward>;
  using Board = OrderedMap<int, Rewards>;

  // The side file's name beside a slot: slot save name + "_aiLogic".
  static std::string SideFileName(const std::string& saveFileName);

  // Posts a need; "people" and "active" are dropped, and the first posting of a goods id in a
  // round wins whatever its count.
  static void SendNeed(const SingleReward& sr, int totemMid);
  static void SendNeed(const Rewards& sr, int totemMid);
  // The totem's needs of this round less its locks, floored at 0 (entries at 0 stay).
  static Rewards GetNeeds(int totemMid);
  // The same for one goods id, without a copy of the list: -1 when the totem does not need it.
  static int NeedOf(int totemMid, const std::string& goodsId);
  // Claims goods for a busy building; a goods id already claimed keeps its first claim.
  static void SendNeedLock(const SingleReward& sr, int totemMid);
  static void SendNeedLock(const Rewards& sr, int totemMid);
  // Drops the newest lock with sr's goods id (the count plays no part).
  static void UnlockNeed(const SingleReward& sr, int totemMid);
  static void UnlockNeed(const Rewards& sr, int totemMid);

  // Round step 2: the needs go, the locks stay.
  static void PassOneRound();
  // Writes the locks of every totem beside the running slot (after every slot save).
  static void SaveToLocal();
  // Map start: the board empties, then the running slot's locks are read back. A missing or
  // unreadable file leaves the board empty (an unreadable one is logged).
  static void LoadFromLocal();

  static const Board& NeedLock() { return _needLock; }
  static const Board& TotemNeed() { return _totemNeed; }
  // Empties both maps (a new game, tests).
  static void Reset();

 private:
  static Board _needLock;
  static Board _totemNeed;
};
