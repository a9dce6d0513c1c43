#pragma once
// The first element of a saved list by a string key, for lists that are searched far more
// often than they change (the game's heroes, a tribe's treasures). The index is made again
// whenever any list of that element type was changed or replaced, or the list is another one.
// A key changed in place after the index was made is still found, the slow way.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/serial/Saved.h"

template <class T, engine::serial::String T::*KeyField>
class ListIndex {
 public:
  using ListType = engine::serial::List<std::shared_ptr<T>>;

  std::shared_ptr<T> Find(const ListType& list, const std::string& key) {
    if (list.IsNull()) return nullptr;
    if (body_.lock() != list.Shared() || edits_ != ListType::Edits()) Rebuild(list);
    if (auto it = byKey_.find(key); it != byKey_.end()) {
      if (auto e = it->second.lock(); e && (*e).*KeyField == key) return e;
    }
    for (const auto& e : list) {
      if (e && (*e).*KeyField == key) return e;
    }
    return nullptr;
  }

 private:
  void Rebuild(const ListType& list) {
    byKey_.clear();
    for (const auto& e : list) {
      if (e) byKey_.emplace((*e).*KeyField, e);  // emplace keeps the first of equal keys
    }
    body_ = list.Shared();
    edits_ = ListType::Edits();
  }

  std::weak_ptr<engine::serial::ListBody<std::shared_ptr<T>>> body_;
  std::uint64_t edits_ = ~std::uint64_t{0};
  std::unordered_map<std::string, std::weak_ptr<T>> byKey_;
};
