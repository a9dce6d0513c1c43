#pragma once
#include <utility>
#include <vector>

#include "core/goods/SingleReward.h"
#include "engine/serial/Saved.h"

// A holder of one reward list: tribe events' rewards and rewards handed between screens.
// Saved record.
class RewardData {
 public:
  KIVA_SAVED(RewardData);
  std::vector<SingleReward> datas;

  RewardData() = default;
  explicit RewardData(std::vector<SingleReward> rewards) : datas(std::move(rewards)) {}

  template <class V>
  void Members(V& v) {
    v("datas", datas);
  }
};
