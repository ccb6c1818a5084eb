#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/LinePool.h"
#include "engine/core/Singleton.h"

namespace {

// Never destroyed, as an owner may outlive the other statics.
LinePool& timerMemory() {
  static auto& pool = *new LinePool(LinePool::ForObjects{});
  return pool;
}

// Sixty steps of 1/60 s add up to a hair under a second.
constexpr float kRoundingSlack = 1e-4F;

}  // namespace

TimerOwner::TimerOwner() = default;

TimerOwner::TimerOwner(OwnedByParent) : paused_(true), keptByScheduler_(false) {}

TimerOwner::~TimerOwner() = default;

void TimerOwner::addTimer(TimerKey key, TimerFunction function, float interval, int repeat, float delay) {
  if (!timers_) timers_ = std::make_unique<Timers>(*this);
  for (size_t i = 0; i < timers_->count; ++i) {
    Timer& timer = (*timers_)[i];
    if (timer.live && timer.key == key) {
      timer.interval = interval;
      return;
    }
  }
  timers_->push({.scheduledInPass = Scheduler::getInstance()->pass_,
                 .delay = delay,
                 .interval = interval,
                 .repeat = repeat,
                 .key = key,
                 .function = std::move(function)});
  updateMembership();
}

void TimerOwner::unschedule(TimerKey key) {
  if (!timers_) return;
  for (size_t i = 0; i < timers_->count; ++i) {
    Timer& timer = (*timers_)[i];
    timer.live = timer.live && timer.key != key;
  }
  updateMembership();
}

void TimerOwner::unscheduleAll() {
  if (!hasTimers()) return;
  for (size_t i = 0; i < timers_->count; ++i) (*timers_)[i].live = false;
  updateMembership();
}

bool TimerOwner::isScheduled(TimerKey key) const {
  for (size_t i = 0; timers_ && i < timers_->count; ++i) {
    const Timer& timer = (*timers_)[i];
    if (timer.live && timer.key == key) return true;
  }
  return false;
}

void TimerOwner::pauseTimers() {
  paused_ = true;
  if (!timers_) return;
  timers_->paused = true;
  timers_->slot.leave();
}

void TimerOwner::resumeTimers() {
  paused_ = false;
  if (!timers_) return;
  timers_->paused = false;
  if (timers_->count > 0) updateMembership();
}

void TimerOwner::updateMembership() {
  if (!timers_ || timers_->advancing) return;
  timers_->dropDead();
  const bool any = timers_->count > 0;
  if (paused_ || !any) {
    timers_->slot.leave();
  } else {
    timers_->slot.join(Scheduler::getInstance()->owners_);
  }
  if (keptByScheduler_) Scheduler::getInstance()->keep(this, any);
}

void* TimerOwner::Timers::operator new(size_t size) { return timerMemory().take(size); }

void TimerOwner::Timers::operator delete(void* timers, size_t size) { timerMemory().give(timers, size); }

void TimerOwner::Timers::push(Timer timer) {
  if (count == 0) {
    first = std::move(timer);
  } else {
    rest.push_back(std::move(timer));
  }
  ++count;
}

void TimerOwner::Timers::dropDead() {
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    if (!(*this)[i].live) continue;
    if (kept != i) (*this)[kept] = std::move((*this)[i]);
    ++kept;
  }
  if (kept == count) return;
  rest.erase(rest.begin() + static_cast<ptrdiff_t>(kept > 0 ? kept - 1 : 0), rest.end());
  // What the function holds goes with it, as it would with the timer.
  if (kept == 0) first = Timer{};
  count = static_cast<uint32_t>(kept);
}

void TimerOwner::Timers::advance(float dt, uint64_t pass) {
  Ref<TimerOwner> alive;
  // By index: a timer's function may schedule more.
  for (size_t i = 0; i < count && !paused; ++i) {
    Timer& timer = (*this)[i];
    if (!timer.live || timer.scheduledInPass == pass) continue;
    timer.elapsed += dt;
    if (timer.elapsed + kRoundingSlack < (timer.delay > 0 ? timer.delay : timer.interval)) continue;

    alive = owner;
    advancing = true;
    timer.delay = 0;
    // Dead before its last call, so that the call can schedule it afresh.
    if (timer.repeat != kForever) timer.live = timer.repeat-- > 0;
    // Moved out for the call, which may schedule more timers and so move this one, and back after it. Nothing else
    // writes a timer's function, and the list keeps its order and length until the end of the pass.
    TimerFunction function = std::move(timer.function);
    function.callInPlace(std::exchange(timer.elapsed, 0.F));
    (*this)[i].function = std::move(function);
  }
  if (std::exchange(advancing, false)) owner->updateMembership();
}

Scheduler* Scheduler::getInstance() { return singleton<Scheduler>(); }

Scheduler::~Scheduler() {
  while (!kept_.empty()) {
    const Ref<TimerOwner> owner = kept_.back();
    kept_.pop_back();
    if (TimerOwner::Timers* timers = owner->timers_.get()) {
      for (size_t i = 0; i < timers->count; ++i) (*timers)[i].live = false;
      timers->dropDead();
    }
  }
}

void Scheduler::update(float dt) {
  ++pass_;
  // A large battle's owners have taken and given back their blocks in any order, so the pass has each block fetched a
  // few owners ahead.
  owners_.forEach([this, dt](TimerOwner::Timers& timers) { timers.advance(dt, pass_); },
                  [](const TimerOwner::Timers* later) { __builtin_prefetch(later); });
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
