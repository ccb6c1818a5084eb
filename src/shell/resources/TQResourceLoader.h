#pragma once

#include <deque>
#include <string>

#include "engine/core/Scheduler.h"
#include "framework/util/TQUtil.h"

// Loads one troop sheet per interval and then calls back. Its timer keeps it alive until then.
class TQResourceLoader : public TimerOwner {
 public:
  static TQResourceLoader* create(std::deque<std::string> troops, float interval, Callback callback) {
    auto* loader = make<TQResourceLoader>();
    loader->troops_ = std::move(troops);
    loader->callback_ = std::move(callback);
    loader->schedule(&TQResourceLoader::loadNext, interval);
    return loader;
  }

 private:
  void loadNext() {
    if (troops_.empty()) {
      unscheduleAll();
      if (callback_) callback_();
      return;
    }
    TQUtil::loadResourceUtilSucc("soldiers", troops_.front() + ".plist", troops_.front() + ".pvr.ccz");
    troops_.pop_front();
  }

  std::deque<std::string> troops_;
  Callback callback_;
};
