/*
 * Decides at each tick whether a troop fires, and where its shot is aimed. The standing attack
 * keeps one target until it dies, looks for another, and hands over to the walk when none is in
 * range. The moving one drives the walk state itself and fires at whatever it passes.
 */
#include "battle/troops/AttackStates.h"

#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "battle/MyUnit.h"
#include "battle/troops/Bullets.h"
#include "battle/troops/MoveStates.h"
#include "framework/util/Mathlib.h"

AttackState::AttackState(const BehaviourDefinition& definition, MyUnit& owner)
    : MyUnitState(MyUnit::kAttackState, definition, owner),
      radar(SimpleRadar::getRadar(definition.radar.value(), owner.getLevel())) {}

void AttackState::doState() {
  renewTarget();
  if (!target) return;
  const Point from = troop.getTile();
  const Point to = target->getTile();
  // Only the heading comes from the target: with a range of 5 and a target 3 tiles away, the aim
  // lies 2 tiles beyond it.
  const Point aim = from + Mathlib::getHeading(from, to) * radar->getAttackRange();
  shoot(Mathlib::getEightDirection(from, to), troop.getMap().transTiledToMap(aim));
}

void AttackState::renewTarget() {
  if (target && target->isAlive()) return;
  target = radar->enemyInRange(troop.getMap(), troop.getTile());
  if (!target) troop.changeState(MyUnit::kMoveState);
}

void AttackState::shoot(int direction, Point aim) {
  troop.runFireAnimate(direction);
  BulletLayer::fire(behaviour.bullet.value(), troop, target, aim);
}

MoveingAttack::MoveingAttack(const BehaviourDefinition& definition, MyUnit& owner, MoveToAttack* walk)
    : AttackState(definition, owner), walk_(walk) {}

void MoveingAttack::doState() {
  renewTarget();
  if (!finalTarget_ || !finalTarget_->isAlive()) {
    finalTarget_ = radar->searchTarget(troop.getMap(), troop.getTile());
    if (finalTarget_) walk_->setTarget(finalTarget_);
  }
  if (walk_->getTarget()) walk_->moveToTarget();

  // A living target is kept even when the troop has walked out of its reach, so it is dropped here
  // and the next tick searches afresh.
  if (!target || !radar->reaches(*target, troop.getTile())) {
    target.reset();
    return;
  }
  // One that was put down on top of its target has never walked.
  const bool facesAnywhere = troop.getFacing() != MyUnit::kNoDirection;
  shoot(facesAnywhere ? troop.getFacing() : Mathlib::getEightDirection(troop.getTile(), target->getTile()),
        troop.getPosition());
}
