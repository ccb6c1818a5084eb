/*
 * Works out how far a scrolled content has moved, from drags, glides and coasting. The offset runs
 * from 0 at the start of the content to range_ at its end. Each advance follows one source of
 * motion: a hold comes before a glide, and a glide before coasting.
 */
#include "engine/ui/Scroller.h"

#include <algorithm>
#include <utility>

namespace {

// Rates of decay, per second.
constexpr float kFriction = 4;
// Replaces kFriction beyond an edge: after 0.1 seconds about 2 percent of the speed is left, not
// 67.
constexpr float kEdgeFriction = 40;
constexpr float kSpring = 14;
// Points per second.
constexpr float kSlowest = 15;
constexpr float kFastest = 4000;

}  // namespace

void Scroller::setSizes(Size view, Size content) {
  const bool vertical = direction == ScrollDirection::Vertical;
  const float range = std::max(0.0F, vertical ? content.height - view.height : content.width - view.width);
  restingY_ = view.height - content.height;
  // Unchanged sizes leave the offset alone, so a spring back from the edge is not cut short.
  if (std::exchange(range_, range) != range && !held_) offset_ = inRange(offset_);
}

// With a view 300 high and content of 1000, offset 0 puts the content at y -700 and offset 700
// puts it at 0.
Point Scroller::getContentPosition() const {
  return direction == ScrollDirection::Vertical ? Point{0, restingY_ + offset_} : Point{-offset_, 0};
}

float Scroller::along(Point movement) const {
  return direction == ScrollDirection::Vertical ? movement.y : -movement.x;
}

float Scroller::inRange(float offset) const { return std::clamp(offset, 0.0F, range_); }

void Scroller::grab() {
  held_ = true;
  speed_ = 0;
  draggedThisFrame_ = 0;
  glide_.reset();
}

void Scroller::drag(Point movement) {
  const float distance = along(movement);
  draggedThisFrame_ += distance;
  // Past an edge the content follows at 0.4: dragging by -10 from offset 0 gives -4 if it bounces,
  // otherwise 0.
  const float resistance = offset_ + distance == inRange(offset_ + distance) ? 1 : 0.4F;
  offset_ = bounces ? offset_ + distance * resistance : inRange(offset_ + distance);
}

void Scroller::glideTo(float offset, float seconds) {
  speed_ = 0;
  glide_.reset();
  if (seconds > 0) {
    glide_ = Glide{.from = offset_, .to = offset, .seconds = seconds};
  } else {
    offset_ = inRange(offset);
  }
}

bool Scroller::advance(float dt) {
  const float before = offset_;
  if (held_) {
    // Averaged over a few frames, as a finger does not report in every one.
    if (dt > 0)
      speed_ = std::clamp(std::lerp(speed_, std::exchange(draggedThisFrame_, 0) / dt, 0.4F), -kFastest, kFastest);
  } else if (glide_) {
    const float left = std::max(0.0F, 1 - (glide_->elapsed += dt) / glide_->seconds);
    // Slows towards the target: halfway through the time a quarter of the distance is left. The
    // target is clamped at each step, so a changed range still counts.
    offset_ = std::lerp(inRange(glide_->to), glide_->from, left * left);
    if (left == 0) glide_.reset();
  } else {
    coast(dt);
  }
  return offset_ != before;
}

void Scroller::coast(float dt) {
  offset_ += speed_ * dt;
  const float beyond = offset_ - inRange(offset_);
  // The exponential makes the decay independent of the frame rate.
  speed_ *= std::exp(-dt * (beyond == 0 ? kFriction : kEdgeFriction));
  if (std::abs(speed_) < kSlowest) speed_ = 0;
  const bool springing = bounces && std::abs(beyond) > 0.5F;
  // An overshoot of 20 shrinks to about 10 in 0.05 seconds; one of half a point or less snaps to
  // the edge.
  offset_ = inRange(offset_) + (springing ? beyond * std::exp(-dt * kSpring) : 0);
}
