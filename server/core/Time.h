#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// How long ago, as the panels show it: in whole days, hours or minutes, and as `underAMinute` for less than a minute.
inline std::string timeAgo(Millis span, std::string_view underAMinute) {
  if (span >= kDay) return std::to_string(span / kDay) + "天前";
  if (span >= kHour) return std::to_string(span / kHour) + "小时前";
  if (span >= kMinute) return std::to_string(span / kMinute) + "分钟前";
  return std::string(underAMinute);
}

}  // namespace server
