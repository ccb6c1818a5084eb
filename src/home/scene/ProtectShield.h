#pragma once

#include "framework/timers/TQTimer.h"

// The shield over the headquarters, with the time for which the base cannot be attacked. It removes itself at 0.
class ProtectShield : public Node {
 public:
  static ProtectShield* create(int seconds) { return make<ProtectShield>(seconds); }
  explicit ProtectShield(int seconds);

  int getSeconds() const { return timer_->getTimer(); }
  void setSeconds(int seconds) { timer_->setTimer(seconds); }

 private:
  void cancelProtectShild();

  Ref<TQTimer> timer_;
};
