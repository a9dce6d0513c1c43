#pragma once
// Class tests on map records that the weekly round runs over whole areas. A dynamic_cast walks
// the class tree and compares class names on every call; whether a record's class is a T never
// changes, so it is worked out once per class and remembered.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/state/MapItemData.h"

template <class T>
class RecordClass {
 public:
  static bool Is(const MapItemData& record) {
    if constexpr (std::is_base_of_v<T, MapItemData>) return true;
    const std::type_info* type = &typeid(record);
    for (const auto& [known, is] : known_) {
      if (known == type) return is;
    }
    bool is = dynamic_cast<const T*>(&record) != nullptr;
    known_.emplace_back(type, is);
    return is;
  }

 private:
  static inline std::vector<std::pair<const std::type_info*, bool>> known_;
};

// The record as a T, or null when it is none (or null itself).
template <class T>
std::shared_ptr<T> RecordAs(const std::shared_ptr<MapItemData>& record) {
  if (!record || !RecordClass<T>::Is(*record)) return nullptr;
  return std::static_pointer_cast<T>(record);
}

template <class T>
bool IsRecordOf(const std::shared_ptr<MapItemData>& record) {
  return record && RecordClass<T>::Is(*record);
}

// Loops over an area's records read each record's class and a field or two: asking for the
// record a few steps ahead keeps large states from waiting on memory at every record.
inline void PrefetchRecordAhead(const std::vector<std::shared_ptr<MapItemData>>& records, std::size_t i) {
  constexpr std::size_t kAhead = 24;
  if (i + kAhead < records.size()) {
    if (const MapItemData* next = records[i + kAhead].get()) __builtin_prefetch(next);
  }
}
