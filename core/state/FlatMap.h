#pragma once
// A hash map stored in one array (open addressing, linear probing), for the caches over every
// map item: a lookup touches one place in memory instead of a chain of nodes, and clearing it
// for the next map start keeps its storage. The subset of std::unordered_map's interface the
// caches use; erasing moves later entries, so it invalidates iterators.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class FlatMap {
 public:
  using value_type = std::pair<K, V>;

  template <bool Const>
  class Iter {
   public:
    using Map = std::conditional_t<Const, const FlatMap, FlatMap>;
    using Ref = std::conditional_t<Const, const value_type&, value_type&>;
    using Ptr = std::conditional_t<Const, const value_type*, value_type*>;
    Iter(Map* m, std::size_t i) : m_(m), i_(i) { Skip(); }
    Ref operator*() const { return m_->slots_[i_]; }
    Ptr operator->() const { return &m_->slots_[i_]; }
    Iter& operator++() {
      ++i_;
      Skip();
      return *this;
    }
    bool operator==(const Iter& o) const { return i_ == o.i_; }
    bool operator!=(const Iter& o) const { return i_ != o.i_; }
    std::size_t Index() const { return i_; }

   private:
    void Skip() {
      while (i_ < m_->full_.size() && !m_->full_[i_]) ++i_;
    }
    Map* m_;
    std::size_t i_;
  };
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, full_.size()); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, full_.size()); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  iterator find(const K& key) {
    std::size_t i = Locate(key);
    return i == kNone ? end() : iterator(this, i);
  }
  const_iterator find(const K& key) const {
    std::size_t i = Locate(key);
    return i == kNone ? end() : const_iterator(this, i);
  }
  std::size_t count(const K& key) const { return Locate(key) == kNone ? 0 : 1; }

  // Adds the entry unless the key is there (then the old entry stays).
  std::pair<iterator, bool> try_emplace(const K& key, V value) {
    if ((size_ + 1) * 4 > full_.size() * 3) Grow();
    std::size_t i = Home(key);
    while (full_[i]) {
      if (eq_(slots_[i].first, key)) return {iterator(this, i), false};
      i = (i + 1) & mask_;
    }
    full_[i] = 1;
    slots_[i].first = key;
    slots_[i].second = std::move(value);
    ++size_;
    return {iterator(this, i), true};
  }
  V& operator[](const K& key) { return try_emplace(key, V()).first->second; }

  std::size_t erase(const K& key) {
    std::size_t i = Locate(key);
    if (i == kNone) return 0;
    EraseAt(i);
    return 1;
  }
  void erase(iterator it) { EraseAt(it.Index()); }

  // Asks the processor early for the place where the key would be looked for.
  void Prefetch(const K& key) const {
    if (!full_.empty()) {
      std::size_t i = Home(key);
      __builtin_prefetch(&full_[i]);
      __builtin_prefetch(&slots_[i]);
    }
  }

  // Empties the map, keeping its storage.
  void clear() {
    if (size_ == 0) return;
    for (std::size_t i = 0; i < full_.size(); ++i) {
      // Values that own objects elsewhere (shared pointers) touch them when released: ask for
      // them a few slots ahead.
      if constexpr (requires(const V& v) { v.get(); }) {
        if (i + 32 < full_.size() && full_[i + 32]) PrefetchObject(slots_[i + 32].second.get());
      }
      if (full_[i]) {
        full_[i] = 0;
        slots_[i].second = V();
      }
    }
    size_ = 0;
  }
  void reserve(std::size_t n) {
    while (n * 4 > full_.size() * 3) Grow();
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // An object held by a shared pointer made with make_shared sits right after its count block.
  static void PrefetchObject(const void* p) {
    if (!p) return;
    __builtin_prefetch(static_cast<const char*>(p) - 16);
    __builtin_prefetch(p);
  }

  std::size_t Home(const K& key) const {
    std::uint64_t h = static_cast<std::uint64_t>(hash_(key)) * 0x9e3779b97f4a7c15ull;
    return static_cast<std::size_t>(h >> (64 - bits_)) & mask_;
  }
  std::size_t Locate(const K& key) const {
    if (size_ == 0) return kNone;
    std::size_t i = Home(key);
    while (full_[i]) {
      if (eq_(slots_[i].first, key)) return i;
      i = (i + 1) & mask_;
    }
    return kNone;
  }
  // Backward-shift deletion: later entries of the run move up, so no tombstones are needed.
  void EraseAt(std::size_t i) {
    std::size_t hole = i;
    std::size_t j = i;
    for (;;) {
      j = (j + 1) & mask_;
      if (!full_[j]) break;
      std::size_t home = Home(slots_[j].first);
      // The entry at j may fill the hole when its home does not lie cyclically in (hole, j].
      bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
      if (stays) continue;
      slots_[hole] = std::move(slots_[j]);
      hole = j;
    }
    full_[hole] = 0;
    slots_[hole].second = V();
    --size_;
  }
  void Grow() {
    std::size_t capacity = full_.empty() ? 16 : full_.size() * 2;
    std::vector<value_type> old = std::move(slots_);
    std::vector<std::uint8_t> oldFull = std::move(full_);
    slots_ = std::vector<value_type>(capacity);
    full_ = std::vector<std::uint8_t>(capacity, 0);
    mask_ = capacity - 1;
    bits_ = 0;
    while ((std::size_t{1} << bits_) < capacity) ++bits_;
    size_ = 0;
    for (std::size_t i = 0; i < oldFull.size(); ++i) {
      if (oldFull[i]) try_emplace(old[i].first, std::move(old[i].second));
    }
  }

  std::vector<value_type> slots_;
  std::vector<std::uint8_t> full_;
  std::size_t size_ = 0;
  std::size_t mask_ = 0;
  int bits_ = 0;
  Hash hash_;
  Eq eq_;
};
