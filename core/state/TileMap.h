#pragma once
// A map keyed by tile for the standing-record cache. The tiles of a map start's records lie
// in one rectangle, so they are kept in a grid over it: a lookup is an index, and records
// filed in the order they lie on the map are filed in the order of memory. Tiles outside the
// grid (registered later, or a rectangle too sparse to be worth a grid) and tiles with isMe
// set (a different key under DotEqual) go to a hash map beside it. The subset of
// std::unordered_map's interface the caches use; iterators are pointers to the entries, and
// adding or erasing entries outside the grid invalidates them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/grid/Dot.h"
#include "core/state/FlatMap.h"

template <class V>
class TileMap {
 public:
  using value_type = std::pair<Dot, V>;
  using iterator = value_type*;
  using const_iterator = const value_type*;

  iterator end() { return nullptr; }
  const_iterator end() const { return nullptr; }
  std::size_t size() const { return gridSize_ + outside_.size(); }
  bool empty() const { return size() == 0; }

  iterator find(const Dot& key) { return const_cast<iterator>(std::as_const(*this).find(key)); }
  const_iterator find(const Dot& key) const {
    if (const value_type* cell = Cell(key)) return Empty(*cell) ? nullptr : cell;
    auto it = outside_.find(key);
    return it == outside_.end() ? nullptr : &*it;
  }
  std::size_t count(const Dot& key) const { return find(key) ? 1 : 0; }

  // Adds the entry unless the key is there (then the old entry stays).
  std::pair<iterator, bool> try_emplace(const Dot& key, V value) {
    if (value_type* cell = Cell(key)) {
      if (!Empty(*cell)) return {cell, false};
      cell->first = key;
      cell->second = std::move(value);
      ++gridSize_;
      return {cell, true};
    }
    auto [it, added] = outside_.try_emplace(key, std::move(value));
    return {&*it, added};
  }
  V& operator[](const Dot& key) { return try_emplace(key, V()).first->second; }

  std::size_t erase(const Dot& key) {
    iterator it = find(key);
    if (!it) return 0;
    erase(it);
    return 1;
  }
  void erase(iterator it) {
    if (!InGrid(it)) {
      outside_.erase(Dot(it->first));
      return;
    }
    it->first = EmptyKey();
    it->second = V();
    --gridSize_;
  }

  // Asks the processor early for the place where the key would be looked for.
  void Prefetch(const Dot& key) const {
    if (const value_type* cell = Cell(key)) {
      __builtin_prefetch(cell);
    } else {
      outside_.Prefetch(key);
    }
  }

  // Empties the map, keeping the grid.
  void clear() {
    if (gridSize_ > 0) {
      for (value_type& cell : cells_) {
        if (Empty(cell)) continue;
        cell.first = EmptyKey();
        cell.second = V();
      }
      gridSize_ = 0;
    }
    outside_.clear();
  }

  // Replaces the contents by `entries` in their order, the first entry of a tile winning, over
  // a grid laid on their rectangle. Calls taken(entry) for every entry left out. An entry's
  // value is either a V, moved from, or a pointer to one, copied from. A cell that already
  // holds the same value keeps it: a map start over the same records leaves them untouched.
  template <class E, class Taken>
  void Assign(std::vector<E>& entries, Taken&& taken) {
    outside_.clear();
    Lay(RectOf(entries));
    claimed_.assign(cells_.size(), 0);
    const std::size_t before = gridSize_;
    std::size_t live = 0, kept = 0;
    for (E& entry : entries) {
      const Dot& key = entry.first;
      if (value_type* cell = Cell(key)) {
        std::uint8_t& claimed = claimed_[static_cast<std::size_t>(cell - cells_.data())];
        if (claimed) {
          taken(entry);
          continue;
        }
        claimed = 1;
        ++live;
        if (!Empty(*cell)) ++kept;
        if (Empty(*cell) || !Same(cell->second, ValueOf(entry.second))) cell->second = Take(entry.second);
        cell->first = key;
      } else if (outside_.find(key) != outside_.end()) {
        taken(entry);
      } else {
        outside_.try_emplace(key, Take(entry.second));
      }
    }
    // What the grid held from before and no entry claimed.
    if (kept < before) {
      for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (claimed_[i] || Empty(cells_[i])) continue;
        cells_[i].first = EmptyKey();
        cells_[i].second = V();
      }
    }
    gridSize_ = live;
  }

 private:
  // A grid cell is empty when its key has isMe set: such keys never go into the grid.
  static Dot EmptyKey() {
    Dot d;
    d.isMe = true;
    return d;
  }
  static bool Empty(const value_type& cell) { return cell.first.isMe; }

  bool InGrid(const value_type* p) const { return !cells_.empty() && p >= cells_.data() && p < cells_.data() + cells_.size(); }

  const value_type* Cell(const Dot& key) const {
    if (key.isMe) return nullptr;
    std::int64_t x = static_cast<std::int64_t>(key.X) - minX_;
    std::int64_t y = static_cast<std::int64_t>(key.Y) - minY_;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
    return &cells_[static_cast<std::size_t>(y * width_ + x)];
  }
  value_type* Cell(const Dot& key) { return const_cast<value_type*>(std::as_const(*this).Cell(key)); }

  struct Rect {
    std::int64_t minX = 0, minY = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
  };

  // The rectangle of the entries' tiles; none when a grid over it would hold far more cells
  // than entries.
  template <class E>
  static Rect RectOf(const std::vector<E>& entries) {
    std::int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
    std::size_t tiles = 0;
    for (const E& entry : entries) {
      if (entry.first.isMe) continue;
      minX = std::min<std::int64_t>(minX, entry.first.X);
      minY = std::min<std::int64_t>(minY, entry.first.Y);
      maxX = std::max<std::int64_t>(maxX, entry.first.X);
      maxY = std::max<std::int64_t>(maxY, entry.first.Y);
      ++tiles;
    }
    if (tiles == 0) return Rect{};
    Rect r{minX, minY, maxX - minX + 1, maxY - minY + 1};
    if (r.width * r.height > static_cast<std::int64_t>(4 * tiles + 4096)) return Rect{};
    return r;
  }

  // Lays the grid over `rect`. The cells stay as they are when the rectangle is the grid's own;
  // otherwise the map is emptied first.
  void Lay(const Rect& rect) {
    if (rect == Rect{minX_, minY_, width_, height_}) return;
    clear();
    minX_ = rect.minX;
    minY_ = rect.minY;
    width_ = rect.width;
    height_ = rect.height;
    cells_.clear();
    cells_.resize(static_cast<std::size_t>(rect.width * rect.height), value_type(EmptyKey(), V()));
  }

  static const V& ValueOf(const V& value) { return value; }
  static const V& ValueOf(const V* value) { return *value; }
  static V&& Take(V& value) { return std::move(value); }
  static const V& Take(const V* value) { return *value; }
  // Shared pointers to the same object with the same owner; equal values otherwise.
  static bool Same(const V& held, const V& value) {
    if constexpr (requires { held.owner_before(value); }) {
      return held == value && !held.owner_before(value) && !value.owner_before(held);
    } else {
      return held == value;
    }
  }

  std::vector<value_type> cells_;
  std::vector<std::uint8_t> claimed_;  // per cell, during Assign: taken by an entry already
  std::size_t gridSize_ = 0;
  std::int64_t minX_ = 0, minY_ = 0, width_ = 0, height_ = 0;
  FlatMap<Dot, V, DotHash, DotEqual> outside_;
};
