/*
 * Adds to a home building what its state has to show: the ring of its attack range, an effect on
 * its picture, or the countdown of an upgrade. Each state also takes its own addition away again,
 * so a change of state leaves none behind. The countdown does more than show the time: when it
 * runs out, it calls the building to end the upgrade.
 */
#include "base/DefenceStates.h"

#include "base/BaseCodes.h"
#include "base/MyBuilding.h"
#include "data/PlayerRules.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "framework/dialogs/Badges.h"
#include "framework/timers/TQTimer.h"

void DefendInCreateState::setAttackRange(float range) {
  range_ = range;
  // The range can be set before the state belongs to a building, hence the first test. On a
  // selected building the ring is redrawn at once.
  if (getBuilding() && building().isActive()) showRing();
}

void DefendInCreateState::showRing() {
  if (range_ <= 0) return;
  building().removeChildByTag(BuildingNode::kRangeRing);
  Sprite* ring = building().add(Sprite::create("map/attackRangeTip.png"), {}, 0, BuildingNode::kRangeRing);
  // The picture's own width cancels out, so the ring ends up 90 wide for each unit of range: a
  // range of 4 with a picture 120 wide gives a scale of 3, which is 360.
  const float scale = range_ * (60 / ring->getWidth()) * 1.5F;
  ring->setOpacity(0);
  ring->runAction(act::spawn({act::fadeIn(0.3F), act::easeElasticOut(act::scaleTo(0.3F, scale), 1)}));
}

void DefendInCreateState::showAllTransition() {
  showRing();
  NormalState::showAllTransition();
}

void DefendInCreateState::dismissAllTransition() {
  building().removeChildByTag(BuildingNode::kRangeRing);
  NormalState::dismissAllTransition();
}

void NormalEffectState::doStart() {
  if (createEffect_) getItem()->addChild(createEffect_(), MapZ::kTips, BuildingNode::kEffect);
}

void NormalEffectState::doEnd() { getItem()->removeChildByTag(BuildingNode::kEffect); }

int UpdateGradeState::getSecondsLeft() const { return countdown_ ? countdown_->getTimer() : 0; }

void UpdateGradeState::doStart() {
  // With no time set there is no countdown, and so nothing here that ends the state.
  if (seconds_ < 1) return;
  countdown_ =
      getItem()->add(TQTimerTTF::create(seconds_), {getItem()->getWidth() / 2 - 10, 30}, 0, BuildingNode::kCountdown);
  countdown_->setScale(0.8F);
  // Many buildings are pale: the figures stand on a dark well of their own.
  const Size text = countdown_->getContentSize();
  countdown_->add(NinePatch::create("countdownBack.png", {text.width + 18, text.height + 6}), text.center(), -1);
  const auto timeDown = [](CountdownLabel<Label>* label) {
    MyUtil::setColorByTime(label->getTimer(), MyUtil::getUpdateFreeTimeByVipLeve(), label);
  };
  countdown_->setDoTimeDown(timeDown);
  countdown_->setDoTimeUp(guarded(&building(), &MyBuilding::changeUpdateStateToNormalState));
}

void UpdateGradeState::doEnd() {
  if (countdown_) countdown_->removeFromParent();
  countdown_.reset();
  // The next upgrade has to set its own time, or it would start with that of the last one.
  seconds_ = 0;
}
