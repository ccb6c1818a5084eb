/*
 * Runs two one-way attacks from the air: a flight across the map that bombs a stretch of it, and a
 * rocket that lands once on a marked spot. In both, the first doState() call starts a chain of
 * actions that ends with the unit's disposal. The flight also uses later calls, for one bomb each,
 * while the rocket ignores them. setCourse() must come before the first doState() of a DiveState.
 */
#include "battle/troops/AirStates.h"

#include "battle/MyBattleMap.h"
#include "battle/MyUnit.h"
#include "battle/UnitLook.h"
#include "battle/troops/Bullets.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/util/Mathlib.h"
#include "framework/widgets/Shapes.h"
#include "net/wire/Decimal.h"

namespace {

constexpr float kApproachTiles = 15;
constexpr float kMarkOpeningSeconds = 0.1F;

struct FlightLine {
  Point entry;
  Point exit;
};

// The line through the two tiles, drawn out beyond the map along the axis that it mostly follows.
FlightLine flightLineOf(Point start, Point end, Size mapTiles) {
  // Two equal points have no direction and would make the pace 0, by which crossing() divides; the
  // line then runs along y.
  const Point course = start == end ? Point{0, 1} : end - start;
  const bool alongY = std::abs(course.y) > std::trunc(std::abs(course.x));
  const float pace = alongY ? course.y : course.x;
  // From 10,20 to 20,25 on a map 40 wide the line follows x: the edges -15 and 55 give the points
  // -15,7.5 and 55,42.5.
  const auto crossing = [&](float edge) { return start + course * ((edge - (alongY ? start.y : start.x)) / pace); };
  const Point low = crossing(-kApproachTiles);
  const Point high = crossing((alongY ? mapTiles.height : mapTiles.width) + kApproachTiles);
  return pace > 0 ? FlightLine{low, high} : FlightLine{high, low};
}

}  // namespace

DiveState::DiveState(const BehaviourDefinition& definition, MyUnit& owner)
    : MyUnitState(MyUnit::kMoveState, definition, owner),
      bombsLeft_(Decimal::truncate(definition.bombLoad.at(owner.getLevel()))) {}

void DiveState::setCourse(Point start, Point end) {
  start_ = start;
  end_ = end;
}

void DiveState::doStart() {
  const MyBattleMap& map = troop.getMap();
  const Point start = map.transMapToTiled(start_);
  const Point end = map.transMapToTiled(end_);
  const auto [entry, exit] = flightLineOf(start, end, map.getMapSize());
  const float speed = behaviour.speed.at(troop.getLevel());
  const auto beginBombing = [this, seconds = start.distanceTo(end) / speed] {
    bombing_ = true;
    // Spreads the bombs evenly over the stretch: 12 tiles at speed 4 take 3 seconds, so 6 bombs
    // get an interval of 0.5 seconds. The check keeps an empty load from dividing by zero.
    if (bombsLeft_ > 0) troop.schedule(&MyUnit::doAI, seconds / static_cast<float>(bombsLeft_));
  };

  troop.runMoveAnimate(Mathlib::getEightDirection(start, end));
  troop.setPosition(map.transTiledToMap(entry));
  troop.runAction(act::sequence({act::moveTo(entry.distanceTo(start) / speed, start_), act::call(beginBombing),
                                 act::moveTo(start.distanceTo(exit) / speed, map.transTiledToMap(exit)),
                                 act::call([this] { troop.disposeNoFx(); })}));
}

// The first call only starts the flight; those that come before the start point is reached find
// bombing_ unset and drop nothing.
void DiveState::doState() {
  if (!std::exchange(started_, true)) {
    doStart();
  } else if (bombing_ && bombsLeft_ > 0) {
    --bombsLeft_;
    BulletLayer::fire(behaviour.bullet.value(), troop, nullptr, troop.getPosition());
  }
}

LandingState::LandingState(const BehaviourDefinition& definition, MyUnit& owner)
    : MyUnitState(MyUnit::kMoveState, definition, owner) {}

void LandingState::doState() {
  if (std::exchange(started_, true)) return;
  const float descent = behaviour.descentTime.at(troop.getLevel());
  scatter();
  markSpot(descent);
  troop.runAction(
      act::sequence({act::scaleTo(kMarkOpeningSeconds, 1), act::delay(descent), act::call([this] { drop(); })}));
  // A tick would take it for dead, so it has none until the drop.
  troop.setHidden(true);
  troop.unschedule(&MyUnit::doAI);
}

// Shifts the landing spot within a square, by up to half of landingError each way on both axes: 3
// gives -1.5 to 1.49, in steps of a hundredth. Under 0.01 there is no range to draw from, and the
// spot stays.
void LandingState::scatter() {
  const float radius = behaviour.landingError.at(troop.getLevel());
  const int hundredths = Decimal::truncate(radius * 100);
  if (hundredths <= 0) return;
  const auto error = [&] { return static_cast<float>(Random::below(hundredths)) / 100 - radius / 2; };
  const float dx = error();
  const float dy = error();
  troop.setPosition(troop.getMap().transTiledToMap(troop.getTile() + Point{dx, dy}));
}

void LandingState::markSpot(float seconds) {
  troop.setPicture("rocketTransparent.png");
  troop.setScale(0.01F);
  const Point centre = troop.getContentSize().center();

  Sprite* ring = troop.add(Sprite::create("map/attackRangeTip.png"), centre);
  ring->setScale(2);
  // Waits out the opening and then shrinks for as long as the delay in doState(), so the ring
  // closes just as the drop begins.
  ring->runAction(act::sequence({act::delay(kMarkOpeningSeconds), act::scaleTo(seconds, 0.1F)}));

  Sprite* light = troop.add(Sprite::create("V2RocketTiprRed.png"), centre);
  light->setScale(0.5F);
  light->setOpacity(128);
  Action* blink = act::sequence({act::fadeTo(0.15F, 128), act::fadeTo(0.15F, 0)});
  // A blink takes 0.3 seconds and only whole ones count: 2 seconds give 6. Easing in makes them
  // quicken towards the drop.
  light->runAction(act::easeIn(act::repeat(blink, Decimal::truncate(seconds / 0.3F)), 4));
}

void LandingState::drop() {
  constexpr int kDown = 1;
  const float seconds = behaviour.dropTime.at(troop.getLevel());
  const Point centre = troop.getContentSize().center();
  troop.setHidden(false);

  Sprite* shadow = troop.add(createTinted("V2RocketShadow.png", Color::Black), centre);
  shadow->setOpacity(0);
  shadow->runAction(act::fadeTo(seconds, 110));

  // Only this child sprite falls, from 250 above; the unit itself already stands on the landing
  // spot.
  Sprite* rocket = troop.addAnchored(Sprite::create(), {0.5, 0.2}, centre + Point{0, 250});
  rocket->runAction(act::repeatForever(UnitLook::playBattleMoveAnimate(troop.getType(), kDown)));
  rocket->runAction(act::moveTo(seconds, centre));

  // Being shot down stops this action.
  troop.runAction(act::sequence({act::delay(seconds), act::call([this] {
                                   BulletLayer::fire(behaviour.bullet.value(), troop, nullptr, troop.getPosition());
                                   troop.disposeNoFx();
                                 })}));
  // Ticks return now that the drop has begun; doState() does nothing on them, as started_ is set.
  troop.schedule(&MyUnit::doAI, 0.05F);
}
