#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/goods/SingleReward.h"

enum class BuildingType : int;
enum class HeroType : int;
enum class BookTypeEnum : int;

namespace KivaConfigReader {

// Reads the cells of one table line in column order. Every read names its column so that a
// bad or missing cell is reported as "cell N (Column)". Cells past the last read are ignored.
class CellReader {
 public:
  explicit CellReader(std::string_view line);

  int Int(const char* column);
  float Float(const char* column);
  std::string Text(const char* column);
  bool Bool(const char* column);
  std::vector<SingleReward> Rewards(const char* column);
  SingleReward Reward(const char* column);
  std::vector<int> Ints(const char* column);
  BuildingType Building(const char* column);
  HeroType Hero(const char* column);
  BookTypeEnum Book(const char* column);

 private:
  std::string_view Next(const char* column);
  template <class F>
  auto Read(const char* column, F parse);

  std::vector<std::string_view> cells_;
  int next_ = 0;
};

}  // namespace KivaConfigReader
