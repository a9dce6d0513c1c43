#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/grid/Dot.h"
#include "engine/serial/Saved.h"

// How far a troop or wagon walks per round; path is never set.
class MovementData {
 public:
  KIVA_SAVED(MovementData);
  int MoveRange = 0;
  engine::serial::Queue<Dot> path;

  MovementData() = default;
  explicit MovementData(int range) : MoveRange(range) {}

  template <class V>
  void Members(V& v) {
    v("MoveRange", MoveRange);
    v("path", path);
  }
};
