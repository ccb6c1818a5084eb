#pragma once

#include <vector>

#include "engine/core/Object.h"

class MyBattleMap;
class UnitBean;

// A fresh game on an empty scene, with the largest base that we plan for: 1,000 buildings, 200 of them defences. It is
// zoomed all the way out, so that as much as possible is drawn.
class Fortress {
 public:
  Fortress();
  Fortress(const Fortress&) = delete;
  Fortress& operator=(const Fortress&) = delete;
  ~Fortress();

  void showAtHome();
  // Under attack by that many troops, all over the map. The buildings take their hits but never fall.
  void besiege(int troopCount);

  // One frame of game time, in which the fallen troops are replaced.
  void step();

 private:
  void reinforce();

  MyBattleMap* battleMap_ = nullptr;
  std::vector<Ref<UnitBean>> types_;
  int troopCount_ = 0;
  int deployed_ = 0;
};
