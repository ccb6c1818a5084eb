/*
 * Runs the towers that hold several troops at once, each by a beam from the tower's top. A tick
 * first ends the links whose troop is dead, gone or refused by keep(), then seizes new troops
 * while there is room. A state marks the troops it holds with its bit, so that rangeTarget()
 * passes them over. Beams that are let go wait in a pool for the next troop.
 */
#include "battle/BeamStates.h"

#include <limits>
#include <numbers>

#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "framework/util/Mathlib.h"
#include "framework/util/TQUtil.h"
#include "shell/resources/GarbageResourceCollection.h"

namespace {

constexpr int kSparkWeight = 10;

template <class State>
struct Made {
  int defendCount = 0;
};

// Counts separately for each State type, from 0 upwards.
template <class State>
int nextSerial() {
  return singleton<Made<State>>()->defendCount++;
}

}  // namespace

// Serial 0 gives the bit 1, and serial 3 gives 8. From 32 on the bit is 0, because shifting a
// 32-bit value that far is undefined.
BeamState::BeamState(int id, Sprite* sprite, float interval, const Style& style, int serial)
    : BeAttackState(id, sprite, 0, interval),
      style_(style),
      bit_(serial < std::numeric_limits<uint32_t>::digits ? uint32_t{1} << serial : 0) {
  if (TQUtil::loadResourceUtilSucc("sfx", "lightning.plist", "lightning.pvr.ccz")) {
    GarbageResourceCollection::getInstance()->addGarbage("sfx/lightning.plist", "sfx/lightning.pvr.ccz");
  }
}

void BeamState::doState() {
  if (!building().isAlive()) return;
  // Runs before the search for targets, so that a place freed here can be filled in the same tick.
  std::erase_if(links_, [this](const Link& link) {
    if (link.troop && link.troop->isAlive()) {
      // The troop's own tick, which clears this, may be stopped.
      link.troop->hitEffectCounter = 0;
      if (keep(*link.troop, *link.beam)) return false;
    }
    letGo(link);
    return true;
  });
  if (std::ssize(links_) < maxTargets) rangeTarget();

  // Sounds at most every other tick, since a tick that plays sets the counter to 0 and the next
  // only raises it. Idle ticks count too, so the first catch after a pause is heard at once.
  if (!links_.empty() && soundTick_ > 0) {
    playSound();
    soundTick_ = 0;
  } else {
    ++soundTick_;
  }
}

void BeamState::doEnd() {
  // No later tick of this state would free these troops.
  for (const Link& link : links_) letGo(link);
  links_.clear();
}

void BeamState::rangeTarget() {
  MyBattleMap& map = MyBattleMap::of(building());
  for (MyUnit* troop : map.getTroops().allInRange(building().getTile(), range, building().getTargetKind())) {
    if (troop->isHeldBy(bit_)) continue;
    const Ref<Sprite> beam = getLight();
    beam->runAction(act::repeatForever(Animate::create(TQUtil::initAction("lightning", style_.frameSeconds))));
    aim(*beam, *troop);
    map.addChild(beam, style_.z);
    links_.push_back({troop, beam});
    troop->hold(style_.hold, bit_);
    onSeized(*troop);
    if (std::ssize(links_) >= maxTargets) return logDebug("X:%d", links_.size());
  }
}

Ref<Sprite> BeamState::getLight() {
  if (!lightPool_.empty()) {
    // A pooled beam has no parent, so this reference alone keeps it alive until the map takes it.
    Ref<Sprite> spare = std::move(lightPool_.back());
    lightPool_.pop_back();
    return spare;
  }
  Sprite* beam = Sprite::create("lightning (1).png");
  beam->setAnchorPoint({0.5, 0.95});
  beam->setScaleX(0.8F);
  beam->setOpacity(190);
  beam->setColor(style_.color);
  return beam;
}

void BeamState::letGo(const Link& link) {
  if (link.troop) link.troop->letGo();
  link.beam->removeFromParent();
  lightPool_.push_back(link.beam);
}

void BeamState::aim(Sprite& beam, const MyUnit& troop) {
  const Sprite* tower = getItem();
  // With a picture 100 high and its anchor at 0.5, the beam starts 100 * 0.5 - 20 = 30 above the
  // building's position.
  const Point top = building().getPosition() + Point{0, tower->getHeight() * (1 - tower->getAnchorPoint().y) - 20};
  beam.setPosition(top);
  // A distance of 300 and a beam 150 high give a scale of 2. The lower limit of 1 prevents a
  // division by zero.
  beam.setScaleY(Mathlib::getDistance(top, troop.getPosition()) / std::max(beam.getHeight(), 1.F));
  // The picture hangs down from its anchor.
  beam.setRotation(Mathlib::getAngle(top, troop.getPosition()) * 180 / std::numbers::pi_v<float> + 180);
}

void BeamState::playSound() const { MyBattleMap::of(building()).playUnitEffect("sfx_fizz.mp3", 1000); }

JammerDefend::JammerDefend(int id, Sprite* sprite, float interval)
    : BeamState(id, sprite, interval, {MyUnit::Hold::Stopped, 0.1F, Color::White, BattleZ::kTroops},
                nextSerial<JammerDefend>()) {}

FreezeDefendState::FreezeDefendState(int id, Sprite* sprite, float interval)
    : BeamState(id, sprite, interval, {MyUnit::Hold::Slowed, 0.05F, {135, 206, 250}, BattleZ::kOverBuildings},
                nextSerial<FreezeDefendState>()) {}

bool FreezeDefendState::keep(MyUnit& troop, Sprite& beam) {
  // A troop at exactly the range is let go.
  if (building().getTile().distanceTo(troop.getTile()) >= range) return false;
  aim(beam, troop);
  attackTarget(troop);
  return true;
}

void FreezeDefendState::attackTarget(MyUnit& troop) const {
  playSound();
  // doState() sets the counter to 0 just before keep(), so it stands at 10 after that hit.
  if (troop.hitEffectCounter < kSparkWeight) troop.hitEffectCounter += kSparkWeight;
  // If this kills the troop, the link stays until the next tick finds it dead.
  troop.hurt(damage);
}
