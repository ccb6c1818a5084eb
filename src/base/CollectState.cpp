#include "base/CollectState.h"

#include "base/BaseCodes.h"
#include "base/MyBuilding.h"
#include "base/Payments.h"
#include "data/rules/Codes.h"
#include "framework/util/Mathlib.h"
#include "framework/widgets/MyMenuItem.h"
#include "net/connection/MyHttpConnection.h"

namespace {

constexpr double kReadyShare = 0.2;
constexpr float kLeastForOneKey = 20;

}  // namespace

CollectState::CollectState(int id, Sprite* item, float output, float capacity, int resourceType)
    : MyState(id, item), resourceType_(resourceType), output_(output), capacity_(capacity) {}

void CollectState::setCapacity(float stored, int seconds) {
  stored_ = Mathlib::bound(stored + output_ * static_cast<float>(seconds), capacity_, 0);
}

bool CollectState::checkCollect() {
  ready_ = capacity_ > 0 && static_cast<double>(stored_) / capacity_ > kReadyShare;
  return ready_;
}

void CollectState::doStart() {
  if (!checkCollect()) return;
  addBobbingTip(resourceType_ == ResourceType::kOil ? "collectTip7.png" : "collectTip8.png", BuildingNode::kCollectTip,
                0, 0);
}

void CollectState::doState() {
  setCapacity(stored_, 1);
  if (!ready_) doStart();
  updateCollectButton();
}

void CollectState::clickCallBack() {
  if (building().isActive() || !ready_) return MyState::clickCallBack();
  doCollectPlaysfx();
  dismissAllTransition();
}

void CollectState::showAllTransition() {
  MyState::showAllTransition();
  updateCollectButton();
}

void CollectState::updateCollectButton() {
  if (MyMenuItem* button = getBarButton(BuildingInput::kCollect)) button->setDisabled(stored_ > 1);
}

void CollectState::doCollectPlaysfx() {
  Audio::playEffect(Sound::kCollect);
  MyHttpConnection::getInstance()->sendCollectResource(building().getId());
  doCollect();
}

void CollectState::doCollectCheckCapacity() {
  if (stored_ <= kLeastForOneKey) return;
  doCollect();
  dismissAllTransition();
}

void CollectState::doCollect() {
  const int amount = toWhole(stored_);
  floatChangeAndExperience(building(), resourceType_, amount, amount, building().getFootprint().height * 30 + 40);
  stored_ = 0;
  ready_ = false;
  building().removeChildByTag(BuildingNode::kCollectTip);
}
