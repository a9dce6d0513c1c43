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

// Walks the dense map and looks each key up in the model, where at() throws for a key the model
// lacks. Values are compared as pointers, so an equal number in another object would fail. Order
// is left out, since an unordered_map has none to compare with.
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
  // A fixed seed makes every run perform the same operations, so a failure can be repeated.
  std::mt19937 rng(11);
  DenseMap<int, std::shared_ptr<int>> dense;
  std::unordered_map<int, std::shared_ptr<int>> model;
  for (int round = 0; round < 4; ++round) {
    // Even rounds draw from 100 keys (-50 to 49), so taken keys and erasures come up constantly.
    // Odd rounds draw from 5000 (-2500 to 2499), which lets the map grow far larger.
    const int range = round % 2 ? 5000 : 100;
    for (int step = 0; step < 60000; ++step) {
      int key = static_cast<int>(rng() % range) - range / 2;
      // Of six equally likely outcomes two insert, two erase (one by key, one by iterator), one
      // assigns and one only looks up.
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
          // Only an iterator to a found entry is passed to erase. The model erases by key, which
          // does nothing when the key is absent.
          if (it != dense.end()) dense.erase(it);
          model.erase(key);
          break;
        }
        case 4: {
          auto value = std::make_shared<int>(-step);
          // Unlike try_emplace, this replaces the value of a taken key, so the old value has to be
          // released here.
          dense[key] = value;
          model[key] = value;
          break;
        }
        default: {
          auto it = dense.find(key);
          auto m = model.find(key);
          // Both sides must agree on whether the key exists before the iterators are used; the
          // check below then needs to test only the model's.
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
    // A weak pointer, so the test itself does not keep the value alive. Both maps share ownership
    // of it, so it can expire only after both are cleared. For an empty map it is an empty
    // weak_ptr, which already counts as expired.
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
  // The second 10 is refused and does not move the first one, so the order stays 30, 10, 20.
  for (int key : {30, 10, 20, 10}) dense.try_emplace(key, std::make_shared<int>(key));
  std::vector<int> order;
  for (const auto& entry : dense) order.push_back(entry.first);
  EXPECT_EQ(order, (std::vector<int>{30, 10, 20}));
}

// A bulk fill has two steps: Append takes entries as they come, repeated keys included, and Index
// then keeps the first of each key and hands the others to the callback. Every lookup in this test
// comes after Index.
TEST(DenseMap, BulkFillKeepsTheFirstEntryOfAKeyAndReportsTheOthers) {
  std::mt19937 rng(3);
  DenseMap<int, std::shared_ptr<int>> dense;
  for (int round = 0; round < 3; ++round) {
    std::unordered_map<int, std::shared_ptr<int>> model;
    std::vector<std::pair<int, std::shared_ptr<int>>> expectedDropped;
    std::vector<int> expectedOrder;
    // Keys run from 0 to n / 2, so repeats are certain: 10 entries over 6 keys drop at least 4,
    // and 20000 over 10001 keys drop at least 9999.
    const int n = round == 0 ? 10 : 20000;
    for (int i = 0; i < n; ++i) {
      int key = static_cast<int>(rng() % (n / 2 + 1));
      auto value = std::make_shared<int>(i);
      // The model's first insert of a key decides the expectation: a key that goes in fixes the
      // next place in the order, and a refused one is the next entry expected in the callback.
      if (model.try_emplace(key, value).second) {
        expectedOrder.push_back(key);
      } else {
        expectedDropped.emplace_back(key, value);
      }
      dense.Append(key, value);
    }
    std::vector<std::pair<int, std::shared_ptr<int>>> dropped;
    // The drops are compared as a list, so they must be reported in the order they were appended,
    // each with its own value and not the kept one.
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
    // The drawn keys are never negative, so -1 is absent, and -5 and -6 below are free.
    EXPECT_EQ(dense.find(-1), dense.end());
    // The map keeps working after the fill, and a later fill adds to it.
    EXPECT_FALSE(dense.try_emplace(expectedOrder.front(), nullptr).second);
    EXPECT_TRUE(dense.try_emplace(-5, nullptr).second);
    dense.Append(-6, nullptr);
    dense.Append(-5, nullptr);
    int late = 0;
    // Only the appended -5 clashes, with the one inserted just before; -6 is new. That gives one
    // report and two extra entries, and erasing both leads back to the model.
    dense.Index([&](int key, const std::shared_ptr<int>&) {
      EXPECT_EQ(key, -5);
      ++late;
    });
    EXPECT_EQ(late, 1);
    EXPECT_EQ(dense.size(), model.size() + 2);
    EXPECT_EQ(dense.erase(-6), 1u);
    EXPECT_EQ(dense.erase(-5), 1u);
    ExpectSame(dense, model);
    // The same map object serves the next round, which therefore also tests a fill after a clear.
    dense.clear();
    EXPECT_TRUE(dense.empty());
  }
}

}  // namespace

