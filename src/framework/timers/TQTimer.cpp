/*
 * Shows a countdown as label text and drives it from a one-second schedule. The constructors of
 * the concrete timers hand a formatter to begin, which shows the first value without running a
 * callback. After that, tick and setTimer both go through show, which clamps the value, rewrites
 * the text and starts or stops the schedule, before they call the listeners.
 */
#include "framework/timers/TQTimer.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "framework/widgets/Digits.h"

namespace {

auto withSeparators(const std::string& afterMinutes, const std::string& afterSeconds) {
  // Captures copies of both separators, since the function outlives the strings given to create.
  return [=](int seconds) { return strf("%d%s%d%s", seconds / 60, afterMinutes, seconds % 60, afterSeconds); };
}

std::string inMinutes(int seconds) { return strf("%d.%d", seconds / 60, seconds % 60); }

std::string inHours(int seconds) { return strf("%d.%d.%d", seconds / 3600, seconds % 3600 / 60, seconds % 60); }

std::string inDays(int seconds) {
  constexpr int kDay = 86400;
  const std::string clock = strf("%02d:%02d:%02d", seconds % kDay / 3600, seconds % 3600 / 60, seconds % 60);
  return seconds < kDay ? clock : strf("%dd:%s", seconds / kDay, clock);
}

}  // namespace

template <class LabelType>
void CountdownLabel<LabelType>::begin(int seconds, Formatter format) {
  format_ = std::move(format);
  show(seconds);
}

template <class LabelType>
void CountdownLabel<LabelType>::show(int seconds) {
  seconds_ = std::max(seconds, 0);
  this->setString(format_(seconds_));
  seconds_ > 0 ? this->schedule(&CountdownLabel::tick, 1) : this->unschedule(&CountdownLabel::tick);
}

template <class LabelType>
void CountdownLabel<LabelType>::setTimer(int seconds) {
  // A listener may release the label, and the members are still needed after onUp_ returns.
  const Ref<CountdownLabel> alive = this;
  show(seconds);
  if (seconds_ == 0) onUp_(this);
  onChange_(this);
}

template <class LabelType>
void CountdownLabel<LabelType>::tick() {
  show(seconds_ - 1);
  // Read before onDown_, because that listener may call setTimer. If it sets a new time, the
  // second test below holds back the time-up callback; if it sets 0 early, setTimer has run that
  // callback already and isUp is false.
  const bool isUp = seconds_ == 0;
  onDown_(this);
  if (isUp && seconds_ == 0) onUp_(this);
}

// The header declares these two as extern, so another label type needs its own line here.
template class CountdownLabel<AtlasLabel>;
template class CountdownLabel<Label>;

TQTimer* TQTimer::create(int seconds, bool showHours) {
  return make<TQTimer>(seconds, showHours ? inHours : inMinutes);
}

TQTimer* TQTimer::create(int seconds, const std::string& afterMinutes, const std::string& afterSeconds) {
  return make<TQTimer>(seconds, withSeparators(afterMinutes, afterSeconds));
}

TQTimer::TQTimer(int seconds, Formatter format)
    : CountdownLabel("", Digits::kNumber8.picture, Digits::kNumber8.cell, Digits::kNumber8.firstCharacter) {
  Digits::kNumber8.registerForRelease();
  begin(seconds, std::move(format));
}

TQTimerTTF* TQTimerTTF::create(int seconds) { return make<TQTimerTTF>(seconds, inDays); }

TQTimerTTF* TQTimerTTF::create(int seconds, const std::string& afterMinutes, const std::string& afterSeconds) {
  return make<TQTimerTTF>(seconds, withSeparators(afterMinutes, afterSeconds));
}

TQTimerTTF::TQTimerTTF(int seconds, Formatter format) : CountdownLabel("", 24) { begin(seconds, std::move(format)); }
