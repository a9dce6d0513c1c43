#include <string>

#include "core/services/IntMath.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"

namespace {

GameTime Today() { return GameManager::pdata ? GameManager::pdata->gameTime : GameTime(); }

}  // namespace

int Util::GetWeather() {
  int m = Today().month;
  if (m >= 3 && m <= 5) return 1;
  if (m >= 6 && m <= 8) return 2;
  if (m >= 9 && m <= 11) return 3;
  return 4;
}

float Util::GetSeasonPercent() {
  using intmath::WrapAdd;
  using intmath::WrapMul;
  GameTime t = Today();
  // The week and month come from the save and may be anything: the sums wrap as the game's do.
  const int monthWeeks = WrapAdd(t.week, WrapMul(4, t.month));
  int weeks = 0;  // weeks of the season run so far, this one included
  if (t.month >= 3 && t.month <= 5) {
    weeks = WrapAdd(monthWeeks, -12);
  } else if (t.month >= 6 && t.month <= 8) {
    weeks = WrapAdd(monthWeeks, -24);
  } else if (t.month >= 9 && t.month <= 11) {
    weeks = WrapAdd(monthWeeks, -36);
  } else if (t.month >= 12) {
    weeks = t.week;
  } else {
    // January and February continue the winter that began in December.
    weeks = monthWeeks;
  }
  return static_cast<float>(weeks) / 12.0f;
}

std::string Util::GetGameTimeStr() {
  GameTime t = Today();
  return std::to_string(t.year) + "年" + std::to_string(t.month) + "月" + std::to_string(t.week) + "周";
}

std::string Util::GetTimeStr(int num) {
  int months = num / 4;
  int weeks = num % 4;
  std::string text;
  if (num >= 4) text += std::to_string(months) + "月";
  if (weeks != 0 || months == 0) text += std::to_string(weeks) + "周";
  return text;
}
