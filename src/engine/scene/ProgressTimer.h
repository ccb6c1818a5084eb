#pragma once

#include "engine/scene/Node.h"

class Sprite;

// Shows a share of a sprite's picture, in the sprite's colour and opacity: a sector swept clockwise from twelve
// o'clock, or a bar growing from the left. Reversed, it goes the other way.
class ProgressTimer : public Node {
 public:
  enum class Shape { Radial, Bar };

  static ProgressTimer* create(Sprite* sprite, Shape shape = Shape::Radial);
  ProgressTimer(Sprite* sprite, Shape shape);

  // From 0 to 100.
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  void setReversed(bool reversed) { reversed_ = reversed; }
  Sprite* getSprite() const;

  std::string_view getPictureName() const override;

 protected:
  void draw(DrawList& list, const DrawState& state) override;

 private:
  // The shown part as a fan of corners, in fractions of the picture.
  std::vector<Point> outline() const;

  Ref<Sprite> sprite_;
  Shape shape_;
  float percentage_ = 0;
  bool reversed_ = false;
};

namespace act {
// For progress timers.
Action* progressFromTo(float seconds, float from, float to);
}  // namespace act
