#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/goods/SingleReward.h"
#include "engine/serial/Saved.h"

// The production need locks of one computer-tribe totem.
class AiNeedLockData {
 public:
  KIVA_SAVED(AiNeedLockData);
  int Mid = 0;
  engine::serial::List<SingleReward> NeedLock;

  template <class V>
  void Members(V& v) {
    v("Mid", Mid);
    v("NeedLock", NeedLock);
  }
};

// The root of the "_aiLogic" side file: one entry per totem that has locks.
class AiData {
 public:
  KIVA_SAVED(AiData);
  engine::serial::List<std::shared_ptr<AiNeedLockData>> lists;

  template <class V>
  void Members(V& v) {
    v("lists", lists);
  }
};
