/*
 * Carries one troop from creation to removal. createObj gives it its states, enter ties it to the
 * map and the troop list, and from then on doAI lets the current state act at each tick. Damage
 * runs through hurt and setLife to dispose, which takes the troop out of the fight but leaves the
 * tick scheduled, so that the next doAI finds it dead and leaves its oil. Two pointers can be null
 * on the way: map_ before enter, and the health bar after leaveFight.
 */
#include "battle/MyUnit.h"

#include "battle/BattleLayers.h"
#include "battle/HealthBars.h"
#include "battle/MyBattleMap.h"
#include "battle/UnitLook.h"
#include "battle/troops/MyUnitState.h"
#include "engine/actions/Animate.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/effects/AnimatePlayers.h"
#include "framework/effects/TQActions.h"
#include "framework/fsm/TQFSM.h"
#include "framework/util/Mathlib.h"
#include "framework/widgets/Bars.h"

namespace {

// Narrow enough to tell, in a crowd, whose it is.
constexpr float kBarShareOfWidth = 0.45F;
constexpr float kBarHeight = 4;
constexpr Color kHealthy{250, 250, 35};
constexpr Color kWounded{200, 35, 35};
constexpr float kFadeSeconds = 2;

}  // namespace

MyUnit* MyUnit::createObj(UnitBean* type, int level) {
  auto* troop = make<MyUnit>(type, level);
  for (const BehaviourDefinition& behaviour : type->behaviours) {
    troop->addState(MyUnitState::getState(behaviour, *troop));
  }
  UnitLook::addEffects(*type, troop);
  return troop;
}

MyUnit::MyUnit(UnitBean* type, int level) : type_(type), level_(level), interval_(type->attackInterval.at(level)) {
  setAnchorPoint({type->anchorX, type->anchorY});
  setContentSize({type->previewWidth, type->previewHeight});
  // Kept as the troop's user object, not as a child: see draw.
  MyXueTiao* bar = HealthBars::createBar("ui/whiteImage.jpg");
  Node::setUserObject(bar);
  const float barWidth = type->previewWidth * kBarShareOfWidth;
  bar->stretchTo({barWidth, kBarHeight});
  bar->setPosition({(type->previewWidth - barWidth) / 2, type->previewHeight - 5});
  bar->setColor(kHealthy);
  setFullLife(type->getLife(level));
  // Ticks from now on, but doAI returns at once until enter has set map_.
  schedule(&MyUnit::doAI, interval_);
}

MyUnit::~MyUnit() = default;

void MyUnit::enter(MyBattleMap& map, Point deployTile) {
  map_ = &map;
  tile_ = map.transMapToTiled(getPosition());
  deployTile_ = deployTile;
  // Comes before the first tick, since dispose ignores a troop that is on a map without a place in
  // the list.
  map.getTroops().add(*this, tile_);
  // It may find nothing to do, and must be seen all the same.
  if (type_->moveAnimation) {
    const auto& frames = TQBaseAnimatePlayer::getAnimateByDir(*type_->moveAnimation, 0)->getAnimation().frames;
    if (!frames.empty()) setFrame(frames.front());
  }
  doAI();
}

void MyUnit::setPosition(Point position) {
  Sprite::setPosition(position);
  if (!map_) return;
  tile_ = map_->transMapToTiled(position);
  map_->getTroops().move(*this, tile_);
}

void MyUnit::doAI() {
  if (!map_) return;
  if (isAlive()) {
    hitEffectCounter = 0;
    if (MyUnitState* state = getCurrentState()) state->doState();
  } else {
    // The oil is left once; further ticks would add it again.
    unschedule(&MyUnit::doAI);
    map_->addGhost(Mathlib::roundPoint(deployTile_), Mathlib::roundPoint(tile_), oilPaid);
  }
}

void MyUnit::addState(MyUnitState* state) {
  if (!state) return;
  if (states_) {
    states_->addState(state);
  } else {
    // The first state added starts the machine, so the order of the type's behaviours matters.
    states_ = TQFSM::create(state);
  }
}

void MyUnit::changeState(int id) {
  TQFSMstate* next = states_->getState(id);
  if (!next) return;
  states_->getCurrentState()->doEnd();
  next->doStart();
  // Set last, so getCurrentState still gives the old state while doStart runs, and a change made
  // inside doStart would be overwritten here.
  states_->setCurrentState(next);
}

MyUnitState* MyUnit::getCurrentState() const {
  return states_ ? static_cast<MyUnitState*>(states_->getCurrentState()) : nullptr;
}

void MyUnit::scaleSpeed(float factor) {
  if (auto* walk = states_ ? as<MyUnitState>(states_->getState(kMoveState)) : nullptr) walk->scaleSpeed(factor);
}

