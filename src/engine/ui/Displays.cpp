/*
 * Implements the widgets that show pictures, text, atlas digits and percentage bars. Setters that
 * can change a widget's own size call layOut once the new value is stored. A percentage only moves
 * a clip edge, so setPercent leaves the layout alone.
 */
#include "engine/ui/Displays.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace ui {

ImageView* ImageView::create(std::string_view picture) {
  auto* image = create();
  image->setPicture(picture);
  return image;
}

void ImageView::setPicture(std::string_view picture) {
  skin_ = picture;
  layOut();
}

void ImageView::drawSkin(DrawList& list, const DrawState& state, const Skin& skin) const {
  skin.draw(list, state, {{}, getContentSize()}, fit_, border_);
}

Label* Label::create(std::string_view text, float fontSize) {
  auto* label = create();
  // The style goes straight to the caption, as setText below lays the label out once for both.
  label->caption_.setStyle({.fontSize = fontSize});
  label->setText(text);
  return label;
}

void Label::setText(std::string_view text) {
  caption_.setText(text);
  layOut();
}

void Label::setTextStyle(const Caption::Style& style) {
  caption_.setStyle(style);
  layOut();
}

void AtlasLabel::setAtlas(std::string picture, Size cell, char firstCharacter) {
  picture_ = std::move(picture);
  cell_ = cell;
  firstCharacter_ = firstCharacter;
  // Builds the digits again from the text already held, so atlas and text may be set in either
  // order.
  setText(getText());
}

void AtlasLabel::setText(std::string_view text) {
  text_ = text;
  if (!picture_.empty()) digits_ = makeRef<::AtlasLabel>(text_, picture_, cell_, firstCharacter_);
  layOut();
}

void AtlasLabel::drawLook(DrawList& list, const DrawState& state) {
  if (digits_) digits_->visit(list, state);
}

void LoadingBar::setPercent(int percent) { percent_ = std::clamp(percent, 0, 100); }

void LoadingBar::drawLook(DrawList& list, const DrawState& state) {
  drawSkin(list, state, track_);
  // The picture is drawn at full size and cut, not squeezed: 25 percent of 200 points clips at 50.
  list.pushClip(state.transform.apply(Rect(0, 0, getFilledWidth(), getHeight())));
  drawSkin(list, state, skin_);
  list.popClip();
}

}  // namespace ui
