#pragma once
// The soldier-wave file of the wave editor: one line per enemy, "id,Name," and fifteen group
// fields, each "0" for an empty group or its soldiers "id*lv*type*people" joined by "$". The
// game itself never reads it.
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/HeroType.h"

struct EditSingleSoilderData {
  std::string id;
  int lv = 0;
  int people = 0;
  HeroType tp = HeroType::infantry;
};

struct EditSoilderGroupData {
  int index = 0;  // 1 to 15
  std::vector<EditSingleSoilderData> datas;
};

struct EditEnemyData {
  std::string id;
  std::string Name;
  std::vector<EditSoilderGroupData> datas;
};

namespace wavefile {

inline constexpr int kGroups = 15;
inline constexpr const char* kFileName = "MAP.txt";

// Reads the whole text (a byte-order mark is skipped, blank lines are passed over). A line with
// fewer than 17 fields, a soldier without four "*" parts, a level or head count that is no whole
// number or a type that names no troop type refuses the whole file: false, with `error` naming
// the line, and `out` untouched.
bool Parse(std::string_view text, std::vector<EditEnemyData>& out, std::string& error);
// The text of every enemy, each line ending with "," and a line break.
std::string Write(const std::vector<EditEnemyData>& data);

}  // namespace wavefile
