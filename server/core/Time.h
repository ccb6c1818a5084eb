#pragma once

#include <cstdint>

namespace server {

// A span of time, or a moment counted from the Unix epoch.
using Millis = int64_t;

inline constexpr Millis kSecond = 1000;
inline constexpr Millis kMinute = 60 * kSecond;
inline constexpr Millis kHour = 60 * kMinute;
inline constexpr Millis kDay = 24 * kHour;

// Daily allowances renew at midnight, Beijing time.
constexpr int dayOf(Millis moment) { return static_cast<int>((moment + 8 * kHour) / kDay); }
constexpr Millis startOfDay(int day) { return day * kDay - 8 * kHour; }

}  // namespace server
