// The cache containers: the flat map and the tile map against std::unordered_map under random
// work, and the insertion-ordered map's order through replacements and erasures.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/grid/Dot.h"
#include "core/state/FlatMap.h"
#include "core/state/OrderedMap.h"
#include "core/state/TileMap.h"

namespace {

TEST(FlatMap, BehavesLikeAnUnorderedMapUnderRandomWork) {
  // The fixed seed repeats the same sequence in every run, so a failure can be reproduced. With 64
  // * 64 = 4096 possible keys and 200000 steps, keys are added, erased and added again many times.
  std::mt19937 rng(5);
  FlatMap<Dot, std::shared_ptr<int>, DotHash, DotEqual> flat;
  std::unordered_map<Dot, std::shared_ptr<int>, DotHash, DotEqual> model;
  for (int step = 0; step < 200000; ++step) {
    Dot key(static_cast<int>(rng() % 64) - 32, static_cast<int>(rng() % 64) - 32);
    switch (rng() % 4) {
      case 0:
      case 1: {
        auto value = std::make_shared<int>(step);
        // On a key that is already there, both maps keep the old value. A replacement by mistake
        // would show up at a later find, because each step has its own pointer.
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
        // Both maps have to agree on whether the key exists before either iterator is read.
        ASSERT_EQ(it == flat.end(), m == model.end());
        if (m != model.end()) {
          EXPECT_EQ(it->second, m->second);
        }
      }
    }
    ASSERT_EQ(flat.size(), model.size());
  }
  // Each visited entry has to be in the model, and the number of visits has to match its size.
  // Together this rules out entries that are skipped or invented.
  std::size_t seen = 0;
  for (const auto& [key, value] : flat) {
    ASSERT_EQ(model.at(key), value);
    ++seen;
  }
  EXPECT_EQ(seen, model.size());
  // A weak pointer watches the value without keeping it alive. The model shares the same pointers,
  // so it has to be cleared as well before the value can expire.
  std::weak_ptr<int> held = flat.begin()->second;
  flat.clear();
  EXPECT_TRUE(flat.empty());
  EXPECT_EQ(flat.find(Dot(0, 0)), flat.end());
  model.clear();
  EXPECT_TRUE(held.expired()) << "clearing releases the values";
}

using TileEntries = std::vector<std::pair<Dot, std::shared_ptr<int>>>;

// A tile with the same coordinates as its plain counterpart but a different key, for testing that
// the two are kept apart.
Dot MeTile(int x, int y) {
  Dot d(x, y);
  d.isMe = true;
  return d;
}

TEST(TileMap, BehavesLikeAnUnorderedMapInAndAroundItsGrid) {
  // The grid is laid over -3..4 by -2..5; the random keys reach past every edge, and a key with
  // isMe set is a tile of its own.
  TileMap<std::shared_ptr<int>> tiles;
  std::unordered_map<Dot, std::shared_ptr<int>, DotHash, DotEqual> model;
  TileEntries entries;
  for (int x = -3; x <= 4; ++x) {
    // The step of 7 visits just y = -2 and y = 5. These 16 entries stretch the rectangle to its
    // full size and leave the rows between them empty for the random work to fill.
    for (int y = -2; y <= 5; y += 7) entries.emplace_back(Dot(x, y), std::make_shared<int>(x * 100 + y));
  }
  for (const auto& [key, value] : entries) model.try_emplace(key, value);
  tiles.Assign(entries, [](const auto&) { ADD_FAILURE() << "no tile is taken twice"; });
  ASSERT_EQ(tiles.size(), model.size());

  std::mt19937 rng(11);
  for (int step = 0; step < 100000; ++step) {
    Dot key(static_cast<int>(rng() % 17) - 8, static_cast<int>(rng() % 17) - 8);
    // About one key in eight carries the flag, so flagged and plain keys meet on the same
    // coordinates, inside the rectangle and outside it.
    key.isMe = rng() % 8 == 0;
    switch (rng() % 5) {
      case 0:
      case 1: {
        auto value = std::make_shared<int>(step);
        auto [it, added] = tiles.try_emplace(key, value);
        EXPECT_EQ(added, model.try_emplace(key, value).second);
        // The returned iterator has to point at the stored element in both cases, whether it was
        // just added or was there before.
        EXPECT_EQ(it->second, model.at(key));
        break;
      }
      case 2:
        EXPECT_EQ(tiles.erase(key), model.erase(key));
        break;
      case 3:
        // Erasing by iterator is a second way to remove an entry and has to keep the size right
        // just as erasing by key does.
        if (auto it = tiles.find(key); it != tiles.end()) {
          tiles.erase(it);
          model.erase(key);
        }
        break;
      default: {
        auto it = tiles.find(key);
        auto m = model.find(key);
        ASSERT_EQ(it == tiles.end(), m == model.end()) << key.ToString() << (key.isMe ? " isMe" : "");
        if (m != model.end()) {
          EXPECT_EQ(it->second, m->second);
          // The key read back from the iterator has to equal the one searched for, wherever the
          // entry is stored.
          EXPECT_TRUE(DotEqual()(it->first, key));
        }
        EXPECT_EQ(tiles.count(key), model.count(key));
      }
    }
    ASSERT_EQ(tiles.size(), model.size());
  }
  // Goes from the model to the tiles. The sizes were equal after the last step, so finding every
  // model entry also means that the tiles hold nothing else.
  for (const auto& [key, value] : model) {
    auto it = tiles.find(key);
    ASSERT_NE(it, tiles.end());
    EXPECT_EQ(it->second, value);
  }
  std::weak_ptr<int> held = model.begin()->second;
  // An entry with a null value still counts as present, so a null value cannot serve as the sign
  // of an empty cell.
  tiles[Dot(100, 100)] = nullptr;  // a key made by operator[] holds an empty value
  EXPECT_EQ(tiles.count(Dot(100, 100)), 1u);
  tiles.clear();
  model.clear();
  EXPECT_TRUE(tiles.empty());
  EXPECT_EQ(tiles.find(Dot(0, 0)), tiles.end());
  EXPECT_TRUE(held.expired()) << "clearing releases the values";
}

TEST(TileMap, AssignKeepsTheFirstEntryOfATileWhateverTheRectangle) {
  struct Case {
    const char* name;
    std::vector<Dot> tiles;  // in list order; a tile seen before is taken
  };
  // In the first case the tiles at positions 2 and 4 repeat earlier ones, so those two values are
  // reported as taken. The sparse case spans 100001 tiles each way, about ten billion cells, far
  // too many to lay out as a grid.
  const Case cases[] = {
      {"dense, positive", {Dot(0, 0), Dot(1, 0), Dot(0, 0), Dot(1, 1), Dot(1, 0)}},
      {"dense, negative", {Dot(-5, -7), Dot(-4, -7), Dot(-5, -7), Dot(-4, -6)}},
      {"one tile", {Dot(3, -3), Dot(3, -3)}},
      {"sparse: no grid", {Dot(0, 0), Dot(100000, -100000), Dot(0, 0), Dot(100000, -100000)}},
      {"isMe beside its plain tile", {Dot(2, 2), MeTile(2, 2), Dot(2, 2), MeTile(2, 2)}},
  };
  // One map serves all the cases, so each Assign also has to get rid of what the case before it
  // left, whether that had a grid or not.
  TileMap<std::shared_ptr<int>> tiles;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TileEntries entries;
    std::unordered_map<Dot, std::shared_ptr<int>, DotHash, DotEqual> first;
    std::vector<std::shared_ptr<int>> expectedTaken;
    for (std::size_t i = 0; i < c.tiles.size(); ++i) {
      auto value = std::make_shared<int>(static_cast<int>(i));
      entries.emplace_back(c.tiles[i], value);
      // A refused insertion into the model marks the values that Assign must report, in list
      // order.
      if (!first.try_emplace(c.tiles[i], value).second) expectedTaken.push_back(value);
    }
    tiles[Dot(-50, 50)] = std::make_shared<int>(-1);  // left over from an earlier map start
    std::vector<std::shared_ptr<int>> taken;
    tiles.Assign(entries, [&](const auto& entry) { taken.push_back(entry.second); });
    EXPECT_EQ(taken, expectedTaken);
    EXPECT_EQ(tiles.size(), first.size());
    EXPECT_EQ(tiles.count(Dot(-50, 50)), 0u) << "assigning replaces the old contents";
    for (const auto& [key, value] : first) {
      auto it = tiles.find(key);
      ASSERT_NE(it, tiles.end()) << key.ToString();
      EXPECT_EQ(it->second, value) << key.ToString();
    }
  }
}

