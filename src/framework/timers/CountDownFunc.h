#pragma once

#include "engine/scene/Node.h"

// An invisible node that counts a value down, reports each tick, and removes itself on the tick after it reached 0.
// Each event may take the node.
class CountDownFunc : public Node {
 public:
  using Event = SenderCallback<CountDownFunc*>;

  // With `addToScene` it goes straight into the running scene.
  static CountDownFunc* create(float seconds, bool addToScene);
  explicit CountDownFunc(float seconds) : start_(seconds), value_(seconds) {}

  void run(float step, float interval, int repeat = kForever, float delay = 0);
  // Every frame, by the frame's own time.
  void run(float step);
  // Fires the time-up event and removes the node.
  void stop();

  // Counting up never ends by itself.
  void setCountsUp(bool up) { countsUp_ = up; }
  float getValue() const { return value_; }

  void setTimeStartEvent(Event event) { onStart_ = std::move(event); }
  void setTimeDownEvent(Event event) { onTick_ = std::move(event); }
  void setTimesUpEvent(Event event) { onTimeUp_ = std::move(event); }

 private:
  void tick(float elapsed);

  float start_;
  float value_;
  float step_ = 1;
  bool byFrameTime_ = false;
  bool countsUp_ = false;
  Event onStart_;
  Event onTick_;
  Event onTimeUp_;
};
