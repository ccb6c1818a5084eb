#pragma once

#include "battle/troops/MyUnitState.h"
#include "battle/troops/Radars.h"

class MoveToAttack;

// Stands and fires one shot at each tick, and goes back to the walk when nothing is left in range.
class AttackState : public MyUnitState {
 public:
  AttackState(const BehaviourDefinition& definition, MyUnit& owner);

  void doStart() override { doState(); }
  void doState() override;
  void doEnd() override { target.reset(); }

 protected:
  // Keeps a living target or finds one; without one, the troop is switched to its walk.
  void renewTarget();
  void shoot(int direction, Point aim);

  std::unique_ptr<SimpleRadar> radar;
  Weak<MyBattleBuilding> target;
};

// Fires at whatever is in range while it walks on towards its own target.
class MoveingAttack : public AttackState {
 public:
  MoveingAttack(const BehaviourDefinition& definition, MyUnit& owner, MoveToAttack* walk);

  void doState() override;

 private:
  Ref<MoveToAttack> walk_;
  Weak<MyBattleBuilding> finalTarget_;
};