void MyUnit::play(Action* animation, int direction, bool walking) {
  stopAction(currentAnimation_);
  currentAnimation_ = runAction(animation);
  facing_ = direction;
  walking_ = walking;
}

void MyUnit::runMoveAnimate(int direction) {
  // Starting the same walk again at each tick would throw it back to its beginning. A shot clears
  // walking_, so the walk does start anew after one.
  if (walking_ && facing_ == direction) return;
  Ref<Action>& animation = moveAnimations_.at(direction);
  if (!animation) animation = TQRepeatForever::create(UnitLook::playBattleMoveAnimate(*type_, direction));
  play(animation, direction, true);
}

void MyUnit::runFireAnimate(int direction) {
  Ref<Action>& animation = fireAnimations_.at(direction);
  if (!animation) animation = UnitLook::playBattleFireAnimate(*type_, direction);
  play(animation, direction, false);
}

bool MyUnit::setLife(float life) {
  if (!IbeAttack::setLife(life)) return false;
  MyXueTiao* bar = healthBar();
  if (!bar) return true;
  // Of 200 life, 100 keeps the colour and 99 turns it; the bar then stands at 0.495.
  if (life < getMaxLife() / 2) bar->setColor(kWounded);
  bar->updatePercentage(getMaxLife() > 0 ? life / getMaxLife() : 0);
  return true;
}

bool MyUnit::hurt(float damage) {
  if (setLife(getLife() - damage)) return true;
  dispose();
  return false;
}

void MyUnit::setHidden(bool hidden) {
  setAlive(!hidden);
  if (MyXueTiao* bar = healthBar()) bar->setVisible(!hidden);
}

MyXueTiao* MyUnit::healthBar() const { return static_cast<MyXueTiao*>(getUserObject()); }

void MyUnit::draw(DrawList& list, const DrawState& state) {
  Sprite::draw(list, state);
  // The bar is drawn where the walk would have met it as the first child. Kept out of the children, it spares a
  // battle's walk a list of children and the bar's own lines for each troop; as the user object, it lies in the line
  // of memory that the picture's drawing has just read.
  if (MyXueTiao* bar = healthBar()) HealthBars::drawOwnedBar(*bar, list, stateForChildren(state));
}

void MyUnit::leaveFight() {
  stopAllActions();
  removeAllChildren();
  Node::setUserObject(nullptr);  // and with the children, the bar
  // map_ itself stays set, because the last doAI still needs it for addGhost.
  if (map_) map_->getTroops().remove(*this);
  AliveInterface::dispose();
}

void MyUnit::dispose() {
  // A second death of the same troop stops here; otherwise the fade and the removal would start
  // again.
  if (map_ && !listPlace_) {
    logDebug("你玩复活？");
    return;
  }
  // Comes first because it stops all actions, which would include the fade and the removal started
  // below.
  leaveFight();
  runAction(act::sequence({act::spawn({UnitLook::playBattleDieAnimate(*type_, facing_), act::fadeOut(kFadeSeconds)}),
                           act::call([this] { removeThis(); })}));
}

void MyUnit::disposeNoFx() {
  leaveFight();
  // Without this, the next tick would leave a tombstone.
  unschedule(&MyUnit::doAI);
  scheduleOnce(&MyUnit::removeThis, 0);
}

void MyUnit::hold(Hold effect, uint32_t holderBit) {
  // Noted before the early return, so that isHeldBy also knows the later holders.
  holderMask_ |= holderBit;
  if (holdCount_++ > 0) return;
  holdEffect_ = effect;
  if (effect == Hold::Stopped) return pauseSchedulerAndActions();
  scaleSpeed(0.5F);
  schedule(&MyUnit::beAttackEffectByFreezeTower, 0.5F);
}

void MyUnit::letGo() {
  // Needs one call for each hold: a surplus one would bring the count to -1 and undo the effect
  // again. The factors 0.5 and 2 cancel out.
  if (--holdCount_ > 0) return;
  if (holdEffect_ == Hold::Stopped) return resumeSchedulerAndActions();
  scaleSpeed(2);
  unschedule(&MyUnit::beAttackEffectByFreezeTower);
}

void MyUnit::beAttackEffectByFreezeTower() {
  ParticleSystem* frost = ParticleSystem::create("sfx/iceTowerFollower.plist");
  frost->setPositionType(ParticleSystem::PositionType::Free);
  frost->setBlend(Blend::Additive);
  frost->setStartSize(getWidth() / 2);
  frost->setDuration(0.5F);
  frost->setRemovedWhenFinished(true);
  // A child of the map and not of the troop, so the frost outlives leaveFight. Its half second
  // matches the schedule in hold, so one puff follows another.
  map_->add(frost, getPosition(), BattleZ::kFrost);
}
