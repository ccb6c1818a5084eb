#pragma once

#include "engine/core/Geometry.h"

class MyBattleMap;

// Where a wave lands: on one side of the base, along the first band of tiles that is clear of buildings.
class AttackLane {
 public:
  // Directions run from 0 to 3. Any other has no marks, and lands its troops in the map's corner.
  AttackLane(const MyBattleMap& map, int direction);

  void addMarks(MyBattleMap& map) const;
  Point getCentre() const;
  Point pickLandingTile() const;

 private:
  struct Side;

  Point tileAt(float along, float line) const;

  const Side* side_ = nullptr;
  int line_ = 30;
};
