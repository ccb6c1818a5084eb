/*
 * Carries messages from any thread to the triggers on the main thread. Posting appends under the
 * mutex, and the timer tick takes one message out, brings the trigger list up to date and offers
 * the message round. The mutex guards the queue and its two counters, but not the trigger lists.
 * TriggerRegistration ties one trigger's stay on the bus to the life of its holder.
 */
#include "framework/bus/MyMessageManage.h"

#include <algorithm>

#include "engine/core/Singleton.h"

namespace {

constexpr float kDeliveryInterval = 0.1f;

}  // namespace

void MyBaseMessage::sendMsg() { MyMessageManage::getInstance()->post(this); }

MyMessageManage* MyMessageManage::getInstance() { return singleton<MyMessageManage>(); }

MyMessageManage::MyMessageManage() { schedule(&MyMessageManage::excuteMsg, kDeliveryInterval); }

void MyMessageManage::registerTrigger(MyBaseTrigger* trigger) {
  trigger->onRegist();
  pendingAdditions_.emplace_back(trigger);
}

void MyMessageManage::unRegisterTrigger(MyBaseTrigger* trigger) {
  trigger->onUnRegist();
  pendingRemovals_.emplace_back(trigger);
}

uint64_t MyMessageManage::post(Ref<MyBaseMessage> message) {
  const std::lock_guard lock(msgMutex_);
  queue_.push_back({++posted_, std::move(message)});
  return posted_;
}

uint64_t MyMessageManage::taken() {
  const std::lock_guard lock(msgMutex_);
  return taken_;
}

uint64_t MyMessageManage::posted() {
  const std::lock_guard lock(msgMutex_);
  return posted_;
}

bool MyMessageManage::hasLeft(uint64_t number) {
  const std::lock_guard lock(msgMutex_);
  // Numbers ascend along the queue, so its front settles the matter. Withdrawal does not move
  // taken_: if 5 and 6 are withdrawn after 4 was taken, taken() stays at 4, yet hasLeft(6) is
  // true.
  return queue_.empty() || queue_.front().number > number;
}

void MyMessageManage::withdraw(const std::vector<uint64_t>& numbers) {
  const std::lock_guard lock(msgMutex_);
  std::erase_if(queue_, [&](const Queued& queued) { return std::ranges::binary_search(numbers, queued.number); });
}

void MyMessageManage::excuteMsg() {
  // The lock is released before any trigger runs, so a trigger may post. With nothing queued,
  // pending registrations go on waiting.
  const Ref<MyBaseMessage> message = takeOldest();
  if (!message) return;
  applyPendingChanges();
  for (auto trigger = triggers_.rbegin(); trigger != triggers_.rend(); ++trigger) {
    if ((*trigger)->excuteMsg(message)) break;
  }
}

Ref<MyBaseMessage> MyMessageManage::takeOldest() {
  const std::lock_guard lock(msgMutex_);
  if (queue_.empty()) return nullptr;
  auto [number, message] = std::move(queue_.front());
  queue_.pop_front();
  taken_ = number;
  return message;
}

void MyMessageManage::applyPendingChanges() {
  // A trigger that dies here may unregister others from its destructor, hence the loop and the detached lists.
  while (!pendingAdditions_.empty() || !pendingRemovals_.empty()) {
    // Additions come first so that a trigger registered and unregistered between two deliveries is
    // found and removed.
    for (auto& added : std::exchange(pendingAdditions_, {})) triggers_.push_back(std::move(added));
    for (const auto& removed : std::exchange(pendingRemovals_, {})) {
      const auto found = std::ranges::find(triggers_, removed.get(), &Ref<MyBaseTrigger>::get);
      if (found != triggers_.end()) triggers_.erase(found);
    }
  }
}

void TriggerRegistration::reset(MyBaseTrigger* trigger) {
  // The weak pointer skips this when the bus has gone before the holder.
  if (trigger_ && bus_) bus_->unRegisterTrigger(trigger_);
  trigger_ = trigger;
  if (!trigger) return;
  bus_ = MyMessageManage::getInstance();
  bus_->registerTrigger(trigger);
}