namespace {

using Entries = std::vector<std::pair<int, std::shared_ptr<int>>>;

// A fill from scratch of the same entries, as the model of a refill.
DenseMap<int, std::shared_ptr<int>> Filled(const Entries& entries) {
  DenseMap<int, std::shared_ptr<int>> fresh;
  for (const auto& [key, value] : entries) fresh.Append(key, value);
  // Index has to run before the map is returned, because the comparison looks keys up in it.
  // Dropped entries are ignored here.
  fresh.Index([](int, const std::shared_ptr<int>&) {});
  return fresh;
}

// Stricter than ExpectSame: the entries must also come in the same order. The size check goes
// first so that the second iterator cannot run past the end, and the closing loop tests the
// lookups apart from the sequence.
void ExpectSameAs(const DenseMap<int, std::shared_ptr<int>>& got, const DenseMap<int, std::shared_ptr<int>>& want) {
  ASSERT_EQ(got.size(), want.size());
  auto g = got.begin();
  for (auto w = want.begin(); w != want.end(); ++w, ++g) {
    EXPECT_EQ(g->first, w->first);
    EXPECT_EQ(g->second, w->second);
  }
  for (const auto& [key, value] : want) {
    auto it = got.find(key);
    ASSERT_NE(it, got.end()) << key;
    EXPECT_EQ(it->second, value);
  }
}

}  // namespace

TEST(DenseMap, RefillingFromTheSameListTouchesNoValueAndKeepsEveryEntry) {
  Entries entries;
  // Keys run from 1000 to 4493 in steps of 7, so none repeats, and 5 is still free for the insert
  // at the end.
  for (int i = 0; i < 500; ++i) entries.emplace_back(1000 + i * 7, std::make_shared<int>(i));
  DenseMap<int, std::shared_ptr<int>> dense;
  for (const auto& [key, value] : entries) dense.Append(key, value);
  dense.Index([](int, const std::shared_ptr<int>&) { ADD_FAILURE() << "no key is shared"; });
  // Measured after the first fill, so it counts the reference in the list and whatever the map
  // holds.
  const long held = entries.front().second.use_count();

  // Refill starts a new round of Append and Index over a map that still has entries, without a
  // clear in between.
  dense.Refill();
  for (const auto& [key, value] : entries) dense.Append(key, value);
  EXPECT_EQ(entries.front().second.use_count(), held) << "an unchanged value is neither released nor taken again";
  dense.Index([](int, const std::shared_ptr<int>&) { ADD_FAILURE() << "no key is shared"; });
  ExpectSameAs(dense, Filled(entries));
  // The comparison map made in the line above was a temporary and has already given up its
  // references, so the count is back to the list and this map.
  EXPECT_EQ(entries.front().second.use_count(), held);
  // The kept index still works for changes made after the fill.
  EXPECT_TRUE(dense.try_emplace(5, nullptr).second);
  EXPECT_EQ(dense.erase(1000), 1u);
  EXPECT_EQ(dense.find(1000), dense.end());
  EXPECT_NE(dense.find(5), dense.end());
}

TEST(DenseMap, ARefillOfAChangedListEndsAsAFillFromScratch) {
  struct Case {
    const char* name;
    int keep;        // entries of the old list coming back first, in order
    bool reorder;    // the rest in reverse order
    int added;       // new entries after them
    bool duplicate;  // a repeated key at the end, dropped
  };
  const Case cases[] = {
      {"shorter", 300, false, 0, false},
      {"longer", 500, false, 40, false},
      {"reordered tail", 200, true, 0, false},
      {"a key repeated", 500, false, 0, true},
      {"empty", 0, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Entries old;
    for (int i = 0; i < 500; ++i) old.emplace_back(i * 3, std::make_shared<int>(i));
    DenseMap<int, std::shared_ptr<int>> dense;
    for (const auto& [key, value] : old) dense.Append(key, value);
    dense.Index([](int, const std::shared_ptr<int>&) {});
    // Watches the last old value without owning it, to see later whether the map has let it go.
    std::weak_ptr<int> lastOld = old.back().second;

    Entries next(old.begin(), old.begin() + c.keep);
    // The reverse range ends c.keep entries before the front. With 200 kept, it appends the old
    // entries 499 down to 200, so every entry comes back once.
    if (c.reorder) next.insert(next.end(), old.rbegin(), old.rend() - c.keep);
    // New keys run from -1 to -40, clear of the old ones, which go from 0 to 1497.
    for (int i = 0; i < c.added; ++i) next.emplace_back(-1 - i, std::make_shared<int>(-i));
    // The repeated key gets a new value, so the dropped entry can be told from the kept one by its
    // pointer.
    if (c.duplicate) next.emplace_back(old.front().first, std::make_shared<int>(99));
    // Gives up the test's own references. Without this no old value could expire, whatever the map
    // did.
    old.clear();

    Entries dropped;
    // Nothing tells the map how long the new list will be, so old entries beyond the last Append
    // can only be recognised as left over once Index runs.
    dense.Refill();
    for (const auto& [key, value] : next) dense.Append(key, value);
    dense.Index([&](int key, const std::shared_ptr<int>& value) { dropped.emplace_back(key, value); });
    if (c.duplicate) {
      // The last entry is the one expected to be dropped. It is then taken off the list, so what
      // remains is what the map should hold.
      Entries want{next.back()};
      next.pop_back();
      EXPECT_EQ(dropped, want);
    } else {
      EXPECT_TRUE(dropped.empty());
    }
    ExpectSameAs(dense, Filled(next));
    EXPECT_EQ(dense.find(-1000), dense.end());
    // Holds for the shorter and the empty list. In the other cases the last old entry comes back,
    // so its value has to stay alive.
    if (c.keep < 500 && !c.reorder) {
      EXPECT_TRUE(lastOld.expired()) << "entries left over are released";
    }
  }
}
