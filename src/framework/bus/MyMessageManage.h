#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/core/Scheduler.h"
#include "framework/bus/MyBaseTrigger.h"

// The message bus. Every 0.1 s it offers one message to the triggers, newest first, until one consumes it.
// Only `post` may be called off the main thread.
class MyMessageManage : public TimerOwner {
 public:
  static MyMessageManage* getInstance();

  MyMessageManage();

  // Both call the trigger's hook at once and take effect at the next delivery, additions before removals.
  void registerTrigger(MyBaseTrigger* trigger);
  void unRegisterTrigger(MyBaseTrigger* trigger);

  // Gives the message's number, counting from 1 in the order of posting. A message has left the queue once
  // taken() has reached its number, so a poster can tell how many of its own still wait.
  uint64_t post(Ref<MyBaseMessage> message);
  uint64_t taken();
  // The number of the last message posted so far.
  uint64_t posted();
  // Whether every message up to this number has left the queue, by delivery or withdrawal.
  bool hasLeft(uint64_t number);
  // Takes back those of these, in ascending order, that still wait: the replies that a broken connection had read.
  void withdraw(const std::vector<uint64_t>& numbers);
  // The delivery tick.
  void excuteMsg();

 private:
  Ref<MyBaseMessage> takeOldest();
  void applyPendingChanges();

  std::mutex msgMutex_;
  struct Queued {
    uint64_t number;
    Ref<MyBaseMessage> message;
  };

  std::deque<Queued> queue_;
  uint64_t posted_ = 0;
  uint64_t taken_ = 0;
  std::vector<Ref<MyBaseTrigger>> triggers_;
  std::vector<Ref<MyBaseTrigger>> pendingAdditions_;
  std::vector<Ref<MyBaseTrigger>> pendingRemovals_;
};

// Keeps one trigger registered for as long as its holder, usually a scene, lives.
class TriggerRegistration {
 public:
  TriggerRegistration() = default;
  TriggerRegistration(const TriggerRegistration&) = delete;
  TriggerRegistration& operator=(const TriggerRegistration&) = delete;
  ~TriggerRegistration() { reset(); }

  // Unregisters the present trigger and registers the given one.
  void reset(MyBaseTrigger* trigger = nullptr);
  MyBaseTrigger* get() const { return trigger_; }

 private:
  Weak<MyMessageManage> bus_;
  Ref<MyBaseTrigger> trigger_;
};
