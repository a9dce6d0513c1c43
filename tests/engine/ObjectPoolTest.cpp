#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/Object.h"
#include "engine/ObjectPool.h"
#include "engine/World.h"

namespace {

using engine::ObjectPool;

struct Block {
  unsigned char* p;
  std::size_t size;
  unsigned char mark;
};

bool Intact(const Block& b) {
  return std::all_of(b.p, b.p + b.size, [&](unsigned char c) { return c == b.mark; });
}

// Random sizes (some beyond what the pool keeps) made and freed in random order: every live
// block keeps what was written into it, so no two live blocks share a byte whatever their size
// classes, and every block is aligned for any type.
TEST(ObjectPool, LiveBlocksNeverOverlapAcrossSizesAndReuse) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<std::size_t> size(1, 1500);
  std::vector<Block> live;
  for (int step = 0; step < 20000; ++step) {
    if (!live.empty() && rng() % 3 == 0) {
      const std::size_t i = rng() % live.size();
      ASSERT_TRUE(Intact(live[i])) << "block of " << live[i].size << " bytes overwritten";
      ObjectPool::Free(live[i].p, live[i].size);
      live[i] = live.back();
      live.pop_back();
      continue;
    }
    const std::size_t n = size(rng);
    Block b{static_cast<unsigned char*>(ObjectPool::Allocate(n)), n, static_cast<unsigned char>(rng())};
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b.p) % alignof(std::max_align_t), 0u);
    std::memset(b.p, b.mark, n);
    live.push_back(b);
  }
  for (const Block& b : live) {
    EXPECT_TRUE(Intact(b));
    ObjectPool::Free(b.p, b.size);
  }
}

struct Small : engine::Behaviour {
  char bytes[8] = {};
};
struct Big : engine::Behaviour {
  char bytes[400] = {};
};

// A destroyed component's place goes to the next one of its own size only: the size freed is
// the real class's, not the base's.
TEST(ObjectPool, AFreedComponentsPlaceGoesToTheNextOfItsSize) {
  if (!ObjectPool::Pooling()) GTEST_SKIP() << "objects keep their own heap blocks in this build";
  engine::World::Reset();
  auto* keep = engine::GameObject::Create("keep");  // keeps the pool from starting over
  auto* a = engine::GameObject::Create("a");
  void* big = a->AddComponent<Big>();
  engine::World::DestroyImmediate(a);
  engine::World::Frame(0.01f);
  auto* b = engine::GameObject::Create("b");
  void* small = b->AddComponent<Small>();
  void* big2 = b->AddComponent<Big>();
  EXPECT_NE(small, big);
  EXPECT_EQ(big2, big);
  engine::World::DestroyImmediate(keep);
  engine::World::Reset();
}

// Objects made one after the other lie one after the other, with their components beside them;
// once nothing is alive the pool starts again from its first block.
TEST(ObjectPool, ObjectsMadeTogetherLieTogetherAndAnEmptyPoolStartsOver) {
  if (!ObjectPool::Pooling()) GTEST_SKIP() << "objects keep their own heap blocks in this build";
  engine::World::Reset();
  ASSERT_EQ(ObjectPool::LiveCount(), 0u) << "objects of an earlier test are still alive";
  std::vector<engine::GameObject*> made;
  for (int i = 0; i < 20000; ++i) {
    auto* o = engine::GameObject::Create("row");
    o->AddComponent<Small>();
    made.push_back(o);
  }
  EXPECT_GE(ObjectPool::BlockCount(), 2u);
  std::size_t near = 0;
  for (std::size_t i = 1; i < made.size(); ++i) {
    const auto d = reinterpret_cast<std::intptr_t>(made[i]) - reinterpret_cast<std::intptr_t>(made[i - 1]);
    if (d > 0 && d < 512) ++near;
  }
  EXPECT_GT(near, made.size() * 99 / 100);
  const auto* first = made.front();
  engine::World::Reset();
  EXPECT_EQ(ObjectPool::LiveCount(), 0u);
  EXPECT_EQ(ObjectPool::BlockCount(), 1u);
  auto* again = engine::GameObject::Create("again");
  EXPECT_EQ(static_cast<const void*>(again), static_cast<const void*>(first));
  engine::World::Reset();
}
}  // namespace
