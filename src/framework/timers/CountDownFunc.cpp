/*
 * Moves a value by a fixed step or by the frame's elapsed time on each scheduled tick, and reports
 * the start, the changes and the end through events.
 */
#include "framework/timers/CountDownFunc.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

CountDownFunc* CountDownFunc::create(float seconds, bool addToScene) {
  auto* countdown = make<CountDownFunc>(seconds);
  if (addToScene && runningScene()) runningScene()->addChild(countdown);
  return countdown;
}

void CountDownFunc::run(float step, float interval, int repeat, float delay) {
  step_ = step;
  byFrameTime_ = false;
  schedule(&CountDownFunc::tick, interval, repeat, delay);
}

void CountDownFunc::run(float step) {
  // The call clears byFrameTime_, so the flag is set after it.
  run(step, 0);
  byFrameTime_ = true;
}

void CountDownFunc::stop() {
  // Keeps the node alive if the event drops the last other reference to it.
  const Ref<CountDownFunc> alive = this;
  onTimeUp_(this);
  unschedule(&CountDownFunc::tick);
  removeFromParent();
}

void CountDownFunc::tick(float elapsed) {
  if (value_ == start_) onStart_(this);
  // From 3 with a step of 1, three ticks report 2, 1 and 0, and the fourth stops.
  if (!countsUp_ && (step_ == 0 || value_ <= 0)) return stop();
  const float amount = byFrameTime_ ? elapsed : step_;
  value_ += countsUp_ ? amount : -amount;
  onTick_(this);
}
