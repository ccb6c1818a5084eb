#include "framework/widgets/GuideArrow.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/widgets/Shapes.h"

Node* createGuideArrow(Point arrowPlace, float rotation, std::string_view caption, Point captionPlace) {
  Node* guide = Node::create();
  Sprite* arrow = guide->addAnchored(Sprite::create("newbiearrow.png"), Anchor::Bottom, arrowPlace);
  arrow->setScale(0.5F);
  arrow->setRotation(rotation);
  arrow->runAction(act::repeatForever(
      act::sequence({act::easeIn(act::moveBy(0.5F, {0, -10}), 2), act::easeOut(act::moveBy(0.5F, {0, 10}), 2)})));

  Label* label = Label::create(caption, 25);
  guide->add(createBlock(Color::Black, {label->getWidth() + 12, label->getHeight() + 6}, 180), captionPlace);
  guide->add(label, captionPlace);
  return guide;
}
