/*
 * One shared stream serves all the free functions, so a draw by one caller shifts what the next
 * gets.
 */
#include "engine/core/Random.h"

#include "engine/core/Singleton.h"

uint32_t RandomStream::next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

void Random::seed(uint64_t seed) { *singleton<RandomStream>() = RandomStream(seed); }

uint32_t Random::next() { return singleton<RandomStream>()->next(); }

// The check also keeps a count of 0 from reaching the modulo.
int Random::below(int count) { return count > 0 ? static_cast<int>(next() % static_cast<uint32_t>(count)) : 0; }

float Random::unit() { return singleton<RandomStream>()->unit(); }
