#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// A calendar date: year, month 1-12, week 1-4, day 1-7. The zero date is the default of a fresh record.
struct GameTime {
  KIVA_SAVED_VALUE(GameTime);
  int year = 0;
  int month = 0;
  int week = 0;
  int day = 0;

  GameTime() = default;
  GameTime(int y, int m, int w, int d) : year(y), month(m), week(w), day(d) {}

  template <class V>
  void Members(V& v) {
    v("year", year);
    v("month", month);
    v("week", week);
    v("day", day);
  }
};
