#pragma once

#include <cstdint>

#include "engine/core/Scheduler.h"

// The game clock, in milliseconds. The server's "sync" push sets it; in between it counts the firings of a timer, so
// it may fall behind real time.
class NTPTime : public TimerOwner {
 public:
  static NTPTime* getInstance();
  NTPTime();

  std::int64_t getCurrentTime() const { return currentTime_; }
  // 0 resets it, and any other moment sets it.
  void resetCurrentTime(std::int64_t milliseconds) {
    currentTime_ = milliseconds;
    set_ = milliseconds > 0;
  }
  // Whether it tells the server's time: it has been set since it was last reset.
  bool isSet() const { return set_; }

  // The clock runs on regardless of these.
  void stop();
  void pause() {}
  void resume() {}

 private:
  void globalUpdate();

  std::int64_t currentTime_ = 0;
  bool set_ = false;
};
