#pragma once
#include <utility>
#include <vector>

#include "core/goods/SingleReward.h"

// A holder of one reward list: tribe events' rewards and rewards handed between screens.
// Saved record.
class RewardData {
 public:
  std::vector<SingleReward> datas;

  RewardData() = default;
  explicit RewardData(std::vector<SingleReward> rewards) : datas(std::move(rewards)) {}
};
