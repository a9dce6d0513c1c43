/*
 * Turns the text of single table cells into integers, floats, booleans, enums and reward or
 * integer lists. The public parsers build on small helpers that trim, split and report failure.
 * Bad text ends in Fail, whose std::invalid_argument carries only a short reason;
 * ConfigFormatError then holds that reason together with the cell's position, column and text. The
 * parsers keep no state, so they can be called in any order.
 */
#include "core/rules/ReadConfigBase.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/rules/BookTypeEnum.h"
#include "core/rules/BuildingType.h"
#include "core/rules/HeroType.h"

namespace KivaConfigReader {
namespace {

// A fixed ASCII set, so the result does not depend on the locale as std::isspace would.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\n' || c == '\r';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Gives at least one piece: "a$$b" yields "a", "" and "b", and an empty text yields one empty
// piece. The pieces are views into s and must not outlive its buffer.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t end = s.find(sep, start);
    if (end == std::string_view::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, end - start));
    start = end + 1;
  }
}

// Being noreturn, it lets value-returning callers such as ParseBool end on it without a return
// statement.
[[noreturn]] void Fail(const std::string& reason) { throw std::invalid_argument(reason); }

// "id*count": the id as written, the count as an int cell.
SingleReward ParseRewardItem(std::string_view item) {
  std::vector<std::string_view> parts = Split(item, '*');
  if (parts.size() < 2) Fail("\"" + std::string(item) + "\" is not an id*count item");
  int count = 0;
  // ParseInt's own reason would not tell which item of a list failed, so it is replaced by one
  // that quotes the item.
  try {
    count = ReadConfigBase::ParseInt(parts[1]);
  } catch (const std::invalid_argument&) {
    Fail("the count of \"" + std::string(item) + "\" is not an integer");
  }
  // The id is kept untrimmed, while blanks around the count are dropped by ParseInt.
  return SingleReward(std::string(parts[0]), count, 0);
}

template <class E>
E ParseEnum(std::string_view cell, std::optional<E> (*fromName)(std::string_view),
            const char* what) {
  std::optional<E> value = fromName(Trim(cell));
  if (!value) Fail(std::string("not a ") + what + " name or number");
  return *value;
}

}  // namespace

// The message is built in the base class before the members move the strings away. Cell 2 in
// column Lv holding x reads: cell 2 (Lv) "x": not an integer.
ConfigFormatError::ConfigFormatError(int cellIndex, std::string column, std::string cell,
                                     std::string reason)
    : std::runtime_error("cell " + std::to_string(cellIndex) + " (" + column + ") \"" + cell +
                         "\": " + reason),
      cellIndex_(cellIndex),
      column_(std::move(column)),
      cell_(std::move(cell)),
      reason_(std::move(reason)) {}

int ReadConfigBase::ParseInt(std::string_view cell) {
  std::string_view s = Trim(cell);
  // std::from_chars takes a minus but no plus, so one plus is removed by hand. Without the inner
  // check "+-5" would then pass as -5.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') Fail("not an integer");
  }
  if (s.empty() || s.front() == '+') Fail("not an integer");
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec == std::errc::result_out_of_range) Fail("integer out of range");
  // from_chars stops at the first character it cannot use, so "12x" gives 12 with end short of the
  // text; comparing end rejects it.
  if (ec != std::errc() || end != s.data() + s.size()) Fail("not an integer");
  return value;
}

float ReadConfigBase::ParseFloat(std::string_view cell) {
  std::string_view s = Trim(cell);
  // Only a capital N counts. NaN compares unequal even to itself, so users of the value must test
  // for it with std::isnan.
  if (s == "N") return std::numeric_limits<float>::quiet_NaN();
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') Fail("not a number");
  }
  // Plain decimal notation only: from_chars would also take "inf" and "nan".
  if (s.empty() || s.find_first_not_of("0123456789.-eE+") != std::string_view::npos)
    Fail("not a number");
  float value = 0.0f;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec == std::errc::result_out_of_range) Fail("number out of range");
  if (ec != std::errc() || end != s.data() + s.size()) Fail("not a number");
  return value;
}

bool ReadConfigBase::ParseBool(std::string_view cell) {
  std::string lower(Trim(cell));
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (lower == "true") return true;
  if (lower == "false") return false;
  Fail("not true or false");
}

// The markers are compared with the untrimmed cell. An empty cell is no marker: it splits into one
// empty item, which throws. One bad item fails the whole list.
std::vector<SingleReward> ReadConfigBase::ParseRewardstList(std::string_view cell) {
  std::vector<SingleReward> rewards;
  if (cell == "-1" || cell == "0") return rewards;
  for (std::string_view item : Split(cell, '$')) rewards.push_back(ParseRewardItem(item));
  return rewards;
}

// The cell is not split at "$", so "a*1$b*2" fails because its count reads "1$b".
SingleReward ReadConfigBase::ParseReward(std::string_view cell) {
  if (cell == "-1" || cell == "0") return SingleReward();
  return ParseRewardItem(cell);
}

std::vector<int> ReadConfigBase::ParseToIntList(std::string_view cell) {
  std::vector<int> values;
  // Only a whole cell of "-1" means empty; "-1$3" gives -1 and 3.
  if (cell == "-1") return values;
  for (std::string_view piece : Split(cell, '$')) {
    if (piece.empty()) continue;
    try {
      values.push_back(ParseInt(piece));
    } catch (const std::invalid_argument&) {
      Fail("\"" + std::string(piece) + "\" is not an integer");
    }
  }
  return values;
}

BuildingType ReadConfigBase::ParseToBuildingType(std::string_view cell) {
  return ParseEnum<BuildingType>(cell, &BuildingTypeFromName, "BuildingType");
}

HeroType ReadConfigBase::ParseToHeroType(std::string_view cell) {
  return ParseEnum<HeroType>(cell, &HeroTypeFromName, "HeroType");
}

BookTypeEnum ReadConfigBase::ParseToBookTypeEnum(std::string_view cell) {
  return ParseEnum<BookTypeEnum>(cell, &BookTypeEnumFromName, "BookTypeEnum");
}

}  // namespace KivaConfigReader
