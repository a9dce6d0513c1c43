#pragma once
// A hash map whose entries sit in one vector in the order they were added, with a small index
// beside it (8 bytes a place: the entry's position and part of its key's hash). Filling it from
// a list writes the entries one after the other and touches the index only; filling it again
// from the same list leaves unchanged values alone; clearing it releases the values in order.
// For the id cache over every map item, which is filled from the item list at each map start.
// The subset of std::unordered_map's interface the caches use.
// Erasing moves the last entry into the gap, so it invalidates iterators and changes the order.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class DenseMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator find(const K& key) {
    std::size_t i = Locate(key, Tag(key));
    return i == kNone ? end() : begin() + slots_[i].pos;
  }
  const_iterator find(const K& key) const {
    std::size_t i = Locate(key, Tag(key));
    return i == kNone ? end() : begin() + slots_[i].pos;
  }
  std::size_t count(const K& key) const { return Locate(key, Tag(key)) == kNone ? 0 : 1; }

  // Adds the entry unless the key is there (then the old entry stays).
  std::pair<iterator, bool> try_emplace(const K& key, V value) {
    if ((entries_.size() + 1) * 4 > slots_.size() * 3) Grow();
    std::uint32_t tag = Tag(key);
    std::size_t i = HomeOf(tag);
    while (slots_[i].pos != kEmpty) {
      if (slots_[i].tag == tag && eq_(entries_[slots_[i].pos].first, key)) return {begin() + slots_[i].pos, false};
      i = (i + 1) & mask_;
    }
    slots_[i].pos = static_cast<std::uint32_t>(entries_.size());
    slots_[i].tag = tag;
    entries_.emplace_back(key, std::move(value));
    ++indexed_;
    return {end() - 1, true};
  }
  V& operator[](const K& key) { return try_emplace(key, V()).first->second; }

  std::size_t erase(const K& key) {
    std::size_t i = Locate(key, Tag(key));
    if (i == kNone) return 0;
    EraseSlot(i);
    return 1;
  }
  void erase(const_iterator it) {
    const K& key = it->first;
    EraseSlot(Locate(key, Tag(key)));
  }

  // Filling in bulk: Append adds entries at the end without indexing them, and Index then takes
  // every appended entry into the index in order, reading their keys one after the other. An
  // appended entry whose key is taken (by an earlier entry) is dropped, order kept, and handed to
  // dropped(key, value) first. Nothing may look up the map between the two.
  template <class U>
  void Append(const K& key, U&& value) {
    if (refilling_ && appendAt_ < entries_.size()) {
      value_type& entry = entries_[appendAt_];
      if (!eq_(entry.first, key)) {
        entry.first = key;
        keysKept_ = false;
      }
      if (!Same(entry.second, value)) entry.second = std::forward<U>(value);
    } else {
      keysKept_ = false;
      entries_.emplace_back(key, std::forward<U>(value));
    }
    ++appendAt_;
  }
  // Starts filling the map anew. The old entries stay where they are until the appends that
  // follow overwrite them, so a list filed again in the same order neither releases its values
  // nor takes them again, and when every key comes back in its place the index is kept as it
  // is. Index ends the fill and releases the old entries left over.
  void Refill() {
    appendAt_ = 0;
    refilling_ = true;
    keysKept_ = true;
  }
  template <class F>
  void Index(F&& dropped) {
    if (refilling_) {
      refilling_ = false;
      if (keysKept_ && appendAt_ == entries_.size() && indexed_ == entries_.size()) return;
      ReleaseFrom(appendAt_);
      indexed_ = 0;
      std::fill(slots_.begin(), slots_.end(), Slot{});
    }
    const std::size_t n = entries_.size();
    std::size_t kept = indexed_;
    std::size_t need = slots_.size();
    if (need == 0) need = 16;
    while (n * 4 > need * 3) need *= 2;
    if (need != slots_.size()) Rebuild(need);
    constexpr std::size_t kAhead = 16;
    for (std::size_t p = indexed_; p < n; ++p) {
      if (p + kAhead < n) Prefetch(entries_[p + kAhead].first);
      const K& key = entries_[p].first;
      std::uint32_t tag = Tag(key);
      std::size_t i = HomeOf(tag);
      bool taken = false;
      while (slots_[i].pos != kEmpty) {
        if (slots_[i].tag == tag && eq_(entries_[slots_[i].pos].first, key)) {
          taken = true;
          break;
        }
        i = (i + 1) & mask_;
      }
      if (taken) {
        dropped(entries_[p].first, entries_[p].second);
        entries_[p].second = V();
        continue;
      }
      slots_[i].pos = static_cast<std::uint32_t>(kept);
      slots_[i].tag = tag;
      if (kept != p) entries_[kept] = std::move(entries_[p]);
      ++kept;
    }
    entries_.resize(kept);
    indexed_ = kept;
  }

  // Asks the processor early for the index place where the key would be looked for.
  void Prefetch(const K& key) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[HomeOf(Tag(key))]);
  }

  // Empties the map, keeping its storage.
  void clear() {
    refilling_ = false;
    appendAt_ = 0;
    if (entries_.empty()) return;
    ReleaseFrom(0);
    indexed_ = 0;
    std::fill(slots_.begin(), slots_.end(), Slot{});
  }
  void reserve(std::size_t n) {
    entries_.reserve(n);
    while (n * 4 > slots_.size() * 3) Grow();
  }

 private:
  struct Slot {
    std::uint32_t pos = kEmpty;
    std::uint32_t tag = 0;  // the top half of the key's hash: its home for any capacity
  };
  static constexpr std::uint32_t kEmpty = static_cast<std::uint32_t>(-1);
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // An object held by a shared pointer made with make_shared sits right after its count block.
  static void PrefetchObject(const void* p) {
    if (!p) return;
    __builtin_prefetch(static_cast<const char*>(p) - 16);
  }

  // Whether a value already holds what is to be stored: shared pointers to the same object
  // with the same owner.
  template <class U>
  static bool Same(const V& held, const U& value) {
    if constexpr (requires { held.owner_before(value); }) {
      return held == value && !held.owner_before(value) && !value.owner_before(held);
    } else if constexpr (std::equality_comparable_with<const V&, const U&>) {
      return held == value;
    } else {
      return false;
    }
  }

  // Drops the entries from position `from` on. Values that own objects elsewhere (shared
  // pointers) touch them when released: ask for them a few entries ahead.
  void ReleaseFrom(std::size_t from) {
    const std::size_t n = entries_.size();
    if constexpr (requires(const V& v) { v.get(); }) {
      for (std::size_t i = from; i < n; ++i) {
        if (i + 16 < n) PrefetchObject(entries_[i + 16].second.get());
        entries_[i].second = V();
      }
    }
    entries_.resize(std::min(from, n));
  }

  std::uint32_t Tag(const K& key) const {
    std::uint64_t h = static_cast<std::uint64_t>(hash_(key)) * 0x9e3779b97f4a7c15ull;
    return static_cast<std::uint32_t>(h >> 32);
  }
  std::size_t HomeOf(std::uint32_t tag) const { return static_cast<std::size_t>(tag >> (32 - bits_)) & mask_; }

  std::size_t Locate(const K& key, std::uint32_t tag) const {
    if (indexed_ == 0) return kNone;
    std::size_t i = HomeOf(tag);
    while (slots_[i].pos != kEmpty) {
      if (slots_[i].tag == tag && eq_(entries_[slots_[i].pos].first, key)) return i;
      i = (i + 1) & mask_;
    }
    return kNone;
  }

  // Removes the entry of index place i: the last entry moves into its gap, and the index
  // closes the place by backward shift (later places of the run move up, no tombstones).
  void EraseSlot(std::size_t i) {
    const std::uint32_t pos = slots_[i].pos;
    const std::uint32_t last = static_cast<std::uint32_t>(entries_.size() - 1);
    std::size_t hole = i;
    std::size_t j = i;
    for (;;) {
      j = (j + 1) & mask_;
      if (slots_[j].pos == kEmpty) break;
      std::size_t home = HomeOf(slots_[j].tag);
      // The place at j may fill the hole when its home does not lie cyclically in (hole, j].
      bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
      if (stays) continue;
      slots_[hole] = slots_[j];
      hole = j;
    }
    slots_[hole] = Slot{};
    if (pos != last) {
      // Point the index place of the last entry at its new position.
      std::size_t k = Locate(entries_[last].first, Tag(entries_[last].first));
      slots_[k].pos = pos;
      entries_[pos] = std::move(entries_[last]);
    }
    entries_.pop_back();
    --indexed_;
  }

  void Grow() { Rebuild(slots_.empty() ? 16 : slots_.size() * 2); }
  // Lays an index of `capacity` places over the entries indexed so far.
  void Rebuild(std::size_t capacity) {
    slots_.assign(capacity, Slot{});
    mask_ = capacity - 1;
    bits_ = 0;
    while ((std::size_t{1} << bits_) < capacity) ++bits_;
    for (std::size_t p = 0; p < indexed_; ++p) {
      std::uint32_t tag = Tag(entries_[p].first);
      std::size_t i = HomeOf(tag);
      while (slots_[i].pos != kEmpty) i = (i + 1) & mask_;
      slots_[i].pos = static_cast<std::uint32_t>(p);
      slots_[i].tag = tag;
    }
  }

  std::vector<value_type> entries_;
  std::vector<Slot> slots_;
  std::size_t indexed_ = 0;  // entries_ before this position are in the index
  std::size_t appendAt_ = 0;  // while refilling: where the next appended entry goes
  bool refilling_ = false;
  bool keysKept_ = false;  // while refilling: every key appended so far was in its place
  std::size_t mask_ = 0;
  int bits_ = 0;
  Hash hash_;
  Eq eq_;
};
