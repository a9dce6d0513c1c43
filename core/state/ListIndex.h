#pragma once
// Where the first element of each key sits in a saved list, for lists that are searched far
// more often than they change (the game's heroes, a tribe's treasures, the relations): combat
// reads both troops' heroes and their treasures several times a hit, and the tribes' weekly
// step reads every pair's relation. Rebuilt when the list changed; a hit is checked against
// the element it names (keys can be written in place), a miss is confirmed by a walk over the
// list, so the answer is always the walk's. The key of an element is a field of it (ListIndex)
// or made by a key maker (KeyedListIndex: KeyOf{}(element) gives a text).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/serial/Saved.h"

template <class T, class KeyOf>
class KeyedListIndex {
 public:
  using ListType = engine::serial::List<std::shared_ptr<T>>;

  // The first element whose key is `key`; none when there is none (or the list is null).
  std::shared_ptr<T> Find(const ListType& list, const std::string& key) {
    if (list.IsNull()) return nullptr;
    // Lists of games left behind would pile up: start afresh now and then.
    if (entries_.size() > 64 && !entries_.contains(list.Body())) entries_.clear();
    Entry& e = entries_[list.Body()];
    if (!Current(e, list)) Rebuild(e, list);
    if (auto it = e.first.find(key); it != e.first.end()) {
      const auto& found = list[it->second];
      if (found && KeyOf{}(*found) == key) return found;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto& found = list[i];
      if (!found || KeyOf{}(*found) != key) continue;
      Rebuild(e, list);
      return found;
    }
    return nullptr;
  }

 private:
  struct Entry {
    std::weak_ptr<engine::serial::ListBody<std::shared_ptr<T>>> body;
    std::int32_t version = -1;
    std::size_t size = 0;
    std::unordered_map<std::string, std::size_t> first;
  };

  static bool Current(const Entry& e, const ListType& list) {
    return !e.body.expired() && e.body.lock() == list.Shared() && e.version == list.Body()->version &&
           e.size == list.size();
  }

  static void Rebuild(Entry& e, const ListType& list) {
    e.body = list.Shared();
    e.version = list.Body()->version;
    e.size = list.size();
    e.first.clear();
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]) e.first.try_emplace(std::string(KeyOf{}(*list[i])), i);
  }

  std::unordered_map<const void*, Entry> entries_;
};

// The key of an element is one of its text fields.
template <class T, engine::serial::String T::*KeyField>
struct FieldKey {
  const engine::serial::String& operator()(const T& element) const { return element.*KeyField; }
};

template <class T, engine::serial::String T::*KeyField>
using ListIndex = KeyedListIndex<T, FieldKey<T, KeyField>>;
