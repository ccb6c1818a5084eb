// The actions that run other actions. An inner action may stop the outer one, so each checks that it still runs after
// every call inwards.

#include <algorithm>

#include "engine/actions/Actions.h"

namespace {

// Runs an action to its end, unless it stops its container on the way.
void complete(const InnerAction& action) {
  action->update(1);
  action->stop();
}

// Plays its steps one after the other, `rounds` times over.
class Sequence : public ActionOf<Sequence> {
 public:
  // The count reads the member, not the moved parameter, so steps_ must stay declared before
  // count_. With no steps the count is 0, and update never reaches its modulo.
  Sequence(float seconds, std::vector<InnerAction> steps, size_t rounds)
      : ActionOf(seconds), steps_(std::move(steps)), count_(steps_.size() * rounds) {}

  // One call may pass several steps. With steps of 0.2 and 0.3 seconds, a first update at fraction
  // 0.6 is time 0.3: it completes the first step, starts the second and gives it (0.3 - 0.2) /
  // 0.3, a third of its way.
  void update(float fraction) override {
    const float time = fraction * getDuration();
    while (isRunning() && next_ < count_) {
      const InnerAction& step = steps_[next_ % steps_.size()];
      if (!std::exchange(stepStarted_, true)) step->start(&target());
      // From fraction 1 on, the remaining steps are all completed, whatever rounding has gathered
      // in stepStart_.
      if (fraction < 1 && time < stepStart_ + step->getDuration()) {
        // A step without duration gets here when an ease has taken the time back before its start;
        // it then waits, and nothing is divided by zero.
        if (step->getDuration() > 0) step->update((time - stepStart_) / step->getDuration());
        return;
      }
      // The state moves on before the step is completed, because the step may stop or restart this
      // sequence from inside. Nothing is written after that call, so a restart's fresh state is
      // kept.
      ++next_;
      stepStart_ += step->getDuration();
      stepStarted_ = false;
      complete(step);
    }
  }

 private:
  void onStart() override {
    next_ = 0;
    stepStart_ = 0;
    stepStarted_ = false;
  }

  void onStop(Node& /*target*/) override {
    for (const InnerAction& step : steps_) step->stop();
  }

  std::vector<InnerAction> steps_;
  size_t count_;
  size_t next_ = 0;
  float stepStart_ = 0;
  bool stepStarted_ = false;
};

// Starts its parts together and completes each shorter one when its own time is up. With parts of
// 0.2 and 0.5 seconds, fraction 0.5 is time 0.25: the first is completed, and the second gets 0.5.
// Parts of full length are stopped by onStop, along with the spawn.
class Spawn : public ActionOf<Spawn> {
 public:
  Spawn(float seconds, std::vector<InnerAction> parts) : ActionOf(seconds), parts_(std::move(parts)) {}

  void update(float fraction) override {
    const float time = fraction * getDuration();
    for (const InnerAction& part : parts_) {
      // Keeps a completed part from running again. It also passes over the rest when a part has
      // stopped the whole spawn, as onStop stops them all.
      if (!part->isRunning()) continue;
      if (part->getDuration() == getDuration() && getDuration() > 0) {
        part->update(fraction);  // as it is, so that an ease can overshoot
      } else if (time >= part->getDuration()) {
        complete(part);
      } else if (part->getDuration() > 0) {
        part->update(time / part->getDuration());
      }
    }
  }

 private:
  void onStart() override {
    for (const InnerAction& part : parts_) part->start(&target());
  }

  void onStop(Node& /*target*/) override {
    for (const InnerAction& part : parts_) part->stop();
  }

  std::vector<InnerAction> parts_;
};

// Overrides step because an endless action has no total time to take a fraction of. Its own
// duration is 0, and isDone never lets it end by itself.
class RepeatForever : public ActionOf<RepeatForever> {
 public:
  RepeatForever(Action* inner, bool stopsInner) : ActionOf(0.F), inner_(inner), stopsInner_(stopsInner) {}

  void step(float dt) override {
    inner_->step(dt);
    // The inner step may have stopped this action, and starting the next round would then bring
    // the inner one back to life.
    if (!isRunning() || !inner_->isDone()) return;
    // Time past the end goes into the next round, so that the pace does not drift: a 0.5 second
    // action at 0.53 starts again 0.03 in. The cap of half a round keeps a long frame from
    // finishing the new round as well.
    const float overrun = inner_->getDuration() > 0 ? inner_->getElapsed() - inner_->getDuration() : 0;
    inner_->start(&target());
    if (overrun > 0) inner_->step(std::min(overrun, inner_->getDuration() / 2));
  }

  // It has no fractions: it can only be run by a node.
  void update(float /*fraction*/) override {}
  bool isDone() const override { return false; }

 private:
  void onStart() override { inner_->start(&target()); }

