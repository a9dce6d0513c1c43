/*
 * Cuts a table line into cells at the tabs, then hands them out one per read. The typed reads go
 * through Read, which takes the next cell from Next, runs a ReadConfigBase parser on it and
 * rethrows a parse failure with the cell's position, while Text copies the cell unparsed. The
 * order of the calls alone decides which cell a read gets, because the column name serves messages
 * only.
 */
#include "core/rules/CellReader.h"

#include <stdexcept>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// The cells are views, so the line's text must outlive the reader. Empty cells are kept to hold
// the columns in place: "a", TAB, TAB, "b" gives three cells.
CellReader::CellReader(std::string_view line) {
  size_t start = 0;
  while (true) {
    size_t end = line.find('\t', start);
    if (end == std::string_view::npos) {
      cells_.push_back(line.substr(start));
      break;
    }
    cells_.push_back(line.substr(start, end - start));
    start = end + 1;
  }
}

std::string_view CellReader::Next(const char* column) {
  if (next_ >= static_cast<int>(cells_.size()))
    throw ConfigFormatError(next_, column, "",
                            "missing (the line has " + std::to_string(cells_.size()) + " cells)");
  return cells_[next_++];
}

template <class F>
auto CellReader::Read(const char* column, F parse) {
  std::string_view cell = Next(column);
  try {
    return parse(cell);
  } catch (const std::invalid_argument& e) {
    // Next has already moved past the cell, hence the minus one.
    throw ConfigFormatError(next_ - 1, column, std::string(cell), e.what());
  }
}

int CellReader::Int(const char* column) { return Read(column, &ReadConfigBase::ParseInt); }
float CellReader::Float(const char* column) { return Read(column, &ReadConfigBase::ParseFloat); }
bool CellReader::Bool(const char* column) { return Read(column, &ReadConfigBase::ParseBool); }
std::string CellReader::Text(const char* column) { return std::string(Next(column)); }

std::vector<SingleReward> CellReader::Rewards(const char* column) {
  return Read(column, &ReadConfigBase::ParseRewardstList);
}
SingleReward CellReader::Reward(const char* column) {
  return Read(column, &ReadConfigBase::ParseReward);
}
std::vector<int> CellReader::Ints(const char* column) {
  return Read(column, &ReadConfigBase::ParseToIntList);
}
BuildingType CellReader::Building(const char* column) {
  return Read(column, &ReadConfigBase::ParseToBuildingType);
}
HeroType CellReader::Hero(const char* column) {
  return Read(column, &ReadConfigBase::ParseToHeroType);
}
BookTypeEnum CellReader::Book(const char* column) {
  return Read(column, &ReadConfigBase::ParseToBookTypeEnum);
}

}  // namespace KivaConfigReader
