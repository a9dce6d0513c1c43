#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "core/rules/ConfigReader.h"

namespace KivaConfigReader {

// The first row of table T for each key, for the lookups that run often. It answers exactly
// what a walk over the rows in file order would, and rebuilds itself when the table changes.
template <class T>
class RowIndex {
 public:
  using KeyOf = std::string (*)(const T&);
  explicit RowIndex(KeyOf keyOf) : keyOf_(keyOf) {}

  std::shared_ptr<const T> Find(const std::string& key) {
    const auto& rows = ConfigReader::Get<T>();
    if (generation_ != ConfigReader::Generation() || size_ != rows.size()) Rebuild(rows);
    auto it = first_.find(key);
    return it == first_.end() ? nullptr : rows[it->second];
  }

 private:
  void Rebuild(const ConfigReader::Rows<T>& rows) {
    first_.clear();
    for (size_t i = 0; i < rows.size(); ++i) first_.emplace(keyOf_(*rows[i]), i);
    generation_ = ConfigReader::Generation();
    size_ = rows.size();
  }

  KeyOf keyOf_;
  std::unordered_map<std::string, size_t> first_;
  int generation_ = -1;
  size_t size_ = 0;
};

// The key of a row found by a template id and a level.
inline std::string LevelKey(const std::string& prefabId, int lv) {
  return prefabId + '\t' + std::to_string(lv);
}

}  // namespace KivaConfigReader
