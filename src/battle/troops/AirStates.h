#pragma once

#include "battle/troops/MyUnitState.h"

// Flies in from beyond the map along the line that the player drew, spreads its bombs evenly over that line, and flies
// out on the other side.
class DiveState : public MyUnitState {
 public:
  DiveState(const BehaviourDefinition& definition, MyUnit& owner);

  void setCourse(Point start, Point end) override;
  void doStart() override;
  void doState() override;

 private:
  Point start_;
  Point end_;
  int bombsLeft_;
  bool started_ = false;
  bool bombing_ = false;
};

// Marks a spot near where it was deployed, falls on it and explodes. It can be shot only during the final drop.
class LandingState : public MyUnitState {
 public:
  LandingState(const BehaviourDefinition& definition, MyUnit& owner);

  void doState() override;

 private:
  void scatter();
  void markSpot(float seconds);
  void drop();

  bool started_ = false;
};
