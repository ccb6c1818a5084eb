/*
 * Runs two countdowns that write into widgets they hold weakly, so a layout may go away before its
 * timer. One subtracts a whole step at a fixed interval, the other subtracts frame time and shows
 * the rest as a percentage. Neither counts until run has scheduled its tick.
 */
#include "framework/timers/WidgetTimers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Format.h"
#include "engine/ui/Displays.h"

TQTimerFunc* TQTimerFunc::create(ui::Widget* label, int start, int step, float interval, bool inMinutes) {
  if (!label || start == 0 || step == 0 || interval == 0) return nullptr;
  return make<TQTimerFunc>(label, start, step, interval, inMinutes);
}

TQTimerFunc::TQTimerFunc(ui::Widget* label, int start, int step, float interval, bool inMinutes)
    : label_(label), remaining_(start), step_(step), interval_(interval), inMinutes_(inMinutes) {}

ui::Widget* TQTimerFunc::getUILabel() const { return label_; }

void TQTimerFunc::setTime(int start, int step) {
  // Comes before the check, so a 0 stops the countdown and leaves the remaining value as it was.
  unschedule(&TQTimerFunc::tick);
  if (start == 0 || step == 0) return;
  remaining_ = start;
  step_ = step;
  run();
}

void TQTimerFunc::tick() {
  // A start or a step from the server may be anything.
  using Limits = std::numeric_limits<int>;
  // Subtracts in 64 bits: 2147483647 with a step of -1 would overflow an int, and is clamped to
  // 2147483647 instead.
  remaining_ = static_cast<int>(std::clamp<int64_t>(int64_t{remaining_} - step_, Limits::min(), Limits::max()));
  // From 5 with a step of 3, the listener sees 2 and then -1, which becomes 0 only afterwards.
  onTick_(this);
  if (remaining_ > 0) {
    if (label_) label_->setText(inMinutes_ ? strf("%d:%d", remaining_ / 60, remaining_ % 60) : strf("%d", remaining_));
    return;
  }
  remaining_ = 0;
  if (label_) label_->setText("");
  unschedule(&TQTimerFunc::tick);
  onEnd_(this);
}

CountDownMaskFunc* CountDownMaskFunc::create(ui::LoadingBar* bar, int seconds) {
  return bar && seconds != 0 ? make<CountDownMaskFunc>(bar, seconds) : nullptr;
}

CountDownMaskFunc::CountDownMaskFunc(ui::LoadingBar* bar, int seconds)
    : bar_(bar), total_(static_cast<float>(seconds)), remaining_(total_) {}

void CountDownMaskFunc::run() {
  if (bar_) bar_->setPercent(100);
  schedule(&CountDownMaskFunc::tick);
}

void CountDownMaskFunc::tick(float elapsed) {
  if (!bar_) return unscheduleAll();
  bar_->setPercent(static_cast<int>(remaining_ * 100 / total_));
  remaining_ -= elapsed;
  if (remaining_ > 0) return;
  bar_->setPercent(0);
  unscheduleAll();
  // Calls a copy, so the listener may replace the stored one while it runs.
  if (const Callback listener = onTimeUp_) listener();
}
