/*
 * Lets the player aim a troop that slides over the map in a straight line. A press sets down a
 * closing marker, a drag stretches an arrow from the press to the marker, and the release deploys
 * the troop with a course to the far end. marker_ doubles as the sign that aiming is under way, so
 * once it is cleared, moves and the release do nothing until the next press.
 */
#include "battle/deploy/AimedButtons.h"

#include "base/BaseCodes.h"
#include "battle/BattleLayers.h"
#include "battle/MyBattleMap.h"
#include "battle/MyUnit.h"
#include "battle/troops/MyUnitState.h"
#include "engine/actions/Actions.h"
#include "framework/util/Mathlib.h"
#include "framework/widgets/Shapes.h"

namespace {

// A shorter drag is not taken as a direction, and the release then deploys nothing.
constexpr float kShortestSlide = 40;
// The marker closes in on the press. While it is still more than half open, a quick move means that the player is
// panning.
constexpr float kOpenScale = 1.5F;
constexpr float kClosedScale = 0.5F;
// (1.5 + 0.5) / 2 = 1, which the marker passes about a quarter of a second after the press.
constexpr float kHalfOpenScale = (kOpenScale + kClosedScale) / 2;

}  // namespace

bool MySlideDeployButton::mapTouchBean(Point point, MyBattleMap& map) {
  // Clears guides that an earlier press may have left. A press outside the map then leaves marker_
  // null.
  mapTouchCancel();
  if (!map.checkTiledBound(map.transMapToTiled(point) + Point{0.5, 0.5})) {
    Audio::playEffect(Sound::kError);
    return false;
  }
  press_ = point;
  marker_ = map.add(createTinted("map/attackRangeTip.png", Color::Green), point, BattleZ::kOverBuildings);
  marker_->setOpacity(0);
  marker_->setScale(kOpenScale);
  marker_->runAction(
      act::spawn({act::fadeTo(0.1F, 180), act::scaleTo(0.5F, kClosedScale), act::tintTo(0.5F, Color::White)}));
  return false;
}

bool MySlideDeployButton::mapTouchMove(Point point, MyBattleMap& map, float moved) {
  if (marker_ && marker_->getScale() > kHalfOpenScale && moved > MyBattleMap::kTapSlack) mapTouchCancel();
  if (!marker_) return false;

  const Point farEnd = farEndTowards(point, map);
  // The marker follows the finger but stops at the end of the slide.
  marker_->setPosition(press_.distanceTo(point) > press_.distanceTo(farEnd) ? farEnd : point);
  if (!arrow_) {
    arrow_ = map.add(Sprite::create("ui/slideDeployTip.png"), press_, BattleZ::kTroops);
    // Anchored at its foot, the arrow grows and turns about the press point.
    arrow_->setAnchorPoint(Anchor::Bottom);
  }
  arrow_->stretchTo({arrow_->getWidth(), press_.distanceTo(marker_->getPosition())});
  arrow_->setRotation(toDegrees(Mathlib::getAngle(press_, point)));
  return true;
}

MyUnit* MySlideDeployButton::mapTouchEnd(Point point, MyBattleMap& map, int /*cost*/, bool inReach) {
  // Read before the cancel below, which sets marker_ to null.
  const bool aimed = marker_ && press_.distanceTo(point) >= kShortestSlide;
  mapTouchCancel();
  MyUnit* troop = aimed && inReach ? deployUnit() : nullptr;
  if (!troop) return nullptr;
  troop->setPosition(press_);
  if (MyUnitState* state = troop->getCurrentState()) state->setCourse(press_, farEndTowards(point, map));
  return troop;
}

void MySlideDeployButton::mapTouchCancel() {
  for (Ref<Sprite>* guide : {&marker_, &arrow_}) {
    if (*guide) std::exchange(*guide, nullptr)->removeFromParent();
  }
}

Point MySlideDeployButton::farEndTowards(Point point, const MyBattleMap& map) const {
  // The length counts in tiles, so the end is worked out there and converted back. From tile (10,
  // 10), heading along x with a length of 6, it is (16, 10), however short the drag was.
  const float length = getCard().getCreator()->deployButton.slideRange.at(getCard().getLevel());
  const Point from = map.transMapToTiled(press_);
  return map.transTiledToMap(from + Mathlib::getHeading(from, map.transMapToTiled(point)) * length);
}
