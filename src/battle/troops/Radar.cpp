/*
 * Finds buildings for a troop in two ways: searchTarget looks for one to walk to, whatever the
 * attack range, and enemyInRange for one that can be hit from the given tile. Both filter by masks
 * in the definition, which is held by reference and must outlive the radar. Range and curved shot
 * are settled once for one level, so a new level needs a new Radar.
 */
#include "battle/troops/Radar.h"

#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "data/rules/UnitDefinition.h"
#include "framework/util/Mathlib.h"

namespace {

// In a larger base, the first target on the nearest ring stands in for the nearest of all.
constexpr size_t kMostBuildingsToCompare = 400;
constexpr int kLastRing = 69;

}  // namespace

Radar::Radar(const RadarDefinition& definition, int level)
    : definition_(definition), range_(definition.range.at(level)) {
  if (definition.kind != RadarDefinition::Kind::Curved) return;
  // Happens before the unlock test, so a curved radar with a range of 7.5 works with 7 at a locked
  // level too.
  range_ = std::trunc(range_);
  curved_ = level >= definition.curvedUnlockLevel;
}

MyBattleBuilding* Radar::searchTarget(const MyBattleMap& map, Point tile) const {
  const int kinds = definition_.targetMask;
  if (map.getBuildings().size() > kMostBuildingsToCompare) {
    return map.getOccupancy().findOnRings(tile, 1, kLastRing, kinds, [](const MyBattleBuilding&) { return true; });
  }
  MyBattleBuilding* nearest = nullptr;
  float shortest = 9999999;
  for (MyBattleBuilding* building : map.getBuildings()) {
    if ((building->getTargetKind() & kinds) == 0 || !building->isAlive()) continue;
    const float distance = tile.distanceTo(building->getTile());
    // The strict comparison keeps the earlier building of the list when two are equally far.
    if (distance < shortest) {
      nearest = building;
      shortest = distance;
    }
  }
  return nearest;
}

MyBattleBuilding* Radar::enemyInRange(const MyBattleMap& map, Point tile) const {
  if (!curved_) return firstInRange(map, tile, definition_.engageMask);
  // The first pass ignores other kinds, so a preferred building in range wins over a nearer wall.
  MyBattleBuilding* preferred = firstInRange(map, tile, definition_.curvedMask);
  return preferred ? preferred : firstInRange(map, tile, TargetKind::kAny);
}

bool Radar::reaches(const MyBattleBuilding& building, Point tile) const {
  return Mathlib::collisionCheck(building.getFootprint(), building.getTile(), range_, tile);
}

MyBattleBuilding* Radar::firstInRange(const MyBattleMap& map, Point tile, int kinds) const {
  // The cap comes before the cast because a float too large for an int has no defined result.
  // Rounding up keeps the ring that a fraction touches: 2.5 searches up to ring 3, and reaches
  // then decides.
  const int lastRing = static_cast<int>(std::ceil(std::min(range_, 2.F * OccupancyGrid::kSide)));
  return map.getOccupancy().findOnRings(tile, 0, lastRing, kinds,
                                        [&](const MyBattleBuilding& building) { return reaches(building, tile); });
}
