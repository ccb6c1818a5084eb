#pragma once

#include "engine/core/Geometry.h"

class MyBattleBuilding;
class MyBattleMap;
struct RadarDefinition;

// A troop's eyes: which building to walk to, and which to shoot now. The simple kind shoots at whatever is nearest,
// often a wall in the way; the curved kind, once it is unlocked, over that at the kinds that it prefers.
class Radar {
 public:
  Radar(const RadarDefinition& definition, int level);

  MyBattleBuilding* searchTarget(const MyBattleMap& map, Point tile) const;
  MyBattleBuilding* enemyInRange(const MyBattleMap& map, Point tile) const;
  bool reaches(const MyBattleBuilding& building, Point tile) const;
  // In tiles.
  float getAttackRange() const { return range_; }

 private:
  MyBattleBuilding* firstInRange(const MyBattleMap& map, Point tile, int kinds) const;

  const RadarDefinition& definition_;
  float range_;
  bool curved_ = false;
};
