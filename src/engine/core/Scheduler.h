#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/TickList.h"

// Tells one owner's timers apart: the member function that the timer calls, or a name given to a closure.
class TimerKey {
 public:
  // No timer's.
  TimerKey() = default;
  TimerKey(const char* name) : bits_{std::hash<std::string_view>{}(name), ~uintptr_t{0}} {}

  template <class Method>
  requires std::is_member_function_pointer_v<Method> TimerKey(Method method) {
    static_assert(sizeof method <= sizeof bits_);
    std::memcpy(bits_.data(), &method, sizeof method);
  }

  bool operator==(const TimerKey&) const = default;

 private:
  std::array<uintptr_t, 2> bits_{};
};

// An object with timers: every node, and whatever else derives from this.
//
// A timer first fires after one interval, at most once a frame, and drops the remainder. An interval of 0 is every
// frame. Its function may take the seconds since it last fired, or nothing. Scheduling a running timer again only
// changes its interval. An owner that is not a node stays alive while it has timers.
class TimerOwner : public Object {
 public:
  static constexpr int kForever = -1;
  using TimerFunction = SenderCallback<float>;

  TimerOwner();
  ~TimerOwner() override;

  // Fires `repeat` + 1 times; the first time after `delay`, if that is above 0.
  template <class Owner, class Signature>
  requires std::is_function_v<Signature>
  void schedule(Signature Owner::*method, float interval = 0, int repeat = kForever, float delay = 0) {
    addTimer(method, bindMethod(method), interval, repeat, delay);
  }
  void schedule(const char* name, float interval, TimerFunction function, int repeat = kForever, float delay = 0) {
    addTimer(name, std::move(function), interval, repeat, delay);
  }

  // A delay of 0 means the next frame. A timer that is still waiting keeps its time.
  template <class Owner, class Signature>
  requires std::is_function_v<Signature>
  void scheduleOnce(Signature Owner::*method, float delay) { addTimer(method, bindMethod(method), 0, 0, delay); }
  void scheduleOnce(const char* name, float delay, TimerFunction function) {
    addTimer(name, std::move(function), 0, 0, delay);
  }

  void unschedule(TimerKey key);
  void unscheduleAll();
  bool isScheduled(TimerKey key) const;

  void pauseTimers();
  void resumeTimers();
  bool areTimersPaused() const { return paused_; }

 protected:
  // For nodes, which start paused and which their parent keeps alive.
  struct OwnedByParent {};
  explicit TimerOwner(OwnedByParent);

 private:
  friend class Scheduler;

  // What every frame reads comes first, so that a timer that does not fire costs one line of memory.
  struct Timer {
    uint64_t scheduledInPass;
    float elapsed = 0;
    float delay;
    float interval;
    int repeat;
    bool live = true;
    TimerKey key;
    TimerFunction function;
  };

  template <class Owner, class Signature>
  TimerFunction bindMethod(Signature Owner::*method) {
    return [owner = static_cast<Owner*>(this), method]([[maybe_unused]] float elapsed) {
      if constexpr (std::is_invocable_v<decltype(method), Owner*, float>) {
        (owner->*method)(elapsed);
      } else {
        (owner->*method)();
      }
    };
  }

  // The timers of one owner, with its place in the scheduler's pass: kept apart from the owner, which the pass need
  // not read, and made with the first timer. The first line of memory holds all that a frame reads of an owner with
  // one timer.
  struct alignas(64) Timers {
    explicit Timers(TimerOwner& owner) : paused(owner.paused_), owner(&owner) {}
    // From a pool of their own (LinePool), side by side on few pages, as the pass reads every owner's.
    static void* operator new(size_t size);
    static void operator delete(void* timers, size_t size);
    Timer& operator[](size_t i) { return i == 0 ? first : rest[i - 1]; }
    void push(Timer timer);
    // Drops the dead, keeping the order of the rest.
    void dropDead();
    void advance(float dt, uint64_t pass);

    uint32_t count = 0;
    bool paused;  // as the owner
    bool advancing = false;
    Timer first{};
    std::vector<Timer> rest;
    TimerOwner* owner;
    TickList<Timers>::Slot slot{this};
  };

  void addTimer(TimerKey key, TimerFunction function, float interval, int repeat, float delay);
  void updateMembership();
  bool hasTimers() const { return timers_ && timers_->count > 0; }

  // First, so that they fill the end of the base's last word.
  bool paused_ = false;
  bool keptByScheduler_ = true;
  std::unique_ptr<Timers> timers_;
};

// Drives all timers. The director calls it once a frame; so may a test.
class Scheduler {
 public:
  static Scheduler* getInstance();
  ~Scheduler();

  void update(float dt);

 private:
  friend class TimerOwner;

  void keep(TimerOwner* owner, bool kept);

  TickList<TimerOwner::Timers> owners_;
  std::vector<Ref<TimerOwner>> kept_;
  uint64_t pass_ = 0;
};
