/*
 * Finds buildings for a troop, with the way of choosing what to shoot split over two classes.
 * getRadar picks the class and the final range from the definition and the level; after that
 * searchTarget works alike for both, while enemyInRange is virtual. Each radar refers to its
 * definition and does not copy it, so the definition must live longer.
 */
#include "battle/troops/Radars.h"

#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "data/rules/UnitDefinition.h"
#include "framework/util/Mathlib.h"

namespace {

// In a larger base, the first target on the nearest ring stands in for the nearest of all.
constexpr size_t kMostBuildingsToCompare = 400;
constexpr int kLastRing = 69;

}  // namespace

std::unique_ptr<SimpleRadar> SimpleRadar::getRadar(const RadarDefinition& definition, int level) {
  const float range = definition.range.at(level);
  // A simple radar keeps the fraction of its range; both returns below cut it off, so 7.5 stays
  // 7.5 here and becomes 7 there.
  if (definition.kind == RadarDefinition::Kind::Simple) return std::make_unique<SimpleRadar>(definition, range);
  // A curved radar's range is in whole tiles, even while its shot is still locked.
  if (level < definition.curvedUnlockLevel) return std::make_unique<SimpleRadar>(definition, std::trunc(range));
  return std::make_unique<CurvedRadar>(definition, std::trunc(range));
}

MyBattleBuilding* SimpleRadar::searchTarget(const MyBattleMap& map, Point tile) const {
  const int kinds = masks.targetMask;
  if (map.getBuildings().size() > kMostBuildingsToCompare) {
    // The predicate accepts everything, as range plays no part in choosing where to walk. The
    // rings start at 1 here, but at 0 in firstInRange.
    return map.getOccupancy().findOnRings(tile, 1, kLastRing, kinds, [](const MyBattleBuilding&) { return true; });
  }
  MyBattleBuilding* nearest = nullptr;
  float shortest = 9999999;
  for (MyBattleBuilding* building : map.getBuildings()) {
    // The list can still hold destroyed buildings, so being alive is tested as well as the kind.
    if ((building->getTargetKind() & kinds) == 0 || !building->isAlive()) continue;
    const float distance = tile.distanceTo(building->getTile());
    if (distance < shortest) {
      nearest = building;
      shortest = distance;
    }
  }
  return nearest;
}

MyBattleBuilding* SimpleRadar::enemyInRange(const MyBattleMap& map, Point tile) const {
  return firstInRange(map, tile, masks.engageMask);
}

bool SimpleRadar::reaches(const MyBattleBuilding& building, Point tile) const {
  // The footprint goes into the test along with the tile, so size counts as well as distance.
  return Mathlib::collisionCheck(building.getFootprint(), building.getTile(), range_, tile);
}

MyBattleBuilding* SimpleRadar::firstInRange(const MyBattleMap& map, Point tile, int kinds) const {
  // Capping first keeps the cast within what an int can hold, however large the range. The cap
  // limits the rings alone; reaches still tests with the full range_.
  const int lastRing = static_cast<int>(std::ceil(std::min(range_, 2.F * OccupancyGrid::kSide)));
  return map.getOccupancy().findOnRings(tile, 0, lastRing, kinds,
                                        [&](const MyBattleBuilding& building) { return reaches(building, tile); });
}

MyBattleBuilding* CurvedRadar::enemyInRange(const MyBattleMap& map, Point tile) const {
  // Two passes are needed: one search with both masks joined would return a near wall before a
  // preferred building farther out.
  MyBattleBuilding* preferred = firstInRange(map, tile, masks.curvedMask);
  return preferred ? preferred : firstInRange(map, tile, TargetKind::kAny);
}
