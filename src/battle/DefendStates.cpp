/*
 * Decides whom a defence shoots at and when the shot does its damage. At each tick doState looks
 * for a target, fires at the one it holds, or lets go of one that is out of range. In the basic
 * form fireAt plays an animation and attackTarget lands the shot at its end; subclasses replace
 * single steps of this chain. They share the held target, which can die or be dropped between
 * firing and landing, so the landing steps look at it afresh.
 */
#include "battle/DefendStates.h"

#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "battle/MyUnit.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "framework/effects/TQAnimateFX.h"
#include "framework/util/Mathlib.h"

namespace {

// What showing a hit adds to the troop's hit-effect counter. A spark may follow a burst in one tick, but nothing else.
constexpr int kSparkWeight = 10;
// From 0, a burst makes the counter 1, which still lets a spark raise it to 11. A spark that comes
// first makes it 10 and shuts out both.
constexpr int kBurstWeight = 1;

std::string restingFrame(const std::string& itemStr, int direction) {
  return strf("%s%s (0).png", itemStr, kDirectionSuffixes.at(direction));
}

Sprite* createTurret(const std::string& itemStr) {
  Sprite* turret = Sprite::create(restingFrame(itemStr, 0));
  turret->add(Sprite::create("position.png"), turret->getContentSize().center(), -1);
  return turret;
}

}  // namespace

DefendState* DefendState::create(int id, Sprite* sprite, float life, Weapon weapon) {
  return make<DefendState>(id, sprite, life, std::move(weapon));
}

// The base class is built before the members, so the interval is read before `armament` is moved
// from.
DefendState::DefendState(int id, Sprite* sprite, float life, Weapon armament)
    : BeAttackState(id, sprite, life, armament.interval), weapon(std::move(armament)) {}

DefendState::~DefendState() = default;

// The area is worked out from the range as it stands at this call: a range of 6 and a footprint of
// 3 by 3 give 9 by 9.
void DefendState::init(MyBattleBuilding* owner) {
  MyBattleState::init(owner);
  const Size footprint = owner->getFootprint();
  owner->setCostArea({weapon.range + footprint.width, weapon.range + footprint.height});
}

void DefendState::doState() {
  if (!building().isAlive()) return;
  if (!target_ || !target_->isAlive()) {
    // A dead target is replaced within the same tick, whereas one that walked away costs a tick:
    // it is dropped below, and the search follows at the next.
    setTarget(rangeTarget());
  } else if (isInRange(*target_)) {
    fireAt(*target_);
  } else {
    target_.reset();
  }
}

void DefendState::doEnd() {
  target_.reset();
  // The landing of a shot is part of the running action, so this also cancels a shot that hasn't
  // landed yet.
  getItem()->stopAllActions();
}

MyUnit* DefendState::rangeTarget() {
  const TroopList& troops = MyBattleMap::of(building()).getTroops();
  MyUnit* troop = troops.findInRange(building().getTile(), weapon.range, building().getTargetKind());
  if (troop) fireAt(*troop);
  return troop;
}

void DefendState::attackTarget() {
  hitTarget(target_ && target_->getType().type == UnitType::kAir ? kFlightHeight : 0);
}

MyUnit* DefendState::getTarget() const { return target_; }

void DefendState::setTarget(MyUnit* troop) { target_ = troop && troop->isAlive() ? troop : nullptr; }

// The edge is outside: at a range of 6, a troop exactly 6 tiles away is let go.
bool DefendState::isInRange(const MyUnit& troop) const {
  return building().getTile().distanceTo(troop.getTile()) < weapon.range;
}

Action* DefendState::animationTowards(const MyUnit& troop) {
  const int direction = Mathlib::getEightDirection(building().getTile(), troop.getTile());
  Ref<Action>& animation = animations_.at(direction);
  if (!animation && weapon.animate) animation = weapon.animate(direction);
  return animation;
}

void DefendState::fireAt(const MyUnit& troop) {
  // attackTarget is virtual, so the call at the end of the animation reaches the subclass's
  // version, and it hits the target held at that moment, not necessarily `troop`.
  getItem()->runAction(act::sequence({animationTowards(troop), act::call(guarded(this, &DefendState::attackTarget))}));
}

