#pragma once

#include "battle/MyDeployButton.h"

// Deploys anywhere in reach, on buildings too.
class MyShotDeployButton : public MyDeployButton {
 public:
  using MyDeployButton::MyDeployButton;

  MyUnit* mapTouchEnd(Point point, MyBattleMap& map, int /*cost*/, bool inReach) override {
    return MyDeployButton::mapTouchEnd(point, map, 0, inReach);
  }
};

// Press on the map, drag to aim and let go: the troop runs its whole slide length from the press in that direction.
class MySlideDeployButton : public MyDeployButton {
 public:
  using MyDeployButton::MyDeployButton;

  bool mapTouchBean(Point point, MyBattleMap& map) override;
  bool mapTouchMove(Point point, MyBattleMap& map, float moved) override;
  MyUnit* mapTouchEnd(Point point, MyBattleMap& map, int cost, bool inReach) override;
  void mapTouchCancel() override;

 private:
  Point farEndTowards(Point point, const MyBattleMap& map) const;

  Point press_;
  Ref<Sprite> marker_;  // null unless the player is aiming
  Ref<Sprite> arrow_;
};
