#include "battle/troops/Bullets.h"

#include <algorithm>
#include "battle/BattleLayers.h"
#include "battle/BattleStates.h"
#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "battle/MyUnit.h"
#include "engine/actions/Animate.h"
#include "engine/core/Format.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/effects/TQActions.h"

namespace {

SpriteFrame* projectileOf(const BulletDefinition& definition, int facing) {
  const SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  if (!definition.directional) return frames->find(definition.frameName);
  if (facing == MyUnit::kNoDirection) return nullptr;
  return frames->find(definition.frameName + kDirectionSuffixes.at(facing) + ".png");
}

Animation explosionOf(const BulletDefinition& definition) {
  Animation animation{.delay = 0.1F};
  const auto frameAt = [&](size_t number) {
    return SpriteFrameCache::getInstance()->find(strf("%s (%d).png", definition.explosionPrefix, number));
  };
  while (SpriteFrame* frame = frameAt(animation.frames.size() + 1)) animation.frames.emplace_back(frame);
  return animation;
}

void damage(const MyBattleBuilding& building, float amount) {
  if (const Ref<BeAttackState> state = as<BeAttackState>(building.getCurrentState())) state->beAttack(amount);
}

}  // namespace

void AttackBulletInstant::fire(const BulletDefinition& definition, const MyUnit& troop, MyBattleBuilding* target,
                               Point aim) {
  AttackBulletInstant* bullet = definition.kind == BulletDefinition::Kind::Animated
                                    ? make<AttackBulletAnimate>(definition, troop, target)
                                    : make<AttackBulletInstant>(definition, troop, target);
  const bool splashes = definition.splashRadius > 0;
  Action* approach =
      bullet->launch(troop, splashes && definition.splashAtTarget && target ? target->getPosition() : aim);
  if (!approach) return;
  const auto impact = splashes ? &AttackBulletInstant::attackTargetAoe : &AttackBulletInstant::attackTarget;
  bullet->runAction(act::sequence({approach, act::call([bullet, impact] { (bullet->*impact)(); })}));
}

AttackBulletInstant::AttackBulletInstant(const BulletDefinition& kind, const MyUnit& troop, MyBattleBuilding* target)
    : definition(kind),
      type_(&troop.getType()),
      map_(troop.getMap()),
      target_(target),
      damage_(kind.damage.at(troop.getLevel())) {
  Node::setScale(kind.scale);
}

Action* AttackBulletInstant::launch(const MyUnit& /*troop*/, Point mark) {
  map_.add(this, mark, BattleZ::kOverBuildings);
  return act::delay(definition.time);
}

void AttackBulletInstant::attackTarget() {
  if (!target_ || !target_->isAlive()) {
    removeFromParent();
    return;
  }
  explode();
  damage(*target_, damage_);
}

void AttackBulletInstant::attackTargetAoe() {
  explode();
  const float side = 2 * std::min<float>(definition.splashRadius, OccupancyGrid::kSide);
  const TileArea blast = TileArea::around(map_.transMapToTiled(getPosition()), {side, side});
  std::vector<MyBattleBuilding*> hit;
  blast.within(OccupancyGrid::kTiles).forEach([&](int x, int y) {
    MyBattleBuilding* building = map_.getOccupancy().at(x, y);
    if (building && building->isAlive() && std::ranges::find(hit, building) == hit.end()) hit.push_back(building);
  });
  for (const MyBattleBuilding* building : hit) damage(*building, damage_);
}

void AttackBulletInstant::explode() {
  if (!definition.explosionSound.empty()) map_.playUnitEffect(definition.explosionSound, definition.soundWeight);
  runAction(act::sequence({Animate::create(explosionOf(definition)), TQRemoveFromParentsAction::create()}));
}

Action* AttackBulletAnimate::launch(const MyUnit& troop, Point mark) {
  SpriteFrame* projectile = projectileOf(definition, troop.getFacing());
  if (!projectile) return nullptr;
  setFrame(projectile);
  troop.getMap().add(this, troop.getPosition() + Point{definition.launchX, definition.launchY}, definition.zOrder);
  return act::easeOut(act::moveTo(definition.time, mark), definition.easeRate);
}
