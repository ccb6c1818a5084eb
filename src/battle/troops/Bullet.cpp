/*
 * Runs a shot as a sprite with a chain of actions: the approach, the impact, then the explosion,
 * which removes the sprite. The impact is chosen at firing, by whether the definition has a splash
 * radius. Damage reaches a building through its current state.
 */
#include "battle/troops/Bullet.h"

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

// Null when a directional shot has no facing to go by; the caller then fires nothing.
SpriteFrame* projectileOf(const BulletDefinition& definition, int facing) {
  const SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  if (!definition.directional) return frames->find(definition.frameName);
  if (facing == MyUnit::kNoDirection) return nullptr;
  return frames->find(definition.frameName + kDirectionSuffixes.at(facing) + ".png");
}

// Frames are numbered from 1 and the first missing number ends the search: with 1, 2, 3 and 5
// present, three frames play, for 0.3 s.
Animation explosionOf(const BulletDefinition& definition) {
  Animation animation{.delay = 0.1F};
  const auto frameAt = [&](size_t number) {
    return SpriteFrameCache::getInstance()->find(strf("%s (%d).png", definition.explosionPrefix, number));
  };
  while (SpriteFrame* frame = frameAt(animation.frames.size() + 1)) animation.frames.emplace_back(frame);
  return animation;
}

// A building in any other state takes no damage.
void damage(const MyBattleBuilding& building, float amount) {
  if (const Ref<BeAttackState> state = as<BeAttackState>(building.getCurrentState())) state->beAttack(amount);
}

}  // namespace

void Bullet::fire(const BulletDefinition& definition, const MyUnit& troop, MyBattleBuilding* target, Point aim) {
  const bool splashes = definition.splashRadius > 0;
  // The mark is fixed at firing. A shot without splash flies to the aim, yet its damage still goes
  // to the target, wherever the sprite ends up.
  const Point mark = splashes && definition.splashAtTarget && target ? target->getPosition() : aim;
  auto* bullet = make<Bullet>(definition, troop, target);
  Action* approach = nullptr;
  if (definition.kind == BulletDefinition::Kind::Animated) {
    SpriteFrame* projectile = projectileOf(definition, troop.getFacing());
    if (!projectile) return;
    bullet->setFrame(projectile);
    troop.getMap().add(bullet, troop.getPosition() + Point{definition.launchX, definition.launchY}, definition.zOrder);
    approach = act::easeOut(act::moveTo(definition.time, mark), definition.easeRate);
  } else {
    // No frame is set here, so the sprite has no picture of its own while it waits.
    troop.getMap().add(bullet, mark, BattleZ::kOverBuildings);
    approach = act::delay(definition.time);
  }
  const auto impact = splashes ? &Bullet::attackTargetAoe : &Bullet::attackTarget;
  bullet->runAction(act::sequence({approach, act::call([bullet, impact] { (bullet->*impact)(); })}));
}

Bullet::Bullet(const BulletDefinition& definition, const MyUnit& troop, MyBattleBuilding* target)
    : definition_(definition),
      type_(&troop.getType()),
      map_(troop.getMap()),
      target_(target),
      damage_(definition.damage.at(troop.getLevel())) {
  Node::setScale(definition.scale);
}

void Bullet::attackTarget() {
  // A target that died during the approach takes the shot with it, without explosion or sound.
  if (!target_ || !target_->isAlive()) {
    removeFromParent();
    return;
  }
  explode();
  damage(*target_, damage_);
}

void Bullet::attackTargetAoe() {
  explode();
  // The blast is a square, not a circle: a radius of 3 gives 6 by 6 tiles around the shot. The cap
  // keeps the side bounded, while still covering the whole grid from any tile on it.
  const float side = 2 * std::min<float>(definition_.splashRadius, OccupancyGrid::kSide);
  const TileArea blast = TileArea::around(map_.transMapToTiled(getPosition()), {side, side});
  std::vector<MyBattleBuilding*> hit;
  blast.within(OccupancyGrid::kTiles).forEach([&](int x, int y) {
    MyBattleBuilding* building = map_.getOccupancy().at(x, y);
    // A building fills several tiles but must be hurt once, so one already listed is passed over.
    if (building && building->isAlive() && std::ranges::find(hit, building) == hit.end()) hit.push_back(building);
  });
  // Damage waits until the scan is over, so nothing that it sets off can change the grid during
  // the walk through it.
  for (const MyBattleBuilding* building : hit) damage(*building, damage_);
}

void Bullet::explode() {
  if (!definition_.explosionSound.empty()) map_.playUnitEffect(definition_.explosionSound, definition_.soundWeight);
  runAction(act::sequence({Animate::create(explosionOf(definition_)), TQRemoveFromParentsAction::create()}));
}
