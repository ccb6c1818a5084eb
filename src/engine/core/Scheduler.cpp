#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Singleton.h"

namespace {

// Sixty steps of 1/60 s add up to a hair under a second.
constexpr float kRoundingSlack = 1e-4F;

}  // namespace

// What every frame reads comes first, so that a timer that does not fire costs one line of memory.
struct TimerOwner::Timer {
  uint64_t scheduledInPass;
  float elapsed = 0;
  float delay;
  float interval;
  int repeat;
  bool live = true;
  TimerKey key;
  TimerFunction function;
};

TimerOwner::TimerOwner() = default;

TimerOwner::TimerOwner(OwnedByParent) : paused_(true), keptByScheduler_(false) {}

TimerOwner::~TimerOwner() = default;

void TimerOwner::addTimer(TimerKey key, TimerFunction function, float interval, int repeat, float delay) {
  for (Timer& timer : timers_) {
    if (timer.live && timer.key == key) {
      timer.interval = interval;
      return;
    }
  }
  timers_.push_back({.scheduledInPass = Scheduler::getInstance()->pass_,
                     .delay = delay,
                     .interval = interval,
                     .repeat = repeat,
                     .key = key,
                     .function = std::move(function)});
  updateMembership();
}

void TimerOwner::unschedule(TimerKey key) {
  for (Timer& timer : timers_) timer.live = timer.live && timer.key != key;
  updateMembership();
}

void TimerOwner::unscheduleAll() {
  if (timers_.empty()) return;
  for (Timer& timer : timers_) timer.live = false;
  updateMembership();
}

bool TimerOwner::isScheduled(TimerKey key) const {
  return std::any_of(timers_.begin(), timers_.end(), [key](const Timer& t) { return t.live && t.key == key; });
}

void TimerOwner::pauseTimers() {
  paused_ = true;
  slot_.leave();
}

void TimerOwner::resumeTimers() {
  paused_ = false;
  if (!timers_.empty()) updateMembership();
}

void TimerOwner::updateMembership() {
  if (advancing_) return;
  std::erase_if(timers_, [](const Timer& timer) { return !timer.live; });
  if (paused_ || timers_.empty()) {
    slot_.leave();
  } else {
    slot_.join(Scheduler::getInstance()->owners_);
  }
  if (keptByScheduler_) Scheduler::getInstance()->keep(this, !timers_.empty());
}

void TimerOwner::advanceTimers(float dt, uint64_t pass) {
  Ref<TimerOwner> alive;
  // By index: a timer's function may schedule more.
  for (size_t i = 0; i < timers_.size() && !paused_; ++i) {
    Timer& timer = timers_[i];
    if (!timer.live || timer.scheduledInPass == pass) continue;
    timer.elapsed += dt;
    if (timer.elapsed + kRoundingSlack < (timer.delay > 0 ? timer.delay : timer.interval)) continue;

    alive = this;
    advancing_ = true;
    timer.delay = 0;
    // Dead before its last call, so that the call can schedule it afresh.
    if (timer.repeat != kForever) timer.live = timer.repeat-- > 0;
    // Moved out for the call, which may schedule more timers and so move this one, and back after it. Nothing else
    // writes a timer's function, and the list keeps its order and length until the end of the pass.
    TimerFunction function = std::move(timer.function);
    function.callInPlace(std::exchange(timer.elapsed, 0.F));
    timers_[i].function = std::move(function);
  }
  if (std::exchange(advancing_, false)) updateMembership();
}

Scheduler* Scheduler::getInstance() { return singleton<Scheduler>(); }

Scheduler::~Scheduler() {
  while (!kept_.empty()) {
    const Ref<TimerOwner> owner = kept_.back();
    kept_.pop_back();
    owner->timers_.clear();
  }
}

void Scheduler::update(float dt) {
  ++pass_;
  owners_.forEach([this, dt](TimerOwner& owner) { owner.advanceTimers(dt, pass_); });
}

void Scheduler::keep(TimerOwner* owner, bool kept) {
  const auto place = std::find(kept_.begin(), kept_.end(), owner);
  if (kept && place == kept_.end()) {
    kept_.emplace_back(owner);
  } else if (!kept && place != kept_.end()) {
    // The owner may be in the middle of one of its own operations.
    ReleasePool::add(std::move(*place));
    kept_.erase(place);
  }
}
