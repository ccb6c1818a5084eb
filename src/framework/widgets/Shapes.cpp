#include "framework/widgets/Shapes.h"

#include "engine/scene/Director.h"

Sprite* createBlock(Color color, Size size, uint8_t opacity) {
  Sprite* block = createTinted("ui/whiteImage.jpg", color);
  block->stretchTo(size);
  block->setOpacity(opacity);
  return block;
}

Sprite* createBackdrop(uint8_t opacity) {
  Sprite* backdrop = createBlock(Color::Black, winSize(), opacity);
  backdrop->setPosition(winCenter());
  return backdrop;
}

Sprite* createContainer(Size size) {
  Sprite* container = Sprite::create();
  container->setContentSize(size);
  return container;
}

Sprite* createTinted(std::string_view picture, Color color) {
  Sprite* sprite = Sprite::create(picture);
  sprite->setColor(color);
  return sprite;
}

TQLineSprite* TQLineSprite::create(Point start, Point end) {
  auto* line = make<TQLineSprite>();
  line->setPosition(start);
  line->setEndPosition(end);
  return line;
}

void TQLineSprite::draw(DrawList& list, const DrawState& state) {
  list.addLine(getPosition(), end_, 3, state.transform, {Color::Red, state.opacity});
}
