/*
 * Turns experience into levels and back, for players and for unit cards, whose curve is derived
 * from the player's. Both level searches start at 1 and climb while the experience reaches the
 * current level's end, so they rely on ends that rise with the level.
 */
#include "data/rules/Levels.h"

#include <algorithm>

#include "net/wire/Decimal.h"

namespace {

constexpr int kMaxUnitLevel = 100;

// The level must not be 0, as it divides. Level 2 at rarity 3 ends at 9000 / 2 * 1 = 4500.
double unitLevelEnd(int level, int rarity) { return MyUtil::getExperienceByLevel(level) / level * (rarity / 3.0); }

}  // namespace

namespace MyUtil {

double getExperienceByLevel(int level) {
  // 1000 times the sum of the cubes up to the level.
  const double n = std::clamp(level, 0, kMaxPlayerLevel - 1);
  // Level 3 gives 3 * 4 / 2 = 6, and so 36000.
  const double triangle = n * (n + 1) / 2;
  return 1000 * triangle * triangle;
}

int getLevelByExperience(double experience) {
  int level = 1;
  while (level < kMaxPlayerLevel && experience >= getExperienceByLevel(level)) ++level;
  return level;
}

float getLevelProgress(double experience, int level) {
  const double start = getExperienceByLevel(level - 1);
  const double span = getExperienceByLevel(level) - start;
  // The span is 0 at the last level, where both ends are clamped to the same total, and must not
  // divide.
  return span > 0 ? static_cast<float>(std::clamp((experience - start) / span, 0.0, 1.0)) : 1;
}

int getUnitLevelByExperience(double experience, int rarity) {
  int level = 1;
  while (level < kMaxUnitLevel && experience >= unitLevelEnd(level, rarity)) ++level;
  return level;
}

std::int64_t getExperienceByUnitLevel(int level, int rarity) {
  return level < 1 ? 0 : Decimal::truncate64(unitLevelEnd(level, rarity));
}

int getUnitStrenthanExp(std::int64_t experience, int rarity) {
  return Decimal::truncate(static_cast<double>(experience) * 1.2 + 500.0 * rarity * rarity * rarity);
}

}  // namespace MyUtil
