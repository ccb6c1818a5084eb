/*
 * Draws the pictures and texts of widgets through nodes that copies share. For that reason each
 * draw sets size, position and scale again just before its visit, and a changed text or style
 * drops the label instead of altering it. A Caption has to be measured before it draws, as measure
 * builds the label.
 */
#include "engine/ui/Look.h"

#include <algorithm>

namespace ui {

Skin::Skin(std::string_view picture) : patch_(picture.empty() ? nullptr : NinePatch::create(picture)) {}

std::string_view Skin::getName() const { return patch_ ? patch_->getPictureName() : std::string_view(); }

Size Skin::getSize() const { return patch_ ? patch_->getPictureSize() : Size(); }

void Skin::draw(DrawList& list, const DrawState& state, const Rect& box, Fit fit, float border) const {
  const Size own = getSize();
  // Covers a Skin without a picture and keeps the divisions below from dividing by zero.
  if (own.width <= 0 || own.height <= 0) return;
  const auto frame = [&](float side) {
    // The limit leaves a centre of 2 points: a border of 40 on a side of 60 becomes 29.
    return fit != Fit::Slice ? 0 : border > 0 ? std::min(border, side / 2 - 1) : side / 3;
  };
  const Point corner{frame(own.width), frame(own.height)};
  patch_->setCentre({corner, {own.width - 2 * corner.x, own.height - 2 * corner.y}});
  // Contain fits a 100 by 50 picture into an 80 by 80 box as 80 by 40.
  patch_->setContentSize(fit == Fit::Contain ? own * std::min(box.size.width / own.width, box.size.height / own.height)
                                             : box.size);
  patch_->setPosition(box.center());
  patch_->visit(list, state);
}

void Caption::setText(std::string_view text) {
  if (std::exchange(text_, std::string(text)) != text_) label_.reset();
}

void Caption::setStyle(const Style& style) {
  if (std::exchange(style_, style) != style) label_.reset();
}

Size Caption::measure(float width) {
  // A width of 0 means no wrapping.
  const Size box{style_.shrinks ? 0 : std::max(width, 0.0F), 0};
  if (!label_ || label_->getBox() != box) label_ = makeRef<::Label>(text_, style_.fontSize, box, style_.align);
  return label_->getContentSize();
}

void Caption::draw(DrawList& list, const DrawState& state, Size box) const {
  if (!label_ || text_.empty()) return;
  // Both alignments count 0, 1, 2 from the top-left corner.
  const Point anchor{static_cast<float>(style_.align) / 2, 1 - static_cast<float>(style_.verticalAlign) / 2};
  // The same fraction of label and box is matched: right and top give (1, 1), placed at the box's
  // far corner.
  label_->setAnchorPoint(anchor);
  label_->setPosition({anchor.x * box.width, anchor.y * box.height});
  label_->setScale(label_->getWidth() > box.width ? box.width / label_->getWidth() : 1);
  label_->visit(list, state);
}

DrawState tinted(DrawState state, Color color) {
  // Multiplies as int, so 255 changes nothing and 128 with 128 gives 64.
  const auto mix = [](int a, int b) { return static_cast<uint8_t>(a * b / 255); };
  state.color = {mix(state.color.r, color.r), mix(state.color.g, color.g), mix(state.color.b, color.b)};
  return state;
}

}  // namespace ui
