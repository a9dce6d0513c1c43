#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// The pity counter of one exploration chest: explorations since its last pity draw.
class ChestCounter {
 public:
  KIVA_SAVED(ChestCounter);
  engine::serial::String chestId;
  int Counter = 0;

  ChestCounter() = default;
  ChestCounter(std::string _chestId, int counter) : chestId(std::move(_chestId)), Counter(counter) {}

  template <class V>
  void Members(V& v) {
    v("chestId", chestId);
    v("Counter", Counter);
  }
};
