#pragma once

#include <cstdint>

// A small generator (SplitMix64) that gives the same numbers on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1) : state_(seed) {}

  uint32_t next();
  // In [0, 1).
  float unit() { return static_cast<float>(next() >> 8) / (1 << 24); }

 private:
  uint64_t state_;
};

// The game's random numbers. Until the host seeds them, every run is the same.
namespace Random {
void seed(uint64_t seed);
// A uniform 32-bit number.
uint32_t next();
// In [0, count); 0 when count is not positive.
int below(int count);
// In [0, 1).
float unit();
}  // namespace Random
