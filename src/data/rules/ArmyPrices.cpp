/*
 * Computes what cards cost and how many places a barracks has, cutting fractions to whole units.
 */
#include "data/rules/ArmyPrices.h"

#include "data/rules/BuildingCatalogue.h"
#include "data/rules/Codes.h"
#include "data/rules/Growth.h"
#include "data/rules/UnitDefinition.h"
#include "net/wire/Decimal.h"

namespace ArmyPrices {

Cost unlock(const UnitDefinition& unit) { return {unit.unlockCostType, Decimal::truncate(unit.unlockCost)}; }

std::vector<Cost> strengthen(const UnitDefinition& unit, int level) {
  if (unit.unlockCostType == ResourceType::kDiamond) {
    // Comes to 50 * (level + 1): 100 at level 1, 250 at level 4.
    return {{ResourceType::kDiamond, Decimal::truncate(MyUtil::updateLevelByCount(50, level + 1, 50))}};
  }
  const auto grown = [&](float perGrade, int rate) {
    const float step = perGrade * static_cast<float>(unit.rarity);
    return Decimal::truncate(MyUtil::updateLevelByRate(0, step, level + 1, static_cast<float>(rate)));
  };
  // Rarity raises both step and rate. Rarity 2 at level 1 costs 1000 + 2 * 1000 = 3000 iron and 50
  // + 50 = 100 glory. The halving is an integer division, so at rarity 1 the glory stays at 25 for
  // every level.
  return {{ResourceType::kIron, grown(500, unit.rarity)}, {ResourceType::kGlory, grown(25, unit.rarity / 2)}};
}

int campCapacity(const ServerBuilding& barracks, int level, int vipLevel) {
  // Both figures are truncated before they are multiplied. Base 16 and rate 2 at level 5 and VIP 3
  // give 80 + 24 = 104.
  return Decimal::truncate(barracks.baseDamage) * level +
         Decimal::truncate(barracks.updateDamageRate) * vipLevel * (vipLevel + 1);
}

}  // namespace ArmyPrices