TEST(OrderedMap, KeepsInsertionOrderThroughReplacementAndErasure) {
  OrderedMap<int, int> m;
  for (int i = 0; i < 40; ++i) m.Set(i, i);
  m.Set(5, 500);                  // replaced in place
  EXPECT_FALSE(m.TryAdd(6, 600));  // first wins
  // Erases 30 of the 40 entries, leaving 0 to 9 in their order. Adding 10 again makes 11, and it
  // comes last although it once stood between 9 and 11.
  for (int i = 10; i < 40; ++i) m.Erase(i);  // enough gaps to squeeze
  m.Set(10, 1000);                // back at the end
  std::vector<std::pair<int, int>> seen;
  m.ForEach([&](int k, int v) { seen.emplace_back(k, v); });
  ASSERT_EQ(seen.size(), 11u);
  // Set changes the value and keeps the place, while TryAdd leaves an existing key alone: 5 reads
  // 500 and 6 still reads 6.
  EXPECT_EQ(seen[5], std::make_pair(5, 500));
  EXPECT_EQ(seen[6], std::make_pair(6, 6));
  EXPECT_EQ(seen.back(), std::make_pair(10, 1000));
  EXPECT_EQ(*m.Find(9), 9);
  EXPECT_EQ(m.Find(20), nullptr);
}

}  // namespace

