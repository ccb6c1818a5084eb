/*
 * Converts between tiles and map points, and scrolls and zooms the map within bounds. Touches
 * arrive in the onTouches methods: one finger goes on to the myTouch methods, which pan and then
 * let the map glide, and two fingers end in setScale. Most moves pass through clamped, which
 * depends on origin_, window_ and scaledMapSize_, so these must be current before the map moves.
 * While the view looks aside, restingPosition_ holds the way back, and the player's own moves
 * shift it too.
 */
#include "base/TQScrollTMXTileMap.h"

#include <algorithm>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "framework/effects/TQActions.h"
#include "framework/util/Mathlib.h"
#include "framework/widgets/TouchPriority.h"

namespace {

constexpr Size kTile{60, 40};
constexpr float kFriction = 3;
constexpr float kPinchPerScale = 500;
// A pinch may overshoot the resting scale, and springs back on release.
constexpr float kMaxScale = 1.7F;
constexpr float kMaxRestingScale = 1.5F;
constexpr int kLookAsideTag = 0x100c;
constexpr float kLookAsideSeconds = 0.3F;

}  // namespace

TQScrollTMXTileMap* TQScrollTMXTileMap::create(std::string_view file) {
  auto* map = make<TQScrollTMXTileMap>();
  return map->loadTmx(file) ? map : nullptr;
}

TQScrollTMXTileMap::TQScrollTMXTileMap() : window_(winSize()), contentMapSize_(window_), scaledMapSize_(window_) {}

// On a map of 600 by 400 points, tile (2, 1) has its centre at 300 + 30 * 1 = 330 and 400 - 20 * 4
// = 320.
Point TQScrollTMXTileMap::transTiledToMap(Point tile) const {
  const double x = tile.x;
  const double y = tile.y;
  return {getWidth() / 2.0 + kTile.width / 2.0 * (x - y), getHeight() - kTile.height / 2.0 * (1 + x + y)};
}

Point TQScrollTMXTileMap::transMapToTiled(Point point) const {
  // For the point (330, 320) on a map of 600 by 400, u is 1 and v is 4, which gives tile (2, 1)
  // again.
  const double u = (2.0 * point.x - getWidth()) / kTile.width;
  const double v = (2.0 * getHeight() - 2.0 * point.y) / kTile.height;
  return {(u + v) / 2 - 0.5, (v - u) / 2 - 0.5};
}

Point TQScrollTMXTileMap::transTiledToLayer(Point tile) const {
  // Here y grows with x + y and the size of the map plays no part: tile (2, 1) gives (120, 100).
  return {kTile.width * (1.5F + (tile.x - tile.y) / 2), kTile.height * (1 + (tile.x + tile.y) / 2)};
}

bool TQScrollTMXTileMap::checkTiledBound(Point tile) const {
  return Rect(0, 0, getMapSize().width - 1, getMapSize().height - 1).contains(tile);
}

bool TQScrollTMXTileMap::checkRectTiledBound(Point centre, Size footprint) const {
  const auto fits = [](double at, double side, double tiles) {
    // With 40 tiles and a side of 5 the centre may lie from 2 to 37, and with a side of 2 from 0.5
    // to 38.5. The 0.01 absorbs rounding in fractional positions.
    return std::abs(at - tiles / 2 + 0.5) <= (tiles - side) / 2 + 0.01;
  };
  return fits(centre.x, footprint.width, getMapSize().width) && fits(centre.y, footprint.height, getMapSize().height);
}

bool TQScrollTMXTileMap::checkScreenBound(Point point) const { return Rect(-origin_, contentMapSize_).contains(point); }

void TQScrollTMXTileMap::setOriPosition(Point origin) {
  origin_ = origin;
  setPosition(origin);
}

void TQScrollTMXTileMap::setContentMapSize(Size size) {
  contentMapSize_ = {std::max(size.width, window_.width), std::max(size.height, window_.height)};
  scaledMapSize_ = {contentMapSize_.width * getScaleX(), contentMapSize_.height * getScaleY()};
  // The larger ratio wins, so that both sides still cover the window: a window of 800 by 480 over
  // 1600 by 1200 gives 0.5 and 0.4, hence 0.5.
  minScale_ = std::max(window_.width / contentMapSize_.width, window_.height / contentMapSize_.height);
}

void TQScrollTMXTileMap::setContentSize(Size size) {
  TileMap::setContentSize(size);
  setContentMapSize(size);
}

