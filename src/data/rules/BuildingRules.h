#pragma once

#include <map>
#include <span>
#include <string>

struct BuildingCatalogue;

// What the limits on building depend on.
struct PlayerStanding {
  int level = 1;
  int vipLevel = 0;
  float power = 0;
};

// How many buildings of a kind a player may have, how high they may go, and other facts by building tag.
namespace MyUtil {

int getBuildingCountLimitByVipLevle(int tag, int vipLevel, int base);

bool isUpdateMaxLevelByVipAndLevel(int tag);
int getBuildingMaxLevelByVipLevelAndPlayerLevel(int tag, int vipLevel, int playerLevel);
int getBuildingMaxLevelByVipLevelAndPlayerLevel(int tag);

// The producers of one resource share one limit (ProducerTable.h). Another producer of the tag's resource; 0 for a
// tag that is no producer, or the only one of its resource.
int getOtherProducerTag(int tag);
int getResourceFactoryTotalLimitCount(int tag, const BuildingCatalogue& catalogue, const PlayerStanding& player);

bool canOneKeyUpdateByTag(int tag);
// The picture that stands for a kind among prizes; "" for a kind that is never won.
std::string getBuildingSpriteFrameNameByTag(int tag);
// Counts by tag, without scenery, tombstones and the damaged liaison centre.
std::map<int, int> getAllBuildingCount(std::span<const int> tags);

}  // namespace MyUtil
