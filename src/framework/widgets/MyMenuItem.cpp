#include "framework/widgets/MyMenuItem.h"

#include "engine/actions/Actions.h"

namespace {

constexpr int kPressActionTag = 10;
constexpr int kDisabledImageTag = 12;

}  // namespace

MyMenuItem* MyMenuItem::create(Node* image, MenuCallback callback) {
  image->setCascadeOpacity(true);
  return create(image, nullptr, std::move(callback));
}

MyMenuItem* MyMenuItem::create(Node* image, Node* disabledImage, MenuCallback callback) {
  auto* item = make<MyMenuItem>();
  item->initWithImage(image, std::move(callback));
  item->disabledImage_ = disabledImage;
  return item;
}

void MyMenuItem::initWithImage(Node* image, MenuCallback callback) {
  image_ = image;
  normalColor_ = image->getColor();
  setCallback(std::move(callback));
  addChild(image);
  setContentSize(image->getContentSize());
  image->setAnchorPoint(Anchor::BottomLeft);
}

void MyMenuItem::setDisabled(bool enabled) {
  setEnabled(enabled);
  if (!disabledImage_) {
    image_->setColor(enabled ? normalColor_ : Color::Gray);
  } else if (enabled) {
    removeChild(disabledImage_);
  } else if (!disabledImage_->getParent()) {
    disabledImage_->stretchTo(image_->getContentSize());
    disabledImage_->setAnchorPoint(Anchor::BottomLeft);
    addChild(disabledImage_, 10, kDisabledImageTag);
  }
}

void MyMenuItem::selected() {
  if (!isEnabled()) return;
  if (!isSelected() && !getActionByTag(kPressActionTag)) restingScale_ = getScale();
  MenuItem::selected();
  easeScaleTo(restingScale_ * 0.9F);
}

void MyMenuItem::unselected() {
  if (isSelected()) easeScaleTo(restingScale_);
  MenuItem::unselected();
}

void MyMenuItem::easeScaleTo(float scale) {
  stopActionByTag(kPressActionTag);
  runAction(act::scaleTo(0.1F, scale), kPressActionTag);
}
