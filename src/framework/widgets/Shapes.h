#pragma once

#include "engine/scene/Sprite.h"

// Plain pieces that panels are put together from.

// A rectangle of one colour, anchored at its centre. It gets its size by scaling, which would stretch children too.
Sprite* createBlock(Color color, Size size, uint8_t opacity = 255);
// A black block over the whole window.
Sprite* createBackdrop(uint8_t opacity);
// An invisible box to hold children, anchored at its centre.
Sprite* createContainer(Size size);
// A picture in another colour, such as a button's pressed look.
Sprite* createTinted(std::string_view picture, Color color = Color::Gray);

// The red line that strikes out an old price. It runs from its own position to the end point, both counted from where
// the node lies.
class TQLineSprite : public Node {
 public:
  static TQLineSprite* create(Point start, Point end);

  void setEndPosition(Point end) { end_ = end; }
  Point getEndPosition() const { return end_; }

 protected:
  void draw(DrawList& list, const DrawState& state) override;

 private:
  Point end_;
};
