#include "framework/widgets/TQScrollBar.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace {

constexpr char kSheet[] = "ui/SliderUI.plist";
constexpr char kTexture[] = "ui/SliderUI.pvr.ccz";

}  // namespace

TQScrollBar* TQScrollBar::create(int priority, int width, Listener listener) {
  return make<TQScrollBar>(priority, width, std::move(listener));
}

TQScrollBar::TQScrollBar(int priority, int width, Listener listener) : listener_(std::move(listener)) {
  SpriteFrameCache::getInstance()->addSheet(kSheet);
  Sprite* track = add(Sprite::create("conversionSliderScroller2.png"), {});
  track->stretchTo({width, track->getHeight()});
  add(Sprite::create("conversionSliderScroller.png"), {width / 2, 0})->setFlipX(true);
  add(Sprite::create("conversionSliderScroller.png"), {-width / 2, 0});

  knob_ = Sprite::create("conversionSliderButton.png");
  Node::setContentSize({width, knob_->getHeight()});
  add(knob_.get(), {-reach(), 0});
  setTouchPriority(priority);
  setTouchEnabled(true);
}

TQScrollBar::~TQScrollBar() {
  SpriteFrameCache::getInstance()->removeSheet(kSheet);
  TextureCache::getInstance()->remove(kTexture);
}

bool TQScrollBar::onTouchBegan(const Touch& touch) {
  return isShown() && Rect(-getContentSize().center(), getContentSize()).contains(toLocal(touch.location));
}

void TQScrollBar::onTouchMoved(const Touch& touch) {
  if (reach() <= 0) return;
  knob_->setPositionX(std::clamp(toLocal(touch.location).x, -reach(), reach()));
  value_ = (knob_->getPositionX() + reach()) / (2 * reach());
  listener_(this);
}
