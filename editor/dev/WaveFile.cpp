/*
 * Turns wave text into enemy records and back. Parse cuts the text into lines and each line into
 * comma fields, then hands the group fields to ParseGroup, which cuts them into soldiers and
 * checks the troop types through TypeByName. The first bad part stops the reading, and its reason
 * travels up with the line number put in front. Write goes the other way and takes the records as
 * they stand, without checking them.
 */
#include "editor/dev/WaveFile.h"

#include "editor/dev/DevTextFile.h"
#include "editor/panels/GameEditorWidgets.h"

namespace wavefile {
namespace {

// Only a member's name counts as a type here, never its number.
bool TypeByName(std::string_view text, HeroType& out) {
  const auto t = HeroTypeFromName(text);
  // The type found must give back the very same text, so any other spelling HeroTypeFromName
  // accepts is refused here.
  if (!t || HeroTypeName(*t) != text) return false;
  out = *t;
  return true;
}

bool ParseGroup(std::string_view field, int index, EditSoilderGroupData& group, std::string& why) {
  group.index = index;
  if (field == "0") return true;
  for (std::string_view soldier : devtext::Split(field, '$')) {
    const auto parts = devtext::Split(soldier, '*');
    if (parts.size() != 4) {
      why = "group " + std::to_string(index) + ": soldier \"" + std::string(soldier) + "\" is not id*lv*type*people";
      return false;
    }
    EditSingleSoilderData s;
    s.id = std::string(parts[0]);
    using editorwidgets::ParseInt;
    if (!ParseInt(std::string(parts[1]), s.lv) || !ParseInt(std::string(parts[3]), s.people)) {
      why = "group " + std::to_string(index) + ": level or head count of \"" + std::string(soldier) + "\" is no whole number";
      return false;
    }
    if (!TypeByName(parts[2], s.tp)) {
      why = "group " + std::to_string(index) + ": \"" + std::string(parts[2]) + "\" is no troop type";
      return false;
    }
    group.datas.push_back(std::move(s));
  }
  return true;
}

}  // namespace

bool Parse(std::string_view text, std::vector<EditEnemyData>& out, std::string& error) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<EditEnemyData> read;
  const auto lines = devtext::Split(text, '\n');
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::string_view line = lines[n];
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    // Blank lines count too, so the number matches the line as a text editor shows it.
    const std::string where = "line " + std::to_string(n + 1) + ": ";
    const auto fields = devtext::Split(line, ',');
    if (fields.size() < 2 + kGroups) {
      error = where + std::to_string(fields.size()) + " fields, an enemy needs 17 (id, name, 15 groups)";
      return false;
    }
    EditEnemyData enemy;
    enemy.id = std::string(fields[0]);
    enemy.Name = std::string(fields[1]);
    // Fields 0 and 1 are the id and name, so g = 0 reads field 2 as group 1 and g = 14 reads field
    // 16 as group 15. Fields after that are not read, which lets a line end with a comma.
    for (int g = 0; g < kGroups; ++g) {
      EditSoilderGroupData group;
      std::string why;
      if (!ParseGroup(fields[2 + g], g + 1, group, why)) {
        error = where + why;
        return false;
      }
      enemy.datas.push_back(std::move(group));
    }
    read.push_back(std::move(enemy));
  }
  // Handed over only once every line has passed, so a refusal part-way leaves the caller's list
  // whole.
  out = std::move(read);
  return true;
}

std::string Write(const std::vector<EditEnemyData>& data) {
  std::string text;
  for (const EditEnemyData& enemy : data) {
    text += enemy.id + "," + enemy.Name + ",";
    for (const EditSoilderGroupData& group : enemy.datas) {
      if (group.datas.empty()) {
        text += "0,";
        continue;
      }
      for (const EditSingleSoilderData& s : group.datas)
        text += s.id + "*" + std::to_string(s.lv) + "*" + HeroTypeName(s.tp) + "*" + std::to_string(s.people) + "$";
      text += ",";
    }
    text += "\n";
  }
  // No group field ends with its separator.
  std::string out;
  out.reserve(text.size());
  // Of "a*1*T*5$b*2*T*3$," the first "$" stays, as "b" follows it, and the second goes, as a comma
  // follows it.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == ',') continue;
    out += text[i];
  }
  return out;
}

}  // namespace wavefile
