#pragma once

// How the values of buildings and troops grow with their level. The client and the server must round alike, so the
// precision and the order of these operations are part of the rules.
namespace MyUtil {

constexpr float updateLevelByRate(float base, float step, int level, float rate) {
  const auto n = static_cast<float>(level);
  return step * rate * ((n - 1) * n * 0.5F) + base + step;
}

// Never 0 or less: intervals and gauge costs are divided by.
constexpr float updateLevelByCount(float base, int level, float step) {
  const float value = base + step * (static_cast<float>(level) - 1);
  return value > 0 ? value : 0.01F;
}

constexpr float updateLevelByCountTotal(float perLevel, int level, float perSquare, float base) {
  const auto n = static_cast<float>(level);
  return perLevel * n + perSquare * (n - 1) * (n - 1) + base;
}

constexpr float updateLevelBySquare(float base, int level, float rate) {
  const auto n = static_cast<float>(level);
  return base + base * rate * n * (n - 1) * (2 * n - 1) / 6;
}

constexpr double updateLevelBySquareDoubleResult(float base, int level, float rate) {
  return updateLevelBySquare(base, level, rate);
}

constexpr int updateLevelByTime(int base, int level) { return base * level * (level + 1); }

}  // namespace MyUtil

// A value that changes by the same step at every level.
struct StepGrowth {
  float base = 0;
  float step = 0;

  constexpr float at(int level) const { return MyUtil::updateLevelByCount(base, level, step); }
};

// A value whose step itself grows with the level.
struct RateGrowth {
  float base = 0;
  float step = 0;
  float rate = 0;

  constexpr float at(int level) const { return MyUtil::updateLevelByRate(base, step, level, rate); }
};
