/*
 * Pins the numbers of the game's rules: levels, growth, ranks, premium limits, the building
 * catalogue, prices and the card draw. These functions take what they need as arguments and do not
 * touch a shared player, so the cases need no set-up. Most cases sit on both sides of a bound,
 * where a changed comparison or rounding shows first.
 */
#include <gmock/gmock.h>

#include "data/rules/BuildingCatalogue.h"
#include "data/rules/BuildingRules.h"
#include "data/rules/Codes.h"
#include "data/rules/Growth.h"
#include "data/rules/Levels.h"
#include "data/rules/Premium.h"
#include "data/rules/Prices.h"
#include "data/rules/Ranks.h"

using namespace MyUtil;
using testing::ElementsAre;

TEST(Levels, BeginAtTheSumsOfCubes) {
  // Level n + 1 begins at 1000 times the sum of the cubes up to n: 1000 for level 2, then 1000 +
  // 8000 = 9000 for level 3. Level 150 is the last, however large the experience.
  for (const auto& [experience, level] : {std::pair{0.0, 1}, {999, 1}, {1000, 2}, {8999, 2}, {9000, 3}, {1e15, 150}}) {
    EXPECT_EQ(getLevelByExperience(experience), level) << experience;
  }
  // Level 2 runs from 1000 to 9000, so 5000 lies 4000 / 8000 of the way.
  EXPECT_EQ(getLevelProgress(5000, 2), 0.5F);
  // The last level has no next one, so it shows as full from its first point.
  EXPECT_EQ(getLevelProgress(getExperienceByLevel(149), 150), 1);
}

TEST(Levels, ACardsExperienceLeadsBackToItsLevel) {
  EXPECT_EQ(getExperienceByUnitLevel(0, 3), 0);
  // A third of 1000, with the fraction dropped.
  EXPECT_EQ(getExperienceByUnitLevel(1, 1), 333);
  EXPECT_EQ(getExperienceByUnitLevel(2, 2), 3000);
  for (int rarity = 1; rarity <= 7; ++rarity) {
    for (int level = 1; level <= 5 * rarity; ++level) {
      // One point is added because the start of a level is rounded down. With rarity 1, level 2
      // begins at 333.33 but is given as 333, and 334 is the first whole number inside it.
      const auto experience = static_cast<double>(getExperienceByUnitLevel(level - 1, rarity) + 1);
      EXPECT_EQ(getUnitLevelByExperience(experience, rarity), level);
    }
  }
}

TEST(Growth, FollowsTheFormulas) {
  EXPECT_EQ(updateLevelByRate(10, 100, 4, 0.5F), 410);
  EXPECT_EQ(updateLevelByCount(1, 1, -5), 1);
  // 1 - 10 * 0.1 would be 0, and the result is held at 0.01. Level 1 adds no step, which is why
  // the -5 above changes nothing.
  EXPECT_EQ(updateLevelByCount(1, 11, -0.1F), 0.01F);
  EXPECT_EQ(updateLevelByCountTotal(2, 4, 3, 1), 36);
  EXPECT_EQ(updateLevelBySquare(200, 3, 2), 2200);
  EXPECT_EQ(updateLevelByTime(60, 3), 720);
}

TEST(Ranks, NamesChangeAtTheBoundAndTheNextRankJustAboveIt) {
  EXPECT_EQ(getRankString(-1), "不明");
  EXPECT_EQ(getRankString(19.9F), "列兵");
  EXPECT_EQ(getRankString(20), "下士");
  EXPECT_EQ(getRankString(6666666), "大帅");
  EXPECT_EQ(getPowerIconFrameName(-1), "rank (-1).png");
  EXPECT_EQ(getCurrentRankLevelByPower(-1), 0);
  EXPECT_THAT(getDownRankPower(50), ElementsAre(1, 21));
  // At exactly 20 the name has changed, yet the next rank is still given as 21. A power of
  // 250000.5 is already past the bound of 250000, so the next one is 1000001. Above the last bound
  // the answer stays at that bound.
  for (const auto& [power, next] :
       {std::pair{0.0F, 0}, {20, 21}, {250000, 250001}, {250000.5, 1000001}, {7e6, 6666667}}) {
    EXPECT_EQ(getNextRankPower(power), next) << power;
  }
}

TEST(Ranks, AnyMatchingBandAllowsAFight) {
  // The upper end of a band belongs to it: 1000 is allowed, 1001 is not.
  EXPECT_TRUE(getCanFightPower(15, 1000));
  EXPECT_FALSE(getCanFightPower(15, 1001));
  EXPECT_FALSE(getCanFightPower(0, 10));
  EXPECT_TRUE(getCanFightPower(300000, 5));
  EXPECT_FALSE(getCanFightPower(110000, 250001));
}

