#include "framework/widgets/GuideArrow.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/widgets/Shapes.h"

Node* createGuideArrow(Point arrowPlace, float rotation, std::string_view caption, Point captionPlace,
                       const GuideLook& look) {
  Node* guide = Node::create();
  Sprite* arrow = guide->addAnchored(Sprite::create("newbiearrow.png"), Anchor::Bottom, arrowPlace);
  arrow->setScale(0.5F);
  arrow->setRotation(rotation);
  arrow->runAction(act::repeatForever(
      act::sequence({act::easeIn(act::moveBy(0.5F, look.bob), 2), act::easeOut(act::moveBy(0.5F, -look.bob), 2)})));

  Label* label = Label::create(caption, look.fontSize);
  guide->add(createBlock(Color::Black, {label->getWidth() + 12, label->getHeight() + 6}, look.backdrop), captionPlace);
  guide->add(label, captionPlace);
  return guide;
}