  void onStop(Node& /*target*/) override { stopsInner_ ? inner_->stop() : inner_->abandon(); }

  InnerAction inner_;
  bool stopsInner_;
};

// Bends another action's time, or follows its stop with a hook.
class Wrapper : public ActionOf<Wrapper> {
 public:
  // Reads the inner action's duration at once, so `inner` must not be null; the functions that
  // make a Wrapper check that first.
  Wrapper(Action* inner, std::function<float(float)> curve, std::function<void(Node&)> stopHook)
      : ActionOf(inner->getDuration()), inner_(inner), curve_(std::move(curve)), stopHook_(std::move(stopHook)) {}

  void update(float fraction) override {
    // The ends bypass the curve, so the inner action gets exactly 0 and 1. The elastic curve with
    // period 0.3 would give about 1.0005 at 1.
    inner_->update(curve_ && fraction > 0 && fraction < 1 ? curve_(fraction) : fraction);
  }

 private:
  void onStart() override { inner_->start(&target()); }

  void onStop(Node& target) override {
    // The inner action stops first, so the hook has the last word on the node.
    inner_->stop();
    if (stopHook_) stopHook_(target);
  }

  InnerAction inner_;
  std::function<float(float)> curve_;
  std::function<void(Node&)> stopHook_;
};

std::vector<InnerAction> withoutNulls(const std::vector<Action*>& actions) {
  std::vector<InnerAction> kept;
  for (Action* action : actions) {
    if (action) kept.emplace_back(action);
  }
  return kept;
}

Action* ease(Action* action, std::function<float(float)> curve) {
  return action ? make<Wrapper>(action, std::move(curve), nullptr) : nullptr;
}

// A sine that dies away around 1. With period 0.3, t = 0.15 gives 2^-1.5 * 1 + 1, about 1.35, well
// past the target. The period is a divisor and must not be 0.
float elasticOut(float t, float period) {
  return std::exp2(-10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}

// Goes below 0 before it rises to 1: t = 0.5 gives 0.25 * (1.35 - 1.70), about -0.09.
float backIn(float t) {
  constexpr float kOvershoot = 1.70158F;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

namespace act {

Action* sequence(const std::vector<Action*>& steps) {
  std::vector<InnerAction> kept = withoutNulls(steps);
  float seconds = 0;
  for (const InnerAction& step : kept) seconds += step->getDuration();
  return make<Sequence>(seconds, std::move(kept), 1);
}

Action* spawn(const std::vector<Action*>& parts) {
  std::vector<InnerAction> kept = withoutNulls(parts);
  float seconds = 0;
  for (const InnerAction& part : kept) seconds = std::max(seconds, part->getDuration());
  return make<Spawn>(seconds, std::move(kept));
}

// The sequence holds the action once and starts it anew each round. A negative count becomes 0
// here, before it turns into an unsigned one.
Action* repeat(Action* action, int times) {
  if (!action) return nullptr;
  times = std::max(times, 0);
  return make<Sequence>(action->getDuration() * static_cast<float>(times), withoutNulls({action}), times);
}

Action* repeatForever(Action* action, bool stopsInner) {
  return action ? make<RepeatForever>(action, stopsInner) : nullptr;
}

Action* whenStopped(Action* action, std::function<void(Node&)> hook) {
  return action ? make<Wrapper>(action, nullptr, std::move(hook)) : nullptr;
}

Action* easeIn(Action* action, float rate) {
  return ease(action, [rate](float t) { return std::pow(t, rate); });
}

// The inverse power: rate 2 becomes 0.5, which takes 0.25 to 0.5. A rate of 0 or less gives a
// linear course.
Action* easeOut(Action* action, float rate) { return easeIn(action, rate > 0 ? 1 / rate : 1); }

// Two mirrored halves that meet at 0.5: with rate 2, 0.25 gives 0.125 and 0.75 gives 0.875.
Action* easeInOut(Action* action, float rate) {
  return ease(action,
              [rate](float t) { return t < 0.5F ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

Action* easeSineIn(Action* action) {
  return ease(action, [](float t) { return 1 - std::cos(t * kPi / 2); });
}

Action* easeSineOut(Action* action) {
  return ease(action, [](float t) { return std::sin(t * kPi / 2); });
}

Action* easeSineInOut(Action* action) {
  return ease(action, [](float t) { return (1 - std::cos(t * kPi)) / 2; });
}

Action* easeElasticIn(Action* action, float period) {
  return ease(action, [period](float t) { return 1 - elasticOut(1 - t, period); });
}

Action* easeElasticOut(Action* action, float period) {
  return ease(action, [period](float t) { return elasticOut(t, period); });
}

Action* easeBackIn(Action* action) { return ease(action, backIn); }

Action* easeBackOut(Action* action) {
  return ease(action, [](float t) { return 1 - backIn(1 - t); });
}

}  // namespace act