TEST(TileMap, AssigningAgainKeepsUnchangedCellsAndDropsTheRest) {
  // A map start over pointers into the item list, then another over a changed list.
  std::vector<std::shared_ptr<int>> records;
  for (int i = 0; i < 30; ++i) records.push_back(std::make_shared<int>(i));
  auto entriesOf = [&](const std::vector<std::pair<Dot, int>>& tiles) {
    // The entries hold pointers to the records, not copies, so the use counts below show exactly
    // which cells hold a record. The record list must not grow after this, or the pointers would
    // dangle.
    std::vector<std::pair<Dot, const std::shared_ptr<int>*>> entries;
    for (const auto& [tile, record] : tiles) entries.emplace_back(tile, &records[static_cast<std::size_t>(record)]);
    return entries;
  };
  std::vector<std::pair<Dot, int>> first;
  // Fills a 5 by 5 square row by row: record 3 lies at (3, 0), record 12 at (2, 2) and record 24
  // at (4, 4).
  for (int i = 0; i < 25; ++i) first.emplace_back(Dot(i % 5, i / 5), i);
  first.emplace_back(Dot(2, 2), 25);  // taken
  first.emplace_back(MeTile(1, 1), 26);
  TileMap<std::shared_ptr<int>> tiles;
  auto entries = entriesOf(first);
  std::vector<int> taken;
  tiles.Assign(entries, [&](const auto& entry) { taken.push_back(**entry.second); });
  EXPECT_EQ(taken, std::vector<int>{25});
  // The 25 cells of the square and the flagged tile; record 25 was refused because record 12
  // already held (2, 2).
  EXPECT_EQ(tiles.size(), 26u);
  // One owner is the record list and the other is the map.
  EXPECT_EQ(records[3].use_count(), 2) << "copied from the pointer";
  EXPECT_EQ(records[25].use_count(), 1);

  // Same rectangle: tile (4, 4) loses its record, (0, 0) gets another, the rest stay.
  std::vector<std::pair<Dot, int>> second(first.begin(), first.begin() + 24);
  // The copied range holds records 0 to 23 and so leaves out (4, 4), the repeated tile and the
  // flagged one. Other tiles still reach row 4 and column 4, so the rectangle is unchanged.
  second[0].second = 27;
  // Record 20 already has this tile from the copied range, so 28 is the one reported.
  second.emplace_back(Dot(0, 4), 28);  // (0, 4) again: taken
  taken.clear();
  entries = entriesOf(second);
  tiles.Assign(entries, [&](const auto& entry) { taken.push_back(**entry.second); });
  EXPECT_EQ(taken, std::vector<int>{28});
  EXPECT_EQ(tiles.size(), 24u);
  EXPECT_EQ(tiles.find(Dot(4, 4)), tiles.end());
  EXPECT_EQ(tiles.find(Dot(0, 0))->second, records[27]);
  EXPECT_EQ(tiles.find(Dot(3, 0))->second, records[3]);
  EXPECT_EQ(tiles.count(MeTile(1, 1)), 0u) << "the old entries outside the grid are gone";
  EXPECT_EQ(records[24].use_count(), 1) << "the dropped cell released its record";
  EXPECT_EQ(records[0].use_count(), 1);
  // A count of 2 for each record that stayed means that the second Assign neither lost a reference
  // nor kept an extra one. Record 0 was replaced and record 24 dropped, so those two are back to
  // 1.
  for (int i = 1; i < 24; ++i) EXPECT_EQ(records[static_cast<std::size_t>(i)].use_count(), 2) << i;

  // A wider rectangle starts over.
  second.emplace_back(Dot(9, 9), 29);
  // The list still contains the repeated (0, 4), so Assign reports it again and the empty callback
  // ignores it. The size is the 24 tiles from before plus (9, 9).
  entries = entriesOf(second);
  tiles.Assign(entries, [](const auto&) {});
  EXPECT_EQ(tiles.size(), 25u);
  EXPECT_EQ(tiles.find(Dot(9, 9))->second, records[29]);
  EXPECT_EQ(tiles.find(Dot(3, 0))->second, records[3]);
  // (4, 4) lies inside the wider rectangle too and has to stay empty, not bring back the record it
  // held in the first round.
  EXPECT_EQ(tiles.find(Dot(4, 4)), tiles.end());
}