Point TQScrollTMXTileMap::clamped(Point position) const {
  // The map's position runs from the origin down to where its far edge meets the window's: with
  // origin 0, a window 800 wide and a scaled map 1600 wide, x stays between -800 and 0.
  return {Mathlib::bound(position.x, origin_.x, origin_.x + window_.width - scaledMapSize_.width),
          Mathlib::bound(position.y, origin_.y, origin_.y + window_.height - scaledMapSize_.height)};
}

void TQScrollTMXTileMap::setPositionByCheckBound(Point position) { setPosition(clamped(position)); }

void TQScrollTMXTileMap::setScale(float scale) {
  // Where it rested is no longer the same place.
  restingPosition_.reset();
  scaledMapSize_ = contentMapSize_ * scale;
  // The point under the window's centre is to stay there: at local x 400, going from scale 1 to
  // 1.5 moves the map by -200. The new scaled size must be set before this line because the bounds
  // use it, and the new scale after it because toLocal and getScale still need the old one. Near
  // an edge the bounds win over the centre.
  setPositionByCheckBound(getPosition() + toLocal(window_.center()) * (getScale() - scale));
  TileMap::setScale(scale);
}

void TQScrollTMXTileMap::lookAside(Point by) {
  // A second call starts from the same rest, so offsets replace each other and do not add up.
  const Point rest = restingPosition_.value_or(getPosition());
  restingPosition_ = rest;
  stopActionByTag(kLookAsideTag);
  runAction(act::easeOut(TQMoveTo::create(kLookAsideSeconds, rest + by), 2), kLookAsideTag);
}

void TQScrollTMXTileMap::lookBack() {
  if (!restingPosition_) return;
  stopActionByTag(kLookAsideTag);
  // The rest is cleared on arrival and not before, so a lookAside on the way back still measures
  // from it.
  runAction(act::sequence({act::easeOut(TQMoveTo::create(kLookAsideSeconds, *restingPosition_), 2),
                           act::call([this](Node*) { restingPosition_.reset(); })}),
            kLookAsideTag);
}

void TQScrollTMXTileMap::forgetRest() {
  stopActionByTag(kLookAsideTag);
  restingPosition_.reset();
}

void TQScrollTMXTileMap::centerView() {
  setPosition(origin_ - scaledMapSize_.center() + window_.center() * getScale());
}

void TQScrollTMXTileMap::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  // The release of a finger that is down now will go unheard.
  if (!enabled) touchCount_ = 0;
}

void TQScrollTMXTileMap::pauseSchedulerAndActions() {
  TileMap::pauseSchedulerAndActions();
  for (Node* child : getChildren()) child->pauseSchedulerAndActions();
}

void TQScrollTMXTileMap::resumeSchedulerAndActions() {
  TileMap::resumeSchedulerAndActions();
  for (Node* child : getChildren()) child->resumeSchedulerAndActions();
}

void TQScrollTMXTileMap::onEnter() {
  TileMap::onEnter();
  registerWithTouchDispatcher();
}

void TQScrollTMXTileMap::onExit() {
  unRegisterWithTouchDispatcher();
  TileMap::onExit();
}

void TQScrollTMXTileMap::registerWithTouchDispatcher() {
  TouchDispatcher::getInstance()->addMultiTouch(this, TouchPriority::Map);
}

void TQScrollTMXTileMap::unRegisterWithTouchDispatcher() {
  TouchDispatcher::getInstance()->remove(this);
  // Once removed, the listener hears no more releases, and a count left over would turn the next
  // single finger into a pinch.
  touchCount_ = 0;
}

bool TQScrollTMXTileMap::myTouchBegan(const Touch& touch) {
  if (!touchEnabled_ || !Rect({}, window_).contains(touch.location)) return false;
  // A new finger stops the glide. The speed is cleared as well, or a tap without a move would set
  // the old glide going again on release.
  velocity_ = {};
  unschedule(&TQScrollTMXTileMap::decelerate);
  return true;
}

void TQScrollTMXTileMap::myTouchMoved(const Touch& touch) {
  const Point before = getPosition();
  setPositionByCheckBound(before + touch.delta());
  // Half of the speed is the latest step and half the earlier ones: two steps of 8 from rest give
  // 4, then 6. The step is measured after the bounds, so pushing against an edge builds up no
  // speed.
  velocity_ = (getPosition() - before + velocity_) / 2;
  movedByPlayer(getPosition() - before);
}

