#include "framework/widgets/Bars.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "framework/widgets/Digits.h"

namespace {

// 0 of 0 is an empty bar.
Rect cropped(Rect full, float fraction) {
  full.size.width *= fraction > 0 ? std::min(fraction, 1.F) : 0;
  return full;
}

}  // namespace

TQProgressBar* TQProgressBar::create(Sprite* fill, Sprite* back) { return make<TQProgressBar>(fill, back); }

TQProgressBar::TQProgressBar(Sprite* fill, Sprite* back) : fill_(fill), back_(back), fullRect_(fill->getTextureRect()) {
  back->setTag(kBackTag);
  for (Sprite* part : {back, fill}) addAnchored(part, Anchor::BottomLeft, {});
  Node::setCascadeOpacity(true);
}

void TQProgressBar::updatePercentage(float fraction) {
  fraction_ = fraction;
  fill_->setTextureRect(cropped(fullRect_, fraction));
}

void TQProgressBar::setContentSize(Size size) {
  Layer::setContentSize(size);
  back_->stretchTo(size);
  fill_->setTextureRect(fullRect_);
  fill_->stretchTo(size);
  updatePercentage(fraction_);
}

void TQProgressBar::setOpacity(uint8_t opacity) {
  for (Node* child : getChildren()) child->setOpacity(opacity);
}

MyLevelBar* MyLevelBar::create(Sprite* fill, Sprite* back, Size size) {
  auto* bar = make<MyLevelBar>(fill, back);
  bar->setContentSize(size);
  return bar;
}

MyLevelBar::MyLevelBar(Sprite* fill, Sprite* back) : TQProgressBar(fill, back), label_(Digits::kNumber5.label("0")) {
  Node::addChild(label_, 3);
}

void MyLevelBar::setLevel(int level) {
  level_ = level;
  label_->setString(std::to_string(level));
}

void MyLevelBar::setContentSize(Size size) {
  TQProgressBar::setContentSize(size);
  label_->setScale(size.height * 2 / label_->getHeight());
  label_->setPosition({size.width / 2, size.height});
}

MyProgressBar* MyProgressBar::create(Sprite* fill, Sprite* back, int capacity) {
  return make<MyProgressBar>(fill, back, capacity);
}

MyProgressBar::MyProgressBar(Sprite* fill, Sprite* back, int capacity)
    : TQProgressBar(fill, back),
      label_(Digits::kNumber2.label("")),
      capacity_(std::max(capacity, 0)),
      barSize_(back->getContentSize()) {
  addAnchored(label_.get(), Anchor::Center, barSize_.center());
  setCapacity(capacity_);
}

void MyProgressBar::setCapacity(int value) {
  value = std::clamp(value, 0, capacity_);
  updatePercentage(static_cast<float>(value) / static_cast<float>(std::max(capacity_, 1)));
  label_->setString(strf("%d/%d", value, capacity_));
  label_->setScale(barSize_.width * 0.75F / label_->getWidth());
}

MyXueTiao* MyXueTiao::create(std::string_view picture) { return make<MyXueTiao>(picture); }

MyXueTiao::MyXueTiao(std::string_view picture) : Sprite(picture), fullRect_(getTextureRect()) {
  setAnchorPoint(Anchor::Left);
}

void MyXueTiao::updatePercentage(float fraction) {
  fraction_ = fraction;
  setTextureRect(cropped(fullRect_, fraction));
}
