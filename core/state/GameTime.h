#pragma once
#include <cstdint>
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

  // Dates order by year, month and week; the day takes no part.
  friend bool operator<(const GameTime& a, const GameTime& b) { return a.Key() < b.Key(); }
  friend bool operator>(const GameTime& a, const GameTime& b) { return a.Key() > b.Key(); }
  // Year 0 on either side stands for every year: then month and week decide. The day takes no part.
  friend bool operator==(const GameTime& a, const GameTime& b) {
    if (a.year == 0 || b.year == 0) return a.month == b.month && a.week == b.week;
    return a.year == b.year && a.month == b.month && a.week == b.week;
  }
  // "(year年month月week日)": the week fills the last place.
  std::string ToString() const;

  // year x 100000 + month x 100 + week, wrapping like 32-bit integer arithmetic.
  int Key() const {
    std::uint32_t k = static_cast<std::uint32_t>(year) * 100000u + static_cast<std::uint32_t>(month) * 100u +
                      static_cast<std::uint32_t>(week);
    return static_cast<int>(k);
  }

  template <class V>
  void Members(V& v) {
    v("year", year);
    v("month", month);
    v("week", week);
    v("day", day);
  }
};
