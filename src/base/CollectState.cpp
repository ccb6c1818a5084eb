/*
 * Fills a producer's store by the seconds that pass and empties it when the player collects.
 * takeDueSeconds() measures the time from settledAt_ and notes in counted_ how much it has handed
 * out, so no second is added twice. doState() adds those seconds, and doStart() puts up the tip
 * when the store is ready. A tap and the collection of everything at once both end in doCollect(),
 * but only the tap sends a command from here.
 */
#include "base/CollectState.h"

#include <algorithm>

#include "base/BaseCodes.h"
#include "base/MyBuilding.h"
#include "base/Payments.h"
#include "data/MyGameInfo.h"
#include "data/rules/Codes.h"
#include "data/rules/ProducerTable.h"
#include "framework/util/NTPTime.h"
#include "framework/widgets/MyMenuItem.h"
#include "net/connection/MyHttpConnection.h"

namespace {

constexpr double kReadyShare = 0.2;
constexpr float kLeastForOneKey = 20;

}  // namespace

CollectState::CollectState(int id, Sprite* item, float output, float capacity, int resourceType)
    : MyState(id, item), resourceType_(resourceType), output_(output), capacity_(capacity) {}

void CollectState::setCapacity(float stored, int seconds) {
  stored_ = Producers::fill(stored, output_, capacity_, seconds);
}

void CollectState::countFrom(std::int64_t settledAt, std::int64_t seconds) {
  settledAt_ = settledAt;
  counted_ = seconds;
}

std::optional<std::int64_t> CollectState::takeDueSeconds() {
  const NTPTime& clock = *NTPTime::getInstance();
  if (!clock.isSet() || settledAt_ <= 0) {
    // The ticks count the seconds meanwhile, so the clock starts counting afresh once it is set again.
    counted_ = -1;
    return std::nullopt;
  }
  const std::int64_t due = Producers::secondsBetween(settledAt_, clock.getCurrentTime());
  // With 10 seconds counted and 12 due, this gives 2. If the clock is then set back to 9, it gives
  // 0, and counted_ stays at 12 so that the same seconds are not given again. A negative counted_
  // only starts the count.
  const std::int64_t seconds = counted_ < 0 ? 0 : std::max<std::int64_t>(due - counted_, 0);
  counted_ = std::max(counted_, due);
  return seconds;
}

bool CollectState::checkCollect() {
  // The share must be exceeded: with a capacity of 500, a store of 100 is not ready and 101 is.
  // Testing the capacity first avoids dividing by 0.
  ready_ = capacity_ > 0 && static_cast<double>(stored_) / capacity_ > kReadyShare;
  return ready_;
}

void CollectState::doStart() {
  // A new producer starts on the server's next whole second.
  if (counted_ < 0) {
    settledAt_ = MyGameInfo::getInstance()->lastTime;
    takeDueSeconds();
  }
  // doState() calls this method again at each tick until the store is ready, so the tip appears on
  // the tick that passes the mark.
  if (!checkCollect()) return;
  addBobbingTip(resourceType_ == ResourceType::kOil ? "collectTip7.png" : "collectTip8.png", BuildingNode::kCollectTip,
                0, 0);
}

void CollectState::doState() {
  stored_ = Producers::fill(stored_, output_, capacity_, takeDueSeconds().value_or(1));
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
  // This goes by the amount and not by ready_: 30 in a store of 500 is collected here, though a
  // tap would not take it yet.
  if (stored_ <= kLeastForOneKey) return;
  doCollect();
  dismissAllTransition();
}

void CollectState::doCollect() {
  // The last second may have passed since the last tick, and the server counts it.
  if (const auto seconds = takeDueSeconds()) stored_ = Producers::fill(stored_, output_, capacity_, *seconds);
  const int amount = toWhole(stored_);
  floatChangeAndExperience(building(), resourceType_, amount, amount, building().getFootprint().height * 30 + 40);
  stored_ = 0;
  // This lets the ticks look for the mark again and put up a new tip.
  ready_ = false;
  building().removeChildByTag(BuildingNode::kCollectTip);
}
