#include "battle/troops/Bullets.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleLayers.h"
#include "battle/BattleStates.h"
#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "battle/MyUnit.h"
#include "engine/core/Format.h"
#include "engine/scene/SpriteFrame.h"

// A shot keeps the time that a sequence of actions on a sprite would: the approach (a wait, or a move under an ease
// out), the strike, then the explosion's frames at 0.1 s each and the removal. The arithmetic below is that of
// Action::step, the sequence and the frame animation, step for step, so that shots strike in the same frames and show
// the same pictures in the same places.

namespace {

// As in Action::step: a sum of frame times falls a hair short of the round duration that it should reach.
constexpr float kRoundingSlack = 1e-4F;
constexpr float kExplosionFrameSeconds = 0.1F;

// An action's duration, which is never below 0.
float durationOf(float seconds) { return seconds > 0 ? seconds : 0; }

Point lerp(Point from, Point to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

// The ease out of the flight, as act::easeOut bends a fraction of its way.
float easeOut(float fraction, float rate) {
  const float power = rate > 0 ? 1 / rate : 1;
  return fraction > 0 && fraction < 1 ? std::pow(fraction, power) : fraction;
}

void damageBuilding(const MyBattleBuilding& building, float amount) {
  if (const Ref<BeAttackState> state = as<BeAttackState>(building.getCurrentState())) state->beAttack(amount);
}

}  // namespace

BulletLayer::BulletLayer(MyBattleMap& map) : map_(map) {}

BulletLayer::~BulletLayer() = default;

void BulletLayer::fire(const BulletDefinition& definition, const MyUnit& troop, MyBattleBuilding* target, Point aim) {
  const bool animated = definition.kind == BulletDefinition::Kind::Animated;
  BulletLayer& layer = troop.getMap().getBulletLayer(animated ? definition.zOrder : BattleZ::kOverBuildings);
  const Kind& kind = layer.kindOf(definition, troop);

  const Look* projectile = nullptr;
  if (animated) {
    const int facing = definition.directional ? troop.getFacing() : 0;
    if (facing < 0 || facing >= kDirectionCount) return;
    projectile = &kind.projectiles.at(static_cast<size_t>(facing));
    if (!projectile->frame) return;
  }

  Bullet& bullet = layer.take();
  bullet.kind = &kind;
  bullet.target = target;
  bullet.damage = definition.damage.at(troop.getLevel());
  bullet.phase = Bullet::Phase::Flying;
  bullet.elapsed = 0;
  bullet.nextFrame = 0;
  bullet.shown = projectile;
  bullet.mark = definition.splashRadius > 0 && definition.splashAtTarget && target ? target->getPosition() : aim;
  bullet.from = animated ? troop.getPosition() + Point{definition.launchX, definition.launchY} : bullet.mark;
  bullet.position = bullet.from;
  layer.drawn_.push_back(&bullet);
  if (!layer.paused_) bullet.slot.join(ActionStepper::pass());
}

const BulletLayer::Kind& BulletLayer::kindOf(const BulletDefinition& definition, const MyUnit& troop) {
  for (const Kind& kind : kinds_) {
    if (kind.definition == &definition) return kind;
  }
  Kind& kind = kinds_.emplace_back(Kind{.definition = &definition, .type = &troop.getType()});
  // Each picture as a sprite centred on the shot would draw it: the arithmetic is that of Node's transform and
  // Sprite::draw, term for term, so the quads come out the same to the bit.
  const auto lookOf = [&](SpriteFrame* frame) {
    Look look{.frame = frame};
    if (!frame || !frame->getTexture()) return look;
    const Rect& rect = frame->getRect();
    const float scale = definition.scale;
    const Transform own{scale, -0.F * scale, 0.F * scale, scale, 0, 0};
    look.corner = Point{} - own.apply({0.5F * rect.size.width, 0.5F * rect.size.height});
    look.source = rect;
    look.target = {{}, rect.size};
    if (!frame->isCut() || frame->cutToVisible(look.source, look.target)) look.texture = frame->getTexture();
    return look;
  };
  const SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  if (definition.kind == BulletDefinition::Kind::Animated) {
    for (size_t facing = 0; facing < kind.projectiles.size(); ++facing) {
      kind.projectiles.at(facing) =
          lookOf(definition.directional ? frames->find(definition.frameName + kDirectionSuffixes.at(facing) + ".png")
                                        : frames->find(definition.frameName));
    }
  }
  const auto frameAt = [&](size_t number) {
    return frames->find(strf("%s (%d).png", definition.explosionPrefix, number));
  };
  while (SpriteFrame* frame = frameAt(kind.explosion.size() + 1)) kind.explosion.push_back(lookOf(frame));
  return kind;
}

BulletLayer::Bullet& BulletLayer::take() {
  if (pool_.empty()) return records_.emplace_back(*this);
  Bullet* bullet = pool_.back();
  pool_.pop_back();
  return *bullet;
}

void BulletLayer::sweep() {
  if (spentCount_ == 0) return;
  std::erase_if(drawn_, [this](Bullet* bullet) {
    if (bullet->phase != Bullet::Phase::Spent) return false;
    // Let go at the end of the frame, as a removed node would, and not in the middle of whatever is running.
    if (bullet->target) ReleasePool::add(std::move(bullet->target));
    pool_.push_back(bullet);
    return true;
  });
  spentCount_ = 0;
}

void BulletLayer::visit(DrawList& list, const DrawState& inherited) {
  sweep();
  if (!isVisible() || inherited.opacity == 0) return;
  // Each shot as the sprite that it would be, centred on its place and handed what the map hands its children: the
  // arithmetic is that of Node::visit and Sprite::draw, term for term, so the quads come out the same to the bit.
  const Tint tint{inherited.color, inherited.opacity};
  for (const Bullet* bullet : drawn_) {
    const Look* look = bullet->shown;
    if (!look || !look->texture) continue;
    const float scale = bullet->kind->definition->scale;
    const Point origin = bullet->position + look->corner;
    const Transform own{scale, -0.F * scale, 0.F * scale, scale, origin.x, origin.y};
    list.addPicture(look->texture, look->source, look->target, inherited.transform * own, tint);
  }
}

void BulletLayer::cleanup() {
  Node::cleanup();
  for (Bullet* bullet : drawn_) {
    if (bullet->phase != Bullet::Phase::Spent) bullet->spend();
  }
}

void BulletLayer::pauseSchedulerAndActions() {
  Node::pauseSchedulerAndActions();
  paused_ = true;
  for (Bullet* bullet : drawn_) bullet->slot.leave();
}

void BulletLayer::resumeSchedulerAndActions() {
  Node::resumeSchedulerAndActions();
  paused_ = false;
  for (Bullet* bullet : drawn_) {
    if (bullet->phase != Bullet::Phase::Spent) bullet->slot.join(ActionStepper::pass());
  }
}

void BulletLayer::Bullet::stepActions(float dt) {
  if (phase == Phase::Flying) {
    fly(dt);
  } else if (phase == Phase::Exploding) {
    showExplosion(dt);
  }
}

void BulletLayer::Bullet::fly(float dt) {
  const BulletDefinition& definition = *kind->definition;
  const float duration = durationOf(definition.time);
  elapsed += dt;
  const bool finished = elapsed + kRoundingSlack >= duration;
  const float fraction = finished ? 1 : elapsed / duration;
  const float time = fraction * duration;
  const bool animated = definition.kind == BulletDefinition::Kind::Animated;
  if (fraction < 1 && time < duration) {
    if (animated && duration > 0) position = lerp(from, mark, easeOut(time / duration, definition.easeRate));
    return;
  }
  if (animated) position = lerp(from, mark, 1);
  strike();
}

void BulletLayer::Bullet::strike() {
  // The damage may end the fight, and with it the map.
  const Ref<BulletLayer> alive = layer;
  if (kind->definition->splashRadius > 0) {
    attackTargetAoe();
  } else {
    attackTarget();
  }
}

void BulletLayer::Bullet::attackTarget() {
  const Ref<MyBattleBuilding> hit = target;
  if (!hit || !hit->isAlive()) {
    spend();
    return;
  }
  explode();
  damageBuilding(*hit, damage);
}

void BulletLayer::Bullet::attackTargetAoe() {
  explode();
  const BulletDefinition& definition = *kind->definition;
  const MyBattleMap& map = layer->map_;
  const float side = 2 * std::min<float>(definition.splashRadius, OccupancyGrid::kSide);
  const TileArea blast = TileArea::around(map.transMapToTiled(position), {side, side});
  std::vector<MyBattleBuilding*> hit;
  blast.within(OccupancyGrid::kTiles).forEach([&](int x, int y) {
    MyBattleBuilding* building = map.getOccupancy().at(x, y);
    if (building && building->isAlive() && std::ranges::find(hit, building) == hit.end()) hit.push_back(building);
  });
  for (const MyBattleBuilding* building : hit) damageBuilding(*building, damage);
}

void BulletLayer::Bullet::explode() {
  const BulletDefinition& definition = *kind->definition;
  if (!definition.explosionSound.empty()) layer->map_.playUnitEffect(definition.explosionSound, definition.soundWeight);
  // A shot that the layer's cleanup has spent meanwhile stays so.
  if (phase != Phase::Flying) return;
  // Its first frame shows in the next pass, as an action run now would.
  phase = Phase::Exploding;
  elapsed = 0;
  nextFrame = 0;
}

void BulletLayer::Bullet::showExplosion(float dt) {
  const size_t count = kind->explosion.size();
  const float duration = durationOf(kExplosionFrameSeconds * static_cast<float>(count));
  elapsed += dt;
  const bool finished = elapsed + kRoundingSlack >= duration;
  const float fraction = finished ? 1 : elapsed / duration;
  const float time = fraction * duration;
  if (fraction < 1 && time < duration) {
    const float shownFraction = time / duration;
    while (nextFrame < count && shownFraction * static_cast<float>(count) >= static_cast<float>(nextFrame)) {
      shown = &kind->explosion[nextFrame++];
    }
    return;
  }
  // The last frames would show only now, in the pass that removes the shot, so none of them is ever drawn.
  spend();
}

void BulletLayer::Bullet::spend() {
  phase = Phase::Spent;
  slot.leave();
  ++layer->spentCount_;
}
