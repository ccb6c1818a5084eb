#pragma once

// Premium (VIP) levels.
namespace MyUtil {

inline constexpr int kMaxVipLevel = 15;

int getVipLevel(int points);
// The points at which a level is reached; 10000 for a level that does not exist.
int getVipExperienceByLevel(int vipLevel);

// The last seconds of a timed upgrade, which may be skipped for free.
constexpr int getUpdateFreeTimeByVipLeve(int vipLevel) { return 120 * vipLevel; }

}  // namespace MyUtil
