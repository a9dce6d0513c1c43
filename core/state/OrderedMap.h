#pragma once
// A hash map that iterates in insertion order, for the caches whose order shows (the totems
// and the moving units). A replaced value keeps its key's place; an erased key leaves a gap
// that iteration skips, and the gaps are squeezed out once they outnumber the live entries.
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/state/FlatMap.h"

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
 public:
  // Adds the key at the end, or replaces its value in place. True when the key was new.
  bool Set(const K& key, V value) {
    auto [it, added] = index_.try_emplace(key, slots_.size());
    if (!added) {
      slots_[it->second]->second = std::move(value);
      return false;
    }
    slots_.emplace_back(std::in_place, key, std::move(value));
    return true;
  }
  // Adds the key only when it is not there yet (first wins). True when it was added.
  bool TryAdd(const K& key, V value) {
    if (!index_.try_emplace(key, slots_.size()).second) return false;
    slots_.emplace_back(std::in_place, key, std::move(value));
    return true;
  }
  bool Erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    slots_[it->second].reset();
    index_.erase(it);
    if (slots_.size() > 16 && slots_.size() > 2 * index_.size()) Squeeze();
    return true;
  }
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  bool Contains(const K& key) const { return index_.count(key) != 0; }
  std::size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }
  void Clear() {
    slots_.clear();
    index_.clear();
  }
  void Reserve(std::size_t n) {
    slots_.reserve(n);
    index_.reserve(n);
  }

  // Calls f(key, value) for every entry in insertion order.
  template <class F>
  void ForEach(F&& f) const {
    for (const auto& slot : slots_) {
      if (slot) f(slot->first, slot->second);
    }
  }

 private:
  void Squeeze() {
    std::vector<std::optional<std::pair<K, V>>> live;
    live.reserve(index_.size());
    for (auto& slot : slots_) {
      if (slot) live.push_back(std::move(slot));
    }
    slots_ = std::move(live);
    index_.clear();
    for (std::size_t i = 0; i < slots_.size(); ++i) index_.try_emplace(slots_[i]->first, i);
  }

  std::vector<std::optional<std::pair<K, V>>> slots_;
  FlatMap<K, std::size_t, Hash, Eq> index_;
};
