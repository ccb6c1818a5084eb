#pragma once

#include <algorithm>

#include "data/rules/BuildingCatalogue.h"
#include "data/rules/Growth.h"

// How much oil and steel the vault keeps from an attacker.
namespace Vault {

// More steel mills than this add nothing.
inline constexpr int kMostMills = 30;

// `weightedMills` is Producers::weightedCount of steel.
constexpr int countMills(int weightedMills) { return std::min(weightedMills, kMostMills); }

// Negative below the player level at which protection begins.
inline float protection(const ServerBuilding& row, int level, int playerLevel, int mills = kMostMills) {
  const float perMill = MyUtil::updateLevelByRate(0, row.baseDamage, level, row.updateDamageRate);
  return static_cast<float>(mills * (playerLevel - 9)) * perMill;
}

}  // namespace Vault
