// The cache containers: the flat map against std::unordered_map under random work, and the
// insertion-ordered map's order through replacements and erasures.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <unordered_map>

#include "core/grid/Dot.h"
#include "core/state/FlatMap.h"
#include "core/state/OrderedMap.h"

namespace {

TEST(FlatMap, BehavesLikeAnUnorderedMapUnderRandomWork) {
  std::mt19937 rng(5);
  FlatMap<Dot, std::shared_ptr<int>, DotHash, DotEqual> flat;
  std::unordered_map<Dot, std::shared_ptr<int>, DotHash, DotEqual> model;
  for (int step = 0; step < 200000; ++step) {
    Dot key(static_cast<int>(rng() % 64) - 32, static_cast<int>(rng() % 64) - 32);
    switch (rng() % 4) {
      case 0:
      case 1: {
        auto value = std::make_shared<int>(step);
        bool added = flat.try_emplace(key, value).second;
        EXPECT_EQ(added, model.try_emplace(key, value).second);
        break;
      }
      case 2:
        EXPECT_EQ(flat.erase(key), model.erase(key));
        break;
      default: {
        auto it = flat.find(key);
        auto m = model.find(key);
        ASSERT_EQ(it == flat.end(), m == model.end());
        if (m != model.end()) {
          EXPECT_EQ(it->second, m->second);
        }
      }
    }
    ASSERT_EQ(flat.size(), model.size());
  }
  std::size_t seen = 0;
  for (const auto& [key, value] : flat) {
    ASSERT_EQ(model.at(key), value);
    ++seen;
  }
  EXPECT_EQ(seen, model.size());
  std::weak_ptr<int> held = flat.begin()->second;
  flat.clear();
  EXPECT_TRUE(flat.empty());
  EXPECT_EQ(flat.find(Dot(0, 0)), flat.end());
  model.clear();
  EXPECT_TRUE(held.expired()) << "clearing releases the values";
}

TEST(OrderedMap, KeepsInsertionOrderThroughReplacementAndErasure) {
  OrderedMap<int, int> m;
  for (int i = 0; i < 40; ++i) m.Set(i, i);
  m.Set(5, 500);                  // replaced in place
  EXPECT_FALSE(m.TryAdd(6, 600));  // first wins
  for (int i = 10; i < 40; ++i) m.Erase(i);  // enough gaps to squeeze
  m.Set(10, 1000);                // back at the end
  std::vector<std::pair<int, int>> seen;
  m.ForEach([&](int k, int v) { seen.emplace_back(k, v); });
  ASSERT_EQ(seen.size(), 11u);
  EXPECT_EQ(seen[5], std::make_pair(5, 500));
  EXPECT_EQ(seen[6], std::make_pair(6, 6));
  EXPECT_EQ(seen.back(), std::make_pair(10, 1000));
  EXPECT_EQ(*m.Find(9), 9);
  EXPECT_EQ(m.Find(20), nullptr);
}

}  // namespace
