#pragma once

enum class HeroType : int;

class GameAnalysisHelper {
 public:
  // The military power of `count` soldiers of a troop type: count times the type's weight;
  // 0 for a value that names no troop type.
  static int GetMilitartPower(int count, HeroType type);
};