TEST(Premium, RaisesLevelsAndLimits) {
  // Points equal to a bound already give its level.
  for (const auto& [points, level] : {std::pair{4, 0}, {5, 1}, {99999, 14}, {100000, 15}}) {
    EXPECT_EQ(getVipLevel(points), level) << points;
  }
  EXPECT_EQ(getBuildingCountLimitByVipLevle(BuildingTag::kGoldBunker, 5, 2), 14);
  EXPECT_EQ(getBuildingCountLimitByVipLevle(BuildingTag::kGoldBunker, 6, 2), 18);
  // At player level 79 even premium level 15 gives 30, while premium level 8 gives 34 at player
  // level 80: the player's own level has to open the extra levels.
  EXPECT_EQ(getBuildingMaxLevelByVipLevelAndPlayerLevel(BuildingTag::kGoldBunker, 15, 79), 30);
  EXPECT_EQ(getBuildingMaxLevelByVipLevelAndPlayerLevel(BuildingTag::kGoldBunker, 8, 80), 34);
}

TEST(BuildingRules, BothProducersOfAResourceShareOneLimit) {
  // Tag 51 occurs twice with different limits, so the total also depends on how a repeated tag is
  // treated.
  const auto catalogue = BuildingCatalogue::fromJson(R"([{"tag":"51","lvLimiteCount":"2"},
      {"tag":"62","lvLimiteCount":"1"},{"tag":"51","lvLimiteCount":"9"}])");
  const PlayerStanding player{.level = 13, .vipLevel = 2, .power = 60};
  EXPECT_EQ(getResourceFactoryTotalLimitCount(BuildingTag::kSuperOilRefinery, catalogue.value(), player), 25);
  EXPECT_EQ(getResourceFactoryTotalLimitCount(BuildingTag::kSteelMill, catalogue.value(), player), 10);
}

TEST(BuildingCatalogue, TheBuiltInRowsAreReadWithoutUnlockLevels) {
  const BuildingCatalogue catalogue = BuildingCatalogue::fromJson(BuildingCatalogue::builtInJson()).value();
  ASSERT_EQ(catalogue.rows.size(), 25U);
  const ServerBuilding& barracks = catalogue.rows.front();
  EXPECT_EQ(barracks.name, "兵  营");
  EXPECT_EQ(barracks.constructCostCount, 400);
  EXPECT_EQ(barracks.unLockLevel, 0);
  EXPECT_EQ(catalogue.find(BuildingTag::kBunker)->updateAttackSpeedRate, -0.015F);
  // find() gives null for a tag without a row, and the built-in rows do lack one, so callers have
  // to check.
  EXPECT_EQ(catalogue.find(BuildingTag::kFreezeTower), nullptr);
}

TEST(Prices, RoundUpAndGrowWithTheAlliance) {
  EXPECT_EQ(calculateDiamonds(100, 100), 1);
  EXPECT_EQ(calculateDiamonds(101, 100), 2);
  // A divisor of 0 leaves the amount as it is instead of dividing.
  EXPECT_EQ(calculateDiamonds(7, 0), 7);
  EXPECT_EQ(getUpgradeUnionLevelResource(ResourceType::kOil, 2, {}), 32000);
  EXPECT_EQ(getUpgradeUnionLevelResource(ResourceType::kPower, 2, {}), 100000000);
}

TEST(CardLottery, WalksTheCardsFromTheLightest) {
  const auto card = [](const char* name, int weight) {
    ConscribeInfoBean bean{.jsonName = name};
    bean.weights[6] = weight;
    return bean;
  };
  // Sorted by weight, the light card takes roll 0 and the heavy one rolls 1 to 3. The weights add
  // up to 4, so a roll of 4 wraps round to 0. A weight of 0 covers no roll.
  for (const auto& [roll, name] : {std::pair{0U, "light"}, {1, "heavy"}, {3, "heavy"}, {4, "light"}}) {
    std::vector cards = {card("heavy", 3), card("never", 0), card("light", 1)};
    EXPECT_EQ(cardLottery(cards, roll).value().jsonName, name);
    EXPECT_EQ(cards.size(), 2U);
    // The drawn card has left the list. The weight at index 6 counted while three cards were
    // there; with two left it no longer does, and nothing is drawn.
    EXPECT_FALSE(cardLottery(cards, roll));
  }
}
