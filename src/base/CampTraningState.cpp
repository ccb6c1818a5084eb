/*
 * Counts down the training time of the barracks and shows it as a glow on the picture. doStart()
 * asks the server for the remaining time, and setTrainingTime() takes it in. Each tick then takes
 * off one second through the same setter, so the glow starts and stops in one place, and the tick
 * that reaches 0 sends the completion message.
 */
#include "base/CampTraningState.h"

#include "base/BaseCodes.h"
#include "base/BaseHost.h"
#include "base/MyBuilding.h"
#include "engine/actions/Actions.h"
#include "framework/bus/LocalMessages.h"
#include "net/connection/MyHttpConnection.h"

void CampTraningState::doStart() {
  MyHttpConnection::getInstance()->sendGetCampRemainTime();
  startedOn_ = building().getMap();
}

void CampTraningState::leaveScene() {
  BaseHost* host = startedOn_ && startedOn_->isRunning() ? startedOn_->findAncestor<BaseHost>() : nullptr;
  // Both doEnd() and the destructor come here. Forgetting the map makes the second call do
  // nothing.
  startedOn_.reset();
  if (host) host->removeCampButton();
}

void CampTraningState::setTrainingTime(int seconds) {
  const int before = std::exchange(secondsLeft_, seconds);
  // Acts only when training starts or ends: going from 0 to 30 starts glow and ticks, going from
  // 30 to 29 changes just the number. From -1, the first report, the tick interval is left alone.
  if (seconds > 0 && before <= 0) {
    startGlow();
    building().removeChildByTag(BuildingNode::kTrainingDone);
    if (before == 0) building().setDoStateInterval(1);
  } else if (seconds == 0) {
    getItem()->removeChildByTag(BuildingNode::kTrainingGlow);
    if (before > 0) building().setDoStateInterval(-1);
  }
}

void CampTraningState::startGlow() {
  Sprite* picture = getItem();
  if (picture->getChildByTag(BuildingNode::kTrainingGlow)) return;
  Sprite* glow =
      picture->add(Sprite::create("by7Light.png"), picture->getContentSize().center(), 0, BuildingNode::kTrainingGlow);
  glow->setOpacity(0);
  glow->runAction(act::repeatForever(act::sequence({act::fadeTo(1, 255), act::fadeTo(1, 127)})));
}

void CampTraningState::doState() {
  if (secondsLeft_ <= 0) return;
  setTrainingTime(secondsLeft_ - 1);
  if (secondsLeft_ > 0) return;
  logDebug("建造完成");
  CampTrainingCompleteMessage::create()->sendMsg();
}

void CampTraningState::addTrainingTip() {
  if (Sprite* tip = addBobbingTip("trainingTip3.png", BuildingNode::kTrainingDone, 20, 21)) tip->setScale(0.8F);
}
