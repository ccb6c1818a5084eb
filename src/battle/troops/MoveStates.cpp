/*
 * Moves a troop towards its target one tick at a time. The base class picks the target, checks the
 * range and works out the stride; the variants replace how a stride looks or, for the leaping one,
 * the whole step. Each stride is an action on the troop that is timed by the tick interval.
 */
#include "battle/troops/MoveStates.h"

#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "battle/MyUnit.h"
#include "framework/effects/AnimatePlayers.h"
#include "framework/effects/TQActions.h"
#include "framework/effects/TQAnimateFX.h"
#include "framework/script/TQJsonUtil.h"
#include "framework/util/Mathlib.h"

namespace {

constexpr int kFirstEffectsTag = 2000;
constexpr float kMostHops = 100;

}  // namespace

MoveToAttack* MoveToAttack::create(const BehaviourDefinition& definition, MyUnit& owner) {
  using Kind = BehaviourDefinition::Kind;
  // The constructors read the radar's value unconditionally, so a definition without one must stop
  // here.
  if (!definition.radar) return nullptr;
  switch (definition.kind) {
    case Kind::MoveToAttack: return make<MoveToAttack>(definition, owner);
    case Kind::RobotMoveToAttack: return make<RobotMoveToAttack>(definition, owner);
    case Kind::FxListMoveToAttack: return make<TQFXListMoveToAttack>(definition, owner);
    case Kind::MoveAndJumpToAttack: return make<MoveAndJumpToAttack>(definition, owner);
    default: return nullptr;
  }
}

// The step is speed times tick length: 2 tiles a second at a tick of 0.5 s makes 1 tile.
MoveToAttack::MoveToAttack(const BehaviourDefinition& definition, MyUnit& owner)
    : MyUnitState(MyUnit::kMoveState, definition, owner),
      radar_(SimpleRadar::getRadar(definition.radar.value(), owner.getLevel())),
      step_(definition.speed.at(owner.getLevel()) * owner.getInterval()) {}

MyBattleBuilding* MoveToAttack::getTarget() const { return target_; }

void MoveToAttack::setTarget(MyBattleBuilding* target) { target_ = target; }

void MoveToAttack::doState() {
  if (!target_ || !target_->isAlive()) target_ = radar_->searchTarget(troop.getMap(), troop.getTile());
  if (!target_) return;
  // Anything in range starts the attack, not just the building walked to.
  if (radar_->enemyInRange(troop.getMap(), troop.getTile())) {
    troop.changeState(MyUnit::kAttackState);
  } else {
    moveToTarget();
  }
}

// Needs a target, which callers check first. Closer than one step, the target is dropped instead
// of overshot, and the troop stands still for this tick.
void MoveToAttack::moveToTarget() {
  const Point from = troop.getTile();
  const Point to = target_->getTile();
  if (from.distanceTo(to) < step_) {
    target_.reset();
  } else {
    stride(Mathlib::getHeading(from, to) * step_, Mathlib::getEightDirection(from, to));
  }
}

void MoveToAttack::stride(Point tiles, int direction) {
  troop.runMoveAnimate(direction);
  troop.runAction(act::moveTo(troop.getInterval(), troop.getMap().transTiledToMap(troop.getTile() + tiles)));
}

void RobotMoveToAttack::stride(Point tiles, int direction) {
  troop.runMoveAnimate(direction);
  const float interval = troop.getInterval();
  // The lower bound keeps a tiny hop time from making more than 100 hops; without a hop time, one
  // hop fills the tick.
  const float hopTime = behaviour.hopTime > 0 ? std::max(behaviour.hopTime, interval / kMostHops) : interval;
  // The small subtraction absorbs rounding: 0.5 s in hops of 0.1 s must give 5, even if the
  // division comes out a hair above.
  const int count = static_cast<int>(std::ceil(interval / hopTime - 0.001F));
  std::vector<Action*> hops;
  for (int hop = 1; hop <= count; ++hop) {
    // Each hop ends at a share of the stride measured from the tile where the tick began; in that
    // example the second ends at 0.4 of it.
    const Point tile = troop.getTile() + tiles * (static_cast<float>(hop) * hopTime / interval);
    hops.push_back(act::easeIn(act::moveTo(hopTime, troop.getMap().transTiledToMap(tile)), 3.5F));
  }
  troop.runAction(act::sequence(hops));
}

void TQFXListMoveToAttack::stride(Point tiles, int direction) {
  // The troop may have turned to fire since the last step, so its facing does not tell which effects are showing.
  for (int other = 0; other < kDirectionCount; ++other) {
    if (Node* effects = troop.getChildByTag(kFirstEffectsTag + other)) effects->setVisible(other == direction);
  }
  if (!troop.getChildByTag(kFirstEffectsTag + direction)) {
    // One container for each direction, made on first use and afterwards only shown or hidden;
    // direction 3 has tag 2003.
    Node* effects = troop.add(Node::create(), {}, 1, kFirstEffectsTag + direction);
    for (const EffectDefinition& effect : behaviour.walkEffects.at(direction)) {
      effects->addChild(TQAnimateFXCreator::getTQAnimateFX(effect));
    }
  }
  MoveToAttack::stride(tiles, direction);
}

MoveAndJumpToAttack::MoveAndJumpToAttack(const BehaviourDefinition& definition, MyUnit& owner)
    : MoveToAttack(definition, owner) {
  const auto shadow = TQJsonUtil::parseTQSpriteCreator(std::string_view(definition.shadowScript));
  if (shadow) shadow_ = shadow->getNode();
}

void MoveAndJumpToAttack::moveToTarget() {
  const Point from = troop.getTile();
  const Point to = getTarget()->getTile();
  const Size footprint = getTarget()->getFootprint();
  // A quarter of width plus height is half the mean side, so the range counts roughly from the
  // building's edge. With a range of 1 and a 3 by 3 footprint the leeway is 2.5, and a jump of 6
  // starts from distances between 3.5 and 8.5 tiles.
  const float leeway = getAttackRange() + (footprint.width + footprint.height) / 4;
  if (std::abs(from.distanceTo(to) - behaviour.jumpDistance) >= leeway) {
    MoveToAttack::moveToTarget();
    return;
  }

  MyBattleMap& map = troop.getMap();
  const Point landing = map.transTiledToMap(from + Mathlib::getHeading(from, to) * behaviour.jumpDistance);
  if (const auto& leap = behaviour.jumpAnimation) {
    troop.runAction(TQBaseAnimatePlayer::getAnimateByDir(*leap, Mathlib::getEightDirection(from, to)));
  }
  troop.runAction(act::jumpTo(troop.getInterval(), landing, behaviour.jumpHeight, 1));
  if (!shadow_) return;
  // The same sprite serves every leap, so it must leave its old parent before it is added again;
  // the reference held here keeps it alive in between.
  shadow_->removeFromParent();
  map.add(shadow_.get(), troop.getPosition(), troop.getZOrder() - 1);
  // The shadow slides straight to the landing point in the time that the troop takes for its arc,
  // so both arrive together.
  shadow_->runAction(act::sequence({act::moveTo(troop.getInterval(), landing), TQRemoveFromParentsAction::create()}));
}
