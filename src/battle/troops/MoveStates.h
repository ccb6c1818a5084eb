#pragma once

#include "battle/troops/MyUnitState.h"
#include "battle/troops/Radars.h"

class Sprite;

// Walks straight at the building that its radar picks, one step at each tick, and switches to the attack as soon as
// anything is in range. There is no path finding.
class MoveToAttack : public MyUnitState {
 public:
  // The walk of the definition's kind; null when it is no walk or has no radar->
  static MoveToAttack* create(const BehaviourDefinition& definition, MyUnit& owner);
  MoveToAttack(const BehaviourDefinition& definition, MyUnit& owner);

  void doState() override;
  void doEnd() override { target_.reset(); }
  void scaleSpeed(float factor) override { step_ *= factor; }

  MyBattleBuilding* getTarget() const;
  void setTarget(MyBattleBuilding* target);
  // One tick of walking.
  virtual void moveToTarget();

 protected:
  // Sets the troop going for one tick. The stride is in tiles.
  virtual void stride(Point tiles, int direction);
  float getAttackRange() const { return radar_->getAttackRange(); }

 private:
  std::unique_ptr<SimpleRadar> radar_;
  float step_;  // tiles to a tick
  Weak<MyBattleBuilding> target_;
};

// Covers each step in jerks.
class RobotMoveToAttack : public MoveToAttack {
 public:
  using MoveToAttack::MoveToAttack;

 private:
  void stride(Point tiles, int direction) override;
};

// Shows other effects, such as dust, for each direction.
class TQFXListMoveToAttack : public MoveToAttack {
 public:
  using MoveToAttack::MoveToAttack;

 private:
  void stride(Point tiles, int direction) override;
};

// Leaps at its target, over whatever stands between, when one leap would bring it into range.
class MoveAndJumpToAttack : public MoveToAttack {
 public:
  MoveAndJumpToAttack(const BehaviourDefinition& definition, MyUnit& owner);

  void moveToTarget() override;

 private:
  Ref<Sprite> shadow_;
};
