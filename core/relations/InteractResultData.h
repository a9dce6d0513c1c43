#pragma once
#include <string>

// What became of a mission line when it arrived: the line, whether the act succeeded and the
// text told about it ("" when there is nothing to tell).
struct InteractResultData {
  std::string lineId;
  bool isSuccess = false;
  std::string resultStr;
};
