/*
 * Works out building prices from a catalogue row and a level, in float through the MyUtil growth
 * formulas and then cut to whole units. Kinds built with diamonds follow a different formula from
 * the rest.
 */
#include "data/rules/BuildingPrices.h"

#include <algorithm>

#include "data/rules/BuildingCatalogue.h"
#include "data/rules/Codes.h"
#include "data/rules/Growth.h"
#include "data/rules/Premium.h"
#include "net/wire/Decimal.h"

namespace BuildingPrices {
namespace {

constexpr int kExperiencePerDiamond = 5000;

// The construction currency decides here, not updateCostType.
bool costsDiamonds(const ServerBuilding& kind) { return kind.constructCostType == ResourceType::kDiamond; }

}  // namespace

int upgrade(const ServerBuilding& kind, int level) {
  const auto base = static_cast<float>(kind.updateBaseCostCount);
  const auto rate = static_cast<float>(kind.updateSummaryRate);
  // With base 100 and rate 1, level 3 costs 100 + 100 * (1 + 4) = 600. For diamonds, base 10 and
  // rate 5 give 10 + 5 * 2 = 20.
  return Decimal::truncate(costsDiamonds(kind) ? MyUtil::updateLevelByCount(base, level, rate)
                                               : MyUtil::updateLevelBySquare(base, level, rate));
}

int sale(const ServerBuilding& kind, int level) {
  const auto base = static_cast<float>(kind.updateBaseCostCount);
  const auto rate = static_cast<float>(kind.updateSummaryRate);
  const auto construction = static_cast<float>(kind.constructCostCount);
  // Outside diamonds the worth is the price of the upgrade that led to this level, and the
  // construction price doesn't count: base 100 and rate 1 at level 3 give 200, so 100 comes back.
  const float worth = costsDiamonds(kind) ? MyUtil::updateLevelByCountTotal(base, level - 1, rate, construction)
                                          : MyUtil::updateLevelBySquare(base, level - 1, rate);
  return Decimal::truncate(worth * 0.5F);
}

// Small, medium and large stones get 3, 6 and 9.
int sceneryLevel(int tag) { return tag == BuildingTag::kPineTree ? 5 : 3 * (tag - BuildingTag::kSmallStone + 1); }

int speedUp(const ServerBuilding& kind, int secondsLeft, int vipLevel) {
  if (secondsLeft <= MyUtil::getUpdateFreeTimeByVipLeve(vipLevel)) return 0;
  // Rounds up to whole minutes: 60 seconds count as one, 61 as two.
  return kind.perMinDiamond * ((secondsLeft + 59) / 60);
}

std::int64_t experience(const ServerBuilding& kind, std::int64_t amount) {
  return costsDiamonds(kind) ? amount * kExperiencePerDiamond : amount;
}

float recyclingRate(const ServerBuilding& centre, int level, int weightedRefineries) {
  // The lower figure wins: 25 weighted refineries hold a centre rate of 0.3 down to 0.25, and none
  // give 0.
  return std::min(MyUtil::updateLevelByCount(centre.baseDamage, level, centre.updateDamageRate),
                  static_cast<float>(weightedRefineries) * 0.01F);
}

}  // namespace BuildingPrices
