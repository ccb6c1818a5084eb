/*
 * Carries a mine from disguise to blast. A hit on HideState exposes the building under exposeId_;
 * BlewState then looks for a troop in range on each tick, takes the building out of play and lets
 * an action sequence end in the blast.
 */
#include "battle/MineStates.h"

#include "battle/DefendStates.h"
#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "battle/MyUnit.h"
#include "engine/actions/Actions.h"

HideState* HideState::create(int id, Sprite* sprite, int exposeId) { return make<HideState>(id, sprite, exposeId); }

HideState::HideState(int id, Sprite* sprite, int exposeId) : BeAttackState(id, sprite, 1), exposeId_(exposeId) {}

void HideState::init(MyBattleBuilding* owner) {
  MyBattleState::init(owner);
  widenCostArea(4);
}

bool HideState::beAttack(float damage) { return expose(damage, exposeId_); }

BlewState* BlewState::create(int id, BlowAnimation blow, Sprite* sprite, float damage, float radius, float interval) {
  return make<BlewState>(id, std::move(blow), sprite, damage, radius, interval);
}

BlewState::BlewState(int id, BlowAnimation blow, Sprite* sprite, float blastDamage, float blastRadius, float interval)
    : MyBattleState(id, sprite, interval), damage(blastDamage), radius(blastRadius), blow_(std::move(blow)) {}

// Each call starts a fade-in, so the methods below fetch the sprite through MyBattleState::getItem
// instead.
Sprite* BlewState::getItem() {
  Sprite* mine = MyBattleState::getItem();
  mine->setCascadeOpacity(true);
  mine->runAction(act::fadeIn(0.5F));
  return mine;
}

void BlewState::doStart() {
  // The battle report must not store the armed state's own id.
  setId(BuildingStateId::kWorking);
  building().setAlive(false);
  // Switching states leaves the building's tick as it was, so the armed state has to set its own.
  building().setTickInterval(getTickInterval());
}

void BlewState::doState() {
  MyBattleBuilding& mine = building();
  if (!MyBattleMap::of(mine).getTroops().findInRange(mine.getTile(), radius, mine.getTargetKind())) return;
  mine.runAction(act::sequence({blow_ ? blow_(MyBattleState::getItem(), mine.getLevel()) : nullptr,
                                act::call(guarded(this, &BlewState::attackTarget))}));
  // This stops the tick at once, so the mine can't be set off again while its animation plays.
  mine.disposeNoFx();
}

void BlewState::attackTarget() {
  const MyBattleBuilding& mine = building();
  MyBattleMap& map = MyBattleMap::of(mine);
  map.add(createShellBurst(), mine.getPosition(), BattleZ::kTroops)->setAnchorPoint({0.5, 0.4});
  map.playUnitEffect("sfx_explosion.mp3", 10000);
  // The range is searched afresh: troops that left during the animation are spared, and those that
  // came in are hit.
  for (MyUnit* troop : map.getTroops().allInRange(mine.getTile(), radius, mine.getTargetKind())) troop->hurt(damage);
  MyBattleState::getItem()->setVisible(false);
}
