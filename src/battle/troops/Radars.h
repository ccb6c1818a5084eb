#pragma once

#include <memory>

#include "engine/core/Geometry.h"

class MyBattleBuilding;
class MyBattleMap;
struct RadarDefinition;

// A troop's eyes: which building to walk to, and which to shoot now. This kind shoots at whatever is nearest, often a
// wall in the way. Places and ranges are in tiles.
class SimpleRadar {
 public:
  // Of the definition's kind, as that works at the level.
  static std::unique_ptr<SimpleRadar> getRadar(const RadarDefinition& definition, int level);
  SimpleRadar(const RadarDefinition& definition, float range) : masks(definition), range_(range) {}
  virtual ~SimpleRadar() = default;

  MyBattleBuilding* searchTarget(const MyBattleMap& map, Point tile) const;
  virtual MyBattleBuilding* enemyInRange(const MyBattleMap& map, Point tile) const;
  bool reaches(const MyBattleBuilding& building, Point tile) const;
  float getAttackRange() const { return range_; }

 protected:
  MyBattleBuilding* firstInRange(const MyBattleMap& map, Point tile, int kinds) const;

  const RadarDefinition& masks;

 private:
  float range_;
};

// Shoots over what is nearer at the kinds that it prefers.
class CurvedRadar : public SimpleRadar {
 public:
  using SimpleRadar::SimpleRadar;

  MyBattleBuilding* enemyInRange(const MyBattleMap& map, Point tile) const override;
};
