/*
 * Looks up VIP thresholds in one ascending table and finds a level by climbing it while the points
 * suffice.
 */
#include "data/rules/Premium.h"

#include <array>

namespace MyUtil {

int getVipExperienceByLevel(int vipLevel) {
  constexpr std::array<int, kMaxVipLevel + 1> kPoints = {0,    5,    20,    50,    100,   300,   600,   1000,
                                                         2000, 5000, 10000, 20000, 40000, 60000, 80000, 100000};
  return vipLevel >= 0 && vipLevel <= kMaxVipLevel ? kPoints[static_cast<std::size_t>(vipLevel)] : 10000;
}

int getVipLevel(int points) {
  // 60 points pass 5, 20 and 50 but not 100, so the level is 3.
  int level = 0;
  while (level < kMaxVipLevel && points >= getVipExperienceByLevel(level + 1)) ++level;
  return level;
}

}  // namespace MyUtil
