#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class MyUnit;

// The troops on a battle map, in the order in which they were deployed. Every defence scans them at every shot, so
// their tiles are kept side by side, apart from the troops themselves.
class TroopList {
 public:
  void add(MyUnit& troop, Point tile);
  void remove(MyUnit& troop);
  void move(const MyUnit& troop, Point tile);

  bool empty() const { return troops_.empty(); }
  int size() const { return static_cast<int>(troops_.size()); }
  auto begin() const { return troops_.begin(); }
  auto end() const { return troops_.end(); }

  // Of the living troops that a defence of that kind can hit and that are nearer to its tile than the range: the first,
  // and all of them.
  MyUnit* findInRange(Point tile, float range, int defenceKind) const;
  std::vector<Ref<MyUnit>> allInRange(Point tile, float range, int defenceKind) const;

 private:
  // The first such troop's place from `from` on; the list's size when there is none.
  size_t nextInRange(size_t from, Point tile, float range, int defenceKind) const;

  struct Spot {
    Point tile;
    int hitByMask;
  };

  std::vector<Ref<MyUnit>> troops_;
  std::vector<Spot> spots_;
};
