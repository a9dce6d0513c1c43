#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// A named counter: one per building kind for map ids, one per treasure id for serial numbers.
class IdCounter {
 public:
  KIVA_SAVED(IdCounter);
  engine::serial::String Type;
  int NowCount = 0;

  IdCounter() = default;
  IdCounter(std::string type, int nowCount) : Type(std::move(type)), NowCount(nowCount) {}

  template <class V>
  void Members(V& v) {
    v("Type", Type);
    v("NowCount", NowCount);
  }
};
