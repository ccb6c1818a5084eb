#pragma once

#include <cstdint>

namespace server {

// Points that count for a run of days and then start again from 0.
template <int Days>
struct Tally {
  int period = 0;
  int64_t points = 0;

  int64_t on(int day) const { return period == periodOf(day) ? points : 0; }
  void add(int day, int64_t more) {
    points = on(day) + more;
    period = periodOf(day);
  }
  // Day 0 was a Thursday, and weeks begin on Monday.
  static int periodOf(int day) { return (day + 3) / Days; }

  void fields(auto&& field) {
    field("period", period);
    field("points", points);
  }
};

}  // namespace server
