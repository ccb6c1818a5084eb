#pragma once

#include "engine/scene/Node.h"

namespace ui {
class LoadingBar;
class Widget;
}  // namespace ui

// Invisible nodes that count down in a layout's widgets. They tick while they are in the running scene.

// Counts down in a text widget, and empties it at the end.
class TQTimerFunc : public Node {
 public:
  using Listener = SenderCallback<TQTimerFunc*>;

  // Null without a widget, or when a number is 0.
  static TQTimerFunc* create(ui::Widget* label, int start, int step, float interval, bool inMinutes);
  TQTimerFunc(ui::Widget* label, int start, int step, float interval, bool inMinutes);

  void run() { schedule(&TQTimerFunc::tick, interval_); }
  // Starts again; stops when either is 0.
  void setTime(int start, int step);
  int getRemaining() const { return remaining_; }
  ui::Widget* getUILabel() const;

  // The tick's listener may see a value below 0.
  void setDoTimeDown(Listener listener) { onTick_ = std::move(listener); }
  void setDoTimeEnd(Listener listener) { onEnd_ = std::move(listener); }

 private:
  void tick();

  Weak<ui::Widget> label_;
  int remaining_;
  int step_;
  float interval_;
  bool inMinutes_;
  Listener onTick_;
  Listener onEnd_;
};

// Empties a loading bar over a cool-down.
class CountDownMaskFunc : public Node {
 public:
  // Null without a bar, or with 0 seconds.
  static CountDownMaskFunc* create(ui::LoadingBar* bar, int seconds);
  CountDownMaskFunc(ui::LoadingBar* bar, int seconds);

  void run();
  void setTimeUpEvent(Callback listener) { onTimeUp_ = std::move(listener); }

 private:
  void tick(float elapsed);

  Weak<ui::LoadingBar> bar_;
  float total_;
  float remaining_;
  Callback onTimeUp_;
};
