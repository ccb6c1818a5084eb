#pragma once

#include <cstdint>
#include <functional>

// Wall-clock time, which the headless player and the tests replace by their own.
namespace Clock {
// Milliseconds since 1970.
int64_t nowMs();
void setSource(std::function<int64_t()> nowMs);
}  // namespace Clock