// The player's own moves stay when the view goes back from looking aside.
void TQScrollTMXTileMap::movedByPlayer(Point by) {
  if (!restingPosition_ || by == Point{}) return;
  stopActionByTag(kLookAsideTag);
  *restingPosition_ += by;
}

void TQScrollTMXTileMap::myTouchEnded(const Touch& /*touch*/) { schedule(&TQScrollTMXTileMap::decelerate); }

void TQScrollTMXTileMap::decelerate() {
  const Point next = getPosition() + velocity_;
  // A step that would leave the bounds ends the glide where it is, without a last move to the
  // edge.
  if (clamped(next) != next) return unschedule(&TQScrollTMXTileMap::decelerate);
  setPosition(next);
  movedByPlayer(velocity_);
  // A speed of 10 glides 10, 7, 4 and 1 points, then stops. This test also keeps the subtraction
  // below from turning the direction round, since the speed there is at least the friction.
  if (velocity_.length() < kFriction) return unschedule(&TQScrollTMXTileMap::decelerate);
  velocity_ -= velocity_.normalized() * kFriction;
}

void TQScrollTMXTileMap::follow(const Touch& touch) {
  (touch.id == firstFingerId_ ? firstFinger_ : secondFinger_) = touch.location;
}

void TQScrollTMXTileMap::onTouchesBegan(std::span<const Touch> touches) {
  if (!touchEnabled_ || touches.empty()) return;
  const Touch& first = touches.front();
  // Whichever finger is not this one is stored as the second by follow, so the id must be set
  // before follow is called.
  if (touchCount_ == 0) firstFingerId_ = first.id;
  touchCount_ += static_cast<int>(touches.size());
  if (touchCount_ == 1) {
    panFingerId_ = first.id;
    follow(first);
    myTouchBegan(first);
  } else if (touchCount_ == 2) {
    // Two fingers that land together come straight here, without a myTouchBegan before.
    multiTouchesCancel();
    for (const Touch& touch : touches) follow(touch);
    pinchDistance_ = firstFinger_.distanceTo(secondFinger_);
  }
}

void TQScrollTMXTileMap::onTouchesMoved(std::span<const Touch> touches) {
  if (!touchEnabled_ || touches.empty() || touchCount_ > 2) return;
  for (const Touch& touch : touches) follow(touch);
  if (touchCount_ == 2) {
    const float distance = firstFinger_.distanceTo(secondFinger_);
    // Fingers that move 100 points apart add 0.2 to the scale. The distance is taken anew after
    // each move, so what counts is the change since the last one.
    setScale(Mathlib::bound(getScale() + (distance - pinchDistance_) / kPinchPerScale, kMaxScale, minScale_));
    pinchDistance_ = distance;
  } else if (touches.front().id == panFingerId_) {
    // After a pinch the map pans on with the finger that began the pan; if that one was lifted,
    // the remaining finger does nothing.
    myTouchMoved(touches.front());
  }
}

void TQScrollTMXTileMap::onTouchesEnded(std::span<const Touch> touches) {
  if (!touchEnabled_) return;
  for (const Touch& touch : touches) {
    if (touch.id != panFingerId_) continue;
    // Ids are used again, and a later pinch must not end in a tap.
    panFingerId_ = -1;
    myTouchEnded(touch);
  }
  // The count still includes the fingers being lifted, so 2 means that a pinch is ending.
  if (touchCount_ == 2 && getScale() > kMaxRestingScale) {
    runAction(act::easeOut(TQScaleTo::create(1, kMaxRestingScale), 2));
  }
  // A finger that went down while touches were disabled was never counted, yet its release may be
  // heard; the count must not fall below 0.
  touchCount_ = std::max(0, touchCount_ - static_cast<int>(touches.size()));
}

void TQScrollTMXTileMap::onTouchesCancelled(std::span<const Touch> /*touches*/) { touchCount_ = 0; }

Action* TQMoveTo::create(float seconds, Point position) {
  return act::tween(seconds, [position](Node& node) -> act::Tween {
    // Throws std::bad_cast when run on a node that is not such a map. A target out of bounds is
    // allowed: each step is bounded on its own, so the map slides along the edge.
    return [&map = dynamic_cast<TQScrollTMXTileMap&>(node), start = node.getPosition(), position](float fraction) {
      map.setPositionByCheckBound(start + (position - start) * fraction);
    };
  });
}
