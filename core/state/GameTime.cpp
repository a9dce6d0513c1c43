/*
 * Builds a date's text without padding, leaving out the day.
 */
#include "core/state/GameTime.h"

std::string GameTime::ToString() const {
  return "(" + std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(week) + "日)";
}
