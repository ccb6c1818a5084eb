/*
 * Tells the time in milliseconds from a replaceable source kept in a singleton, or from the system
 * clock while no source is set.
 */
#include "engine/core/Clock.h"

#include <chrono>

#include "engine/core/Singleton.h"

namespace {

struct ClockSource {
  std::function<int64_t()> nowMs;
};

}  // namespace

int64_t Clock::nowMs() {
  if (const auto& source = singleton<ClockSource>()->nowMs) return source();
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

// Setting an empty function brings the system clock back.
void Clock::setSource(std::function<int64_t()> nowMs) { singleton<ClockSource>()->nowMs = std::move(nowMs); }
