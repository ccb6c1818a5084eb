/*
 * Answers questions about a building tag: how many a player may have, how high it may go, and how
 * it is shown and counted. The functions keep no state; what they need to know of the player or
 * the catalogue arrives as arguments, and the rest comes from constant tables.
 */
#include "data/rules/BuildingRules.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "data/rules/BuildingCatalogue.h"
#include "data/rules/Codes.h"
#include "data/rules/ProducerTable.h"
#include "data/rules/Ranks.h"

using namespace BuildingTag;

namespace {

constexpr int kUsualMaxLevel = 30;

// A tag without a row here gets an empty name from getBuildingSpriteFrameNameByTag.
constexpr auto kPrizeFrames = std::to_array<std::pair<int, std::string_view>>({
    {kBarracks, "by7.png"},
    {kOilRefinery, "yt2.png"},
    {kSteelMill, "kc.png"},
    {kWall, "wall1lr.png"},
    {kHeadquarters, "zhs1.png"},
    {kAntiTankGun, "antiTankld.png"},
    {kBunker, "diaobao.png"},
    {kCombinedWall5x1, "combineWall5x1.png"},
    {kCombinedWall1x5, "combineWall1x5.png"},
    {kSuperSteelMill, "superKC.png"},
    {kSuperOilRefinery, "superYT.png"},
    {kRecyclingCentre, "Recycling.png"},
    {kVault, "cellar.png"},
    {kJammer, "jammer.png"},
    {kAntiAircraftMount, "M45Quadmountld.png"},
    {kMine, "M6Mines.png"},
    {kAmmunitionDepot, "Ammunition.png"},
    {kGoldBunker, "mydiaobao.png"},
    {kFreezeTower, "freezeTower.png"},
    {kAggrandizementTower, "Aggrandizement.png"},
});

}  // namespace

namespace MyUtil {

int getBuildingCountLimitByVipLevle(int /*tag*/, int vipLevel, int base) {
  // The factor grows by 1 per VIP level up to 5 and by 2 after that: 2 at VIP 0, 7 at VIP 5, 9 at
  // VIP 6.
  return base * (vipLevel <= 5 ? vipLevel + 2 : 2 * vipLevel - 3);
}

bool isUpdateMaxLevelByVipAndLevel(int tag) { return tag == kGoldBunker; }

int getBuildingMaxLevelByVipLevelAndPlayerLevel(int tag, int vipLevel, int playerLevel) {
  if (!isUpdateMaxLevelByVipAndLevel(tag)) return kUsualMaxLevel;
  // The tests run from low to high, so VIP matters only from player level 80 on. Level 79 with VIP
  // 9 gives 30, level 80 with VIP 4 gives 33.
  if (playerLevel < 30) return 12;
  if (playerLevel < 50) return 25;
  if (playerLevel < 80) return 30;
  if (vipLevel < 4) return 31;
  if (vipLevel < 7) return 33;
  return vipLevel < 9 ? 34 : 35;
}

int getBuildingMaxLevelByVipLevelAndPlayerLevel(int tag) {
  // Without the player's levels, the gold bunker gets a fixed 20.
  return isUpdateMaxLevelByVipAndLevel(tag) ? 20 : kUsualMaxLevel;
}

int getOtherProducerTag(int tag) {
  for (const Producer& other : kProducers) {
    // The first match in the order of kProducers is returned.
    if (other.tag != tag && Producers::shareLimit(tag, other.tag)) return other.tag;
  }
  return 0;
}

int getResourceFactoryTotalLimitCount(int tag, const BuildingCatalogue& catalogue, const PlayerStanding& player) {
  int perStep = 0;
  for (const Producer& producer : kProducers) {
    const ServerBuilding* row = catalogue.find(producer.tag);
    // The allowances of the producers that share the limit add up; one without a catalogue row
    // adds nothing.
    if (row && Producers::shareLimit(tag, producer.tag)) perStep += row->lvLimiteCount;
  }
  // The division drops the remainder, so player levels 12 to 17 add 2 steps. Rank 2 at level 13
  // makes 5 steps; with 3 per step and VIP 1 the limit is 15 + 5 = 20. If no producer shares the
  // tag's limit, only the VIP part is left.
  const int steps = getCurrentRankLevelByPower(player.power) + player.level / 6 + 1;
  return steps * perStep + 5 * player.vipLevel;
}

bool canOneKeyUpdateByTag(int tag) {
  // A list of exceptions, so a newly added tag is allowed unless it is named here.
  return tag != kTombstone && tag != kDamagedLiaisonCentre && tag != kFreezeTower && tag != kPineTree;
}

std::string getBuildingSpriteFrameNameByTag(int tag) {
  const auto row = std::ranges::find_if(kPrizeFrames, [=](const auto& entry) { return entry.first == tag; });
  return row == kPrizeFrames.end() ? std::string() : std::string(row->second);
}

std::map<int, int> getAllBuildingCount(std::span<const int> tags) {
  std::map<int, int> counts;
  for (const int tag : tags) {
    // Tags left out get no entry, not a zero: 51, 51, 9100, 10 give just 51 with a count of 2.
    if (!isScenery(tag) && tag != kDamagedLiaisonCentre && tag != kTombstone) ++counts[tag];
  }
  return counts;
}

}  // namespace MyUtil
