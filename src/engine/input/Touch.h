#pragma once

#include <span>

#include "engine/core/Geometry.h"

// One finger, in window points with y up.
struct Touch {
  int id = 0;
  Point location;
  Point previous;
  Point start;

  Point delta() const { return location - previous; }
  // The same places with y down from the window's top.
  Point locationInView() const;
  Point previousInView() const;
};

// Hears of one finger at a time.
class TouchListener {
 public:
  // True claims the touch: only then do its later events come.
  virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}
  virtual void onTouchCancelled(const Touch& /*touch*/) {}

 protected:
  ~TouchListener() = default;
};

// Hears of all the fingers that no TouchListener has swallowed.
class MultiTouchListener {
 public:
  virtual void onTouchesBegan(std::span<const Touch> touches) = 0;
  virtual void onTouchesMoved(std::span<const Touch> touches) = 0;
  virtual void onTouchesEnded(std::span<const Touch> touches) = 0;
  virtual void onTouchesCancelled(std::span<const Touch> touches) = 0;

 protected:
  ~MultiTouchListener() = default;
};
