#pragma once

#include "engine/core/Geometry.h"

class MyBattleBuilding;

// What a battle building asks of the map that it stands on.
class BattleGround {
 public:
  // Troops have been deployed, and the battle is not over.
  virtual bool isFighting() const = 0;
  // The headquarters has fallen.
  virtual void toVictory() = 0;

  // Troops may be deployed in that area again, as far as this building is concerned.
  virtual void disposeBuildingReduceCostMap(Point tile, Size costArea) = 0;
  // In tiles.
  virtual void addDestroyArea(float area) = 0;
  // It is no longer a target. Its node stays.
  virtual void removeBuilding(MyBattleBuilding* building) = 0;
  // By a whole tile inside the map; null for free ground.
  virtual MyBattleBuilding* getBuildingAt(Point tile) const = 0;

 protected:
  ~BattleGround() = default;
};
