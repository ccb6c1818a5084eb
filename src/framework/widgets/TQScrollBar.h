#pragma once

#include "engine/scene/Layer.h"

// A horizontal slider, built around its origin, that reports a value from 0 to 1 at every move of its knob.
class TQScrollBar : public Layer {
 public:
  using Listener = SenderCallback<TQScrollBar*>;

  static TQScrollBar* create(int priority, int width, Listener listener);
  TQScrollBar(int priority, int width, Listener listener);
  ~TQScrollBar() override;

  float getValue() const { return value_; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;

 private:
  // How far the knob can go to either side.
  float reach() const { return (getWidth() - knob_->getWidth()) / 2; }

  Ref<Node> knob_;
  Listener listener_;
  float value_ = 0;
};
