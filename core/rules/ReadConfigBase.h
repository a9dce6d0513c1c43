#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/goods/SingleReward.h"

enum class BuildingType : int;
enum class HeroType : int;
enum class BookTypeEnum : int;

namespace KivaConfigReader {

// A cell that does not read in its column's format. The reader adds the table and line.
class ConfigFormatError : public std::runtime_error {
 public:
  ConfigFormatError(int cellIndex, std::string column, std::string cell, std::string reason);
  int CellIndex() const { return cellIndex_; }
  const std::string& Column() const { return column_; }
  const std::string& Cell() const { return cell_; }
  const std::string& Reason() const { return reason_; }

 private:
  int cellIndex_;
  std::string column_;
  std::string cell_;
  std::string reason_;
};

// The base of every rule-table row: cell 0 is always the row's Id. Rows are made by the
// reader, filled by Parse from one TAB-separated line and then shared read-only.
class ReadConfigBase {
 public:
  int Id = 0;

  virtual ~ReadConfigBase() = default;
  // Fills the row from one line; throws ConfigFormatError for a missing or malformed cell.
  virtual void Parse(std::string_view line) = 0;

  // Cell parsers. Each throws std::invalid_argument with a short reason when the text does
  // not read (the row's cell reader turns that into a ConfigFormatError).
  // "-1" or "0": empty; else "id*count" items joined by "$".
  static std::vector<SingleReward> ParseRewardstList(std::string_view cell);
  // "-1" or "0": the empty reward; else one "id*count" item.
  static SingleReward ParseReward(std::string_view cell);
  // "-1": empty; else integers joined by "$", empty pieces skipped ("0" is the list [0]).
  static std::vector<int> ParseToIntList(std::string_view cell);
  static BuildingType ParseToBuildingType(std::string_view cell);
  static HeroType ParseToHeroType(std::string_view cell);
  static BookTypeEnum ParseToBookTypeEnum(std::string_view cell);
  // Decimal 32-bit integer with optional sign; surrounding blanks allowed.
  static int ParseInt(std::string_view cell);
  // Decimal number, or "N" for NaN.
  static float ParseFloat(std::string_view cell);
  // "true" or "false" in any letter case.
  static bool ParseBool(std::string_view cell);
};

}  // namespace KivaConfigReader
