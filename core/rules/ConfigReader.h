#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Reads the rule tables "Configs/" + record class name and keeps each one for the life of the
// process. A record class T derives from ReadConfigBase and names its table in
// `static constexpr const char* TableName`.
class ConfigReader {
 public:
  template <class T>
  using Rows = std::vector<std::shared_ptr<const T>>;
  using RowFactory = std::shared_ptr<ReadConfigBase> (*)();

  // The rows of table T in file order. The first successful load is kept and every later call
  // returns the same list object. A missing table gives no rows and is looked for again on the
  // next call; so is a malformed one, whose first bad cell goes to the developer log with the
  // table, the line and the cell.
  template <class T>
  static const Rows<T>& Get();

  // The first row in file order for which match(row) holds, or none.
  template <class T, class Match>
  static std::shared_ptr<const T> First(Match match) {
    for (const auto& row : Get<T>()) {
      if (match(*row)) return row;
    }
    return nullptr;
  }

  // Parses the text of a table named `table` (for messages) without caching anything. On a
  // bad row, returns false with `error` naming the table, the line and the cell.
  static bool ParseText(std::string_view table, std::string_view text, RowFactory make,
                        std::vector<std::shared_ptr<ReadConfigBase>>& rows, std::string& error);

  // Drops every cached table (the resource root changed, or a test starts afresh). Lists
  // returned before are emptied and refilled by the next Get.
  static void Reset();
  // Grows by one at every Reset; lookup indexes use it to notice that tables were dropped.
  static int Generation();
  // The developer-log line for a lookup that found no row.
  static void LogMiss(std::string_view table, std::string_view key);

 private:
  template <class T>
  struct Cache {
    static inline Rows<T> rows;
    static inline bool loaded = false;
    static inline bool registered = false;
    static void Clear() {
      rows.clear();
      loaded = false;
    }
  };

  // Loads "Configs/" + table; false when it is missing or malformed.
  static bool Load(std::string_view table, RowFactory make,
                   std::vector<std::shared_ptr<ReadConfigBase>>& rows);
  static void Register(void (*clear)());
};

template <class T>
const ConfigReader::Rows<T>& ConfigReader::Get() {
  static_assert(std::is_base_of_v<ReadConfigBase, T>,
                "a rule table row derives from ReadConfigBase");
  using C = Cache<T>;
  if (C::loaded) return C::rows;
  std::vector<std::shared_ptr<ReadConfigBase>> loaded;
  RowFactory make = []() -> std::shared_ptr<ReadConfigBase> { return std::make_shared<T>(); };
  if (!Load(T::TableName, make, loaded)) return C::rows;
  C::rows.clear();
  C::rows.reserve(loaded.size());
  for (auto& row : loaded) C::rows.push_back(std::static_pointer_cast<const T>(std::move(row)));
  C::loaded = true;
  if (!C::registered) {
    C::registered = true;
    Register(&C::Clear);
  }
  return C::rows;
}

}  // namespace KivaConfigReader
