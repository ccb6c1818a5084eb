#pragma once

#include "engine/text/GlyphLabels.h"

// A counter that rolls towards its target, a fifth of the way at each tick.
class MyAtlasNumber : public AtlasLabel {
 public:
  static MyAtlasNumber* create();
  MyAtlasNumber();

  void setNumber(float target);
  void setNumberNoFx(float number);
  // Changes the target without starting to roll.
  void setTargetNumber(float target) { target_ = target; }
  float getTargetNumber() const { return target_; }
  int64_t getNowNumber() const { return shown_; }
  void setNowNumber(int64_t number);

  void cleanup() override;

 private:
  void roll();

  int64_t shown_ = 0;
  float target_ = 0;
};
