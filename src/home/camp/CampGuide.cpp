#include "home/camp/CampGuide.h"

#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/widgets/Shapes.h"

namespace CampGuide {
namespace {

struct Pointer {
  Point tip;
  float rotation;  // 0 points down
  Point bob;
  Point captionPlace;
};

Node* create(const Pointer& pointer, std::string_view caption) {
  Node* guide = Node::create();
  guide->setZOrder(10);
  Sprite* arrow = guide->addAnchored(Sprite::create("newbiearrow.png"), Anchor::Bottom, pointer.tip);
  arrow->setScale(0.5F);
  arrow->setRotation(pointer.rotation);
  arrow->runAction(
      act::repeatForever(act::sequence({act::moveBy(0.5F, pointer.bob), act::moveBy(0.5F, -pointer.bob)})));

  Label* label = Label::create(caption, 20);
  guide->add(createBlock(Color::Black, {label->getWidth() + 16, label->getHeight() + 8}, 120), pointer.captionPlace);
  guide->add(label, pointer.captionPlace);
  return guide;
}

}  // namespace

Node* pointAtCard(int queued) {
  return create({{115, 45}, 130, {-10, 10}, {230, -12}},
                queued == 0 ? "点击兵牌开始训练步枪兵" : strf("还需要训练 %d 名", kTroopsAsked - queued));
}

Node* pointAtBoost() {
  return create({winCenter() + Point{-150, 180}, 0, {0, -10}, winCenter() + Point{-150, 240}}, "点击加速按钮完成训练");
}

Node* pointAtConfirm() {
  return create({winCenter() + Point{100, -130}, 180, {0, 10}, winCenter() + Point{100, -190}}, "点击确定完成训练");
}

}  // namespace CampGuide
