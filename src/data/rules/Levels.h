#pragma once

#include <cstdint>

// Experience and levels, of the player and of unit cards.
namespace MyUtil {

inline constexpr int kMaxPlayerLevel = 150;

int getLevelByExperience(double experience);
// The total at which `level` ends and the next begins. The last level never ends: it gives its own start.
double getExperienceByLevel(int level);
// How far `experience` has come through `level`; at most 1, and always 1 at the last level.
float getLevelProgress(double experience, int level);

// 1 to 100. Rarer cards need more experience.
int getUnitLevelByExperience(double experience, int rarity);
std::int64_t getExperienceByUnitLevel(int level, int rarity);
// The experience that a card gives when it is merged into another.
int getUnitStrenthanExp(std::int64_t experience, int rarity);

}  // namespace MyUtil
