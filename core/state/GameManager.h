#pragma once
#include <memory>

class PlayerData;

// The one global game state. The running game's record lives in pdata; it is replaced as a
// whole by a new game or a load and written as a whole on save.
class GameManager {
 public:
  static std::shared_ptr<PlayerData> pdata;

  // Drops the game state (scene teardown and tests).
  static void Reset();
};
