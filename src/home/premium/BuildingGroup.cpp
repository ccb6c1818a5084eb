/*
 * Gathers buildings of one tag and level so that they can be upgraded in one step. find takes a
 * snapshot with the count and the cost of one building, and the price, top-up and affordability
 * are reckoned from it and from the player's stock at that moment. upgrade looks up the members on
 * the map again, raises them, takes the top-up and reports to the server. The snapshot does not
 * follow the map, so call find again after an upgrade.
 */
#include "home/premium/BuildingGroup.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/BaseCodes.h"
#include "base/MyBuilding.h"
#include "base/MyMap.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "engine/platform/Audio.h"
#include "framework/bus/LocalMessages.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/Decimal.h"

namespace {

constexpr int kHighestLevelShown = 35;

MyGameInfo& player() { return *MyGameInfo::getInstance(); }

// The two towers rise against the clock, and the others not at all.
bool risesAtOnce(int tag) {
  using namespace BuildingTag;
  return !isScenery(tag) && tag != kDamagedLiaisonCentre && tag != kTombstone && tag != kFreezeTower &&
         tag != kAggrandizementTower;
}

std::vector<Ref<MyBuilding>> findMembers(const MyMap& map, int tag, int level) {
  std::vector<Ref<MyBuilding>> buildings = map.getBuildings();
  // Works on a copy of the list, so the map's own list keeps all its buildings.
  std::erase_if(buildings, [=](const MyBuilding* each) { return each->getTag() != tag || each->getLevel() != level; });
  return buildings;
}

// For some kinds the limit depends on the player's VIP and own level, so a group at its top now
// may be upgradable later.
int maxLevelOf(const MyBuilding& building) {
  const int tag = building.getTag();
  return MyUtil::isUpdateMaxLevelByVipAndLevel(tag)
             ? MyUtil::getBuildingMaxLevelByVipLevelAndPlayerLevel(tag, player().getVipLevel(), player().getLevel())
             : building.getMaxLevel();
}

}  // namespace

std::vector<std::vector<BuildingGroup>> BuildingGroup::findAll(const MyMap& map) {
  // `tags` keeps the order in which kinds first appear, which the sorted map would lose: buildings
  // tagged 7, 3, 7 give the kinds 7, 3. The set sorts the levels and drops repeats.
  std::vector<int> tags;
  std::map<int, std::set<int>> levels;
  for (const MyBuilding* building : map.getBuildings()) {
    const int tag = building->getTag();
    if (!risesAtOnce(tag)) continue;
    if (!levels.contains(tag)) tags.push_back(tag);
    levels[tag].insert(building->getLevel());
  }
  std::vector<std::vector<BuildingGroup>> kinds;
  for (const int tag : tags) {
    std::vector<BuildingGroup> groups;
    for (const int level : levels[tag]) {
      // Higher levels are left out, and a kind with no others gets no list, so the lists in the
      // result are never empty.
      if (level <= kHighestLevelShown) groups.push_back(find(map, tag, level));
    }
    if (!groups.empty()) kinds.push_back(std::move(groups));
  }
  return kinds;
}

BuildingGroup BuildingGroup::find(const MyMap& map, int tag, int level) {
  const std::vector<Ref<MyBuilding>> members = findMembers(map, tag, level);
  BuildingGroup group{.tag = tag, .level = level, .count = static_cast<int>(members.size())};
  // An empty group counts as being at its top. That test must come first, because front() may not
  // be called on an empty vector. Groups at the top keep a cost of 0.
  group.atTop = members.empty() || level >= maxLevelOf(*members.front());
  if (!group.atTop) {
    group.costType = members.front()->getCostType();
    group.unitCost = members.front()->getUpdateSummary(level);
  }
  return group;
}

int BuildingGroup::getTopUp() const {
  const auto price = static_cast<double>(getPrice());
  if (costType == ResourceType::kDiamond || player().getResource(costType) >= price) return 0;
  return MyUtil::calculateDiamondByResourceTag(Decimal::truncate(price), costType);
}

bool BuildingGroup::isAffordable() const {
  // Once the stock covers the price the top-up is 0, and the test holds even without diamonds.
  return player().getDiamond() >= static_cast<double>(costType == ResourceType::kDiamond ? getPrice() : getTopUp());
}

void BuildingGroup::upgrade(const MyMap& map) const {
  // Worked out before the loop, because the buildings draw on the stock that it is measured
  // against.
  const int topUp = getTopUp();
  for (MyBuilding* building : findMembers(map, tag, level)) {
    // Told of diamonds, a building takes what is left of the stock.
    building->updateBuilding(costType == ResourceType::kDiamond ? static_cast<int>(unitCost) : topUp);
  }
  UpdateBuildingMessag::create(tag, level, level + 1, count)->sendMsg();
  // Taken once for the whole group. It is 0 when the cost itself is in diamonds, so those are not
  // charged a second time here.
  if (topUp > 0) player().changeResource(ResourceType::kDiamond, -topUp);
  MyHttpConnection::getInstance()->sendOneKeyUpdate(tag, level, topUp);
  Audio::playEffect(Sound::kUpgrade);
}
