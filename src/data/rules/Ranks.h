#pragma once

#include <string>
#include <vector>

// Military ranks by power, and who may fight whom.
namespace MyUtil {

// 0 to 15.
int getCurrentRankLevelByPower(float power);
std::string getRankString(float power);
std::string getPowerIconFrameName(float power);

// A power just inside each rank that `power` has passed into, lowest first.
std::vector<int> getDownRankPower(float power);
// A power just inside the next rank (or the last one); 0 without any power.
int getNextRankPower(float power);

bool getCanFightPower(float ownPower, float enemyPower);
// The power that a victory adds: 20 against an equal, and at most 40.
float getVictoryPower(float ownPower, float enemyPower);

}  // namespace MyUtil