void DefendState::hitTarget(float lift) {
  // Drops a target that died while the animation played, so there is no sound or spark for it.
  // Range isn't tested again: a troop that has just stepped out is still hit.
  setTarget(target_);
  if (!target_) return;
  MyBattleMap& map = target_->getMap();
  map.playUnitEffect(strf("sfx_%sf.wav", weapon.sound), weapon.soundWeight);
  if (target_->hitEffectCounter < kSparkWeight) {
    target_->hitEffectCounter += kSparkWeight;
    map.add(TQAnimateFX::createWithAnitmateFrameName("microboom1", true, false, 0.1F),
            target_->getPosition() + Point{0, lift}, BattleZ::kHits);
  }
  // When `hurt` returns false the target is released at once, and the next tick starts a new
  // search.
  if (!target_->hurt(weapon.damage)) target_.reset();
}

TurnZHSDefendState::TurnZHSDefendState(int id, std::string itemStr, float life, Weapon armament)
    : DefendState(id, createTurret(itemStr), life, std::move(armament)), itemStr_(std::move(itemStr)) {}

void TurnZHSDefendState::face(int direction) { getItem()->setPicture(restingFrame(itemStr_, direction)); }

// The direction runs from the tile to the building, the reverse of the order in animationTowards.
// Swapped arguments would turn the gun towards the tile.
void TurnZHSDefendState::faceAwayFrom(Point tile) { face(Mathlib::getEightDirection(tile, building().getTile())); }

AoeDefendState* AoeDefendState::create(int id, std::string itemStr, float life, Weapon weapon, float splashRadius) {
  return make<AoeDefendState>(id, std::move(itemStr), life, std::move(weapon), splashRadius);
}

AoeDefendState::AoeDefendState(int id, std::string itemStr, float life, Weapon armament, float splashRadius)
    : TurnZHSDefendState(id, std::move(itemStr), life, std::move(armament)), splashRadius_(splashRadius) {}

void AoeDefendState::attackTarget() {
  // The local Ref keeps the troop valid if the held target is cleared during the hits below. A
  // target that died in the meantime still marks the place where the shell bursts and hurts those
  // around it.
  const Ref<MyUnit> target = getTarget();
  if (!target) return;
  MyBattleMap& map = target->getMap();
  if (target->hitEffectCounter < kBurstWeight) {
    target->hitEffectCounter += kBurstWeight;
    map.add(createShellBurst(), target->getPosition(), BattleZ::kTroops)->setScale(0.7F);
  }
  for (MyUnit* troop : map.getTroops().allInRange(target->getTile(), splashRadius_, building().getTargetKind())) {
    // The target is left out here and hurt once, after the loop.
    if (troop != target) troop->hurt(weapon.damage);
  }
  if (!target->isAlive() || !target->hurt(weapon.damage)) setTarget(nullptr);
}

AntiAircraftDefendState* AntiAircraftDefendState::create(int id, std::string itemStr, float life, Weapon weapon) {
  return make<AntiAircraftDefendState>(id, std::move(itemStr), life, std::move(weapon));
}

// Takes the first troop whose life is at least the damage of a shot, or else the last one in
// range. At a damage of 50, lives of 20, 30 and 80 give the third; 20 and 30 alone give the
// second. It just turns the gun, so the first shot waits for the next tick.
MyUnit* AntiAircraftDefendState::rangeTarget() {
  const TroopList& troops = MyBattleMap::of(building()).getTroops();
  MyUnit* chosen = nullptr;
  for (MyUnit* troop : troops.allInRange(building().getTile(), weapon.range, building().getTargetKind())) {
    chosen = troop;
    if (troop->getLife() >= weapon.damage) break;
  }
  if (chosen) turnTo(*chosen);
  return chosen;
}

void AntiAircraftDefendState::fireAt(const MyUnit& troop) {
  turnTo(troop);
  // The damage doesn't wait for the animation, unlike in the base class.
  hitTarget(kFlightHeight);
}

void AntiAircraftDefendState::turnTo(const MyUnit& troop) {
  // At a high level it fires again before the animation has ended.
  getItem()->stopAllActions();
  getItem()->runAction(animationTowards(troop));
}

Sprite* createShellBurst() {
  return TQAnimateFX::createWithAnitmateFrameName("antitankBoom", true, false, 1, 24, 0.1F);
}

BattleDefendHideState* BattleDefendHideState::create(int id, Sprite* sprite, float life, Weapon weapon, int exposeId) {
  return make<BattleDefendHideState>(id, sprite, life, std::move(weapon), exposeId);
}

BattleDefendHideState::BattleDefendHideState(int id, Sprite* sprite, float life, Weapon armament, int exposeId)
    : DefendState(id, sprite, life, std::move(armament)), exposeId_(exposeId) {}

// The hit goes to `expose` along with the id of the state to switch to.
bool BattleDefendHideState::beAttack(float damage) { return expose(damage, exposeId_); }
