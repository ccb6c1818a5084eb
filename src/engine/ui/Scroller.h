#pragma once

#include <optional>

#include "engine/core/Geometry.h"

enum class ScrollDirection { Vertical, Horizontal };

// The motion of a view that scrolls along one axis: dragging, coasting, springing back and gliding.
// The offset runs from 0, where the content's top or left edge shows, to the range.
class Scroller {
 public:
  // A finger that has moved less than this is still tapping.
  static constexpr float kTapSlop = 10;

  ScrollDirection direction = ScrollDirection::Vertical;
  bool bounces = true;

  float getOffset() const { return offset_; }
  float getRange() const { return range_; }
  void setSizes(Size view, Size content);
  // Where the content's lower-left corner belongs in the view.
  Point getContentPosition() const;
  // How far a finger's movement would scroll.
  float along(Point movement) const;

  void grab();
  void drag(Point movement);
  void letGo() { held_ = false; }
  bool isHeld() const { return held_; }
  // An offset beyond the range means its end, wherever that is by the time of arrival.
  void glideTo(float offset, float seconds);

  // Returns whether the offset has changed.
  bool advance(float dt);

 private:
  struct Glide {
    float from;
    float to;
    float seconds;
    float elapsed = 0;
  };

  float inRange(float offset) const;
  void coast(float dt);

  float offset_ = 0;
  float range_ = 0;
  float restingY_ = 0;
  float speed_ = 0;
  float draggedThisFrame_ = 0;
  bool held_ = false;
  std::optional<Glide> glide_;
};
