// The insertion-ordered id map against std::unordered_map under random work, with the bulk fill
// that drops later entries of a shared key.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/state/DenseMap.h"

namespace {

void ExpectSame(const DenseMap<int, std::shared_ptr<int>>& dense, const std::unordered_map<int, std::shared_ptr<int>>& model) {
  ASSERT_EQ(dense.size(), model.size());
  std::size_t seen = 0;
  for (const auto& [key, value] : dense) {
    ASSERT_EQ(model.at(key), value);
    ++seen;
  }
  EXPECT_EQ(seen, model.size());
}

TEST(DenseMap, BehavesLikeAnUnorderedMapUnderRandomWork) {
  std::mt19937 rng(11);
  DenseMap<int, std::shared_ptr<int>> dense;
  std::unordered_map<int, std::shared_ptr<int>> model;
  for (int round = 0; round < 4; ++round) {
    const int range = round % 2 ? 5000 : 100;
    for (int step = 0; step < 60000; ++step) {
      int key = static_cast<int>(rng() % range) - range / 2;
      switch (rng() % 6) {
        case 0:
        case 1: {
          auto value = std::make_shared<int>(step);
          auto [it, added] = dense.try_emplace(key, value);
          auto [m, modelAdded] = model.try_emplace(key, value);
          EXPECT_EQ(added, modelAdded);
          EXPECT_EQ(it->first, key);
          EXPECT_EQ(it->second, m->second) << "a taken key keeps its first value";
          break;
        }
        case 2:
          EXPECT_EQ(dense.erase(key), model.erase(key));
          break;
        case 3: {
          auto it = dense.find(key);
          if (it != dense.end()) dense.erase(it);
          model.erase(key);
          break;
        }
        case 4: {
          auto value = std::make_shared<int>(-step);
          dense[key] = value;
          model[key] = value;
          break;
        }
        default: {
          auto it = dense.find(key);
          auto m = model.find(key);
          ASSERT_EQ(it == dense.end(), m == model.end());
          EXPECT_EQ(dense.count(key), model.count(key));
          if (m != model.end()) {
            EXPECT_EQ(it->second, m->second);
          }
        }
      }
      ASSERT_EQ(dense.size(), model.size());
    }
    ExpectSame(dense, model);
    std::weak_ptr<int> held = dense.empty() ? std::weak_ptr<int>() : dense.begin()->second;
    dense.clear();
    model.clear();
    EXPECT_TRUE(dense.empty());
    EXPECT_EQ(dense.find(0), dense.end());
    EXPECT_TRUE(held.expired()) << "clearing releases the values";
  }
}

TEST(DenseMap, InsertionOrderWithoutErasures) {
  DenseMap<int, std::shared_ptr<int>> dense;
  dense.reserve(3);
  for (int key : {30, 10, 20, 10}) dense.try_emplace(key, std::make_shared<int>(key));
  std::vector<int> order;
  for (const auto& entry : dense) order.push_back(entry.first);
  EXPECT_EQ(order, (std::vector<int>{30, 10, 20}));
}

TEST(DenseMap, BulkFillKeepsTheFirstEntryOfAKeyAndReportsTheOthers) {
  std::mt19937 rng(3);
  DenseMap<int, std::shared_ptr<int>> dense;
  for (int round = 0; round < 3; ++round) {
    std::unordered_map<int, std::shared_ptr<int>> model;
    std::vector<std::pair<int, std::shared_ptr<int>>> expectedDropped;
    std::vector<int> expectedOrder;
    const int n = round == 0 ? 10 : 20000;
    for (int i = 0; i < n; ++i) {
      int key = static_cast<int>(rng() % (n / 2 + 1));
      auto value = std::make_shared<int>(i);
      if (model.try_emplace(key, value).second) {
        expectedOrder.push_back(key);
      } else {
        expectedDropped.emplace_back(key, value);
      }
      dense.Append(key, value);
    }
    std::vector<std::pair<int, std::shared_ptr<int>>> dropped;
    dense.Index([&](int key, const std::shared_ptr<int>& value) { dropped.emplace_back(key, value); });
    EXPECT_EQ(dropped, expectedDropped);
    ExpectSame(dense, model);
    std::vector<int> order;
    for (const auto& entry : dense) order.push_back(entry.first);
    EXPECT_EQ(order, expectedOrder);
    for (const auto& [key, value] : model) {
      auto it = dense.find(key);
      ASSERT_NE(it, dense.end());
      EXPECT_EQ(it->second, value);
    }
    EXPECT_EQ(dense.find(-1), dense.end());
    // The map keeps working after the fill, and a later fill adds to it.
    EXPECT_FALSE(dense.try_emplace(expectedOrder.front(), nullptr).second);
    EXPECT_TRUE(dense.try_emplace(-5, nullptr).second);
    dense.Append(-6, nullptr);
    dense.Append(-5, nullptr);
    int late = 0;
    dense.Index([&](int key, const std::shared_ptr<int>&) {
      EXPECT_EQ(key, -5);
      ++late;
    });
    EXPECT_EQ(late, 1);
    EXPECT_EQ(dense.size(), model.size() + 2);
    EXPECT_EQ(dense.erase(-6), 1u);
    EXPECT_EQ(dense.erase(-5), 1u);
    ExpectSame(dense, model);
    dense.clear();
    EXPECT_TRUE(dense.empty());
  }
}

}  // namespace
