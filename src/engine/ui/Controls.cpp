/*
 * Draws the controls that react to touch and turns touches into changes of their state. A react
 * method updates the value first and then calls the handler, so the handler finds the new state in
 * place. The drawLook methods pick skins and tints afresh from the present state, and CheckBox and
 * Slider draw their mark or knob over what their base class drew. TextField passes its touches and
 * layout on to an inner field.
 */
#include "engine/ui/Controls.h"

#include <algorithm>

namespace ui {
namespace {

constexpr Color kPressed{190, 190, 190};
constexpr Color kDisabled{130, 130, 130};
constexpr float kTitleInset = 6;

}  // namespace

Button::Button() {
  setTouchable(true);
  setFit(Fit::Slice);
  title_.setStyle({.fontSize = 22, .shrinks = true});
}

void Button::setText(std::string_view text) {
  title_.setText(text);
  layOut();
}

void Button::setFontSize(float size) {
  title_.setStyle({.fontSize = size, .shrinks = true});
  layOut();
}

Size Button::measure(Size /*fixed*/) {
  const Size title = title_.measure(0);
  // A skin fixes the size whatever the title; without one, a title 80 wide makes a button 80 + 2 *
  // 6 = 92 wide.
  return skin_ ? skin_.getSize() : Size{title.width + 2 * kTitleInset, title.height};
}

void Button::drawLook(DrawList& list, const DrawState& state) {
  DrawState look = state;
  const Skin* skin = &skin_;
  // Disabled goes before pressed. Focus shows only through pressedSkin_; a press without that skin
  // darkens the normal one.
  if (isDimmed() || !isEnabled()) {
    if (disabledSkin_) skin = &disabledSkin_;
    if (!isDimmed()) look = tinted(look, kDisabled);
  } else if (pressedSkin_ && (isPressed() || isFocused())) {
    skin = &pressedSkin_;
  } else if (isPressed()) {
    look = tinted(look, kPressed);
  }
  drawSkin(list, look, *skin);

  // Comes after the skin is drawn, so a press moves just the title down by 1.
  look.transform = look.transform * Transform{.tx = kTitleInset, .ty = isPressed() ? -1.0F : 0.0F};
  title_.draw(list, tinted(look, titleColor_), {getWidth() - 2 * kTitleInset, getHeight()});
}

void CheckBox::react(TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  checked_ = !checked_;
  onChange_(checked_);
}

void CheckBox::drawLook(DrawList& list, const DrawState& state) {
  Button::drawLook(list, state);
  // Uses the untinted `state`, so the mark keeps its colour while the box is pressed.
  if (checked_) mark_.draw(list, state, {{}, getContentSize()}, Fit::Contain);
}

bool Slider::isHitAt(Point world) const {
  const Size knob = knob_.getSize();
  // The knob hangs over the bar's ends by half its width, and that part must take touches too: a
  // bar 200 wide with a knob of 30 reaches 115 from its centre, 15 past each end.
  const Point reach{(getWidth() + knob.width) / 2, std::max(getHeight(), knob.height) / 2};
  const Point fromCentre = toLocal(world) - getContentSize().center();
  return std::abs(fromCentre.x) <= reach.x && std::abs(fromCentre.y) <= reach.y;
}

void Slider::react(TouchEvent event) {
  // A width of 0 would divide by zero below.
  if (event == TouchEvent::Cancelled || getWidth() <= 0) return;
  const int before = getPercent();
  setPercent(static_cast<int>(std::lround(100 * toLocal(getTouch().location).x / getWidth())));
  // Compares what setPercent stored, so a drag within the same percent does not call the handler.
  // On a bar 200 wide, 50 gives 25 percent.
  if (getPercent() != before) onChange_(this);
}

void Slider::drawLook(DrawList& list, const DrawState& state) {
  LoadingBar::drawLook(list, state);
  const Point corner = Point{getFilledWidth(), getHeight() / 2} - knob_.getSize().center();
  knob_.draw(list, isPressed() ? tinted(state, kPressed) : state, {corner, knob_.getSize()}, Fit::Stretch);
}

// The leading "::" picks the global TextField; this class, of the same name, is the widget around
// it.
TextField::TextField() : field_(::TextField::create("", 20)) {
  setTouchable(true);
  setFit(Fit::Slice);
  field_->setAlignment(Align::Left, VerticalAlign::Center);
  addChild(field_);
}

TextField::TextField(const TextField& other)
    : WidgetOf(other), field_(other.field_->clone()), padding_(other.padding_) {
  addChild(field_);
  layOut();
}

void TextField::setPadding(float points) {
  padding_ = points;
  layOut();
}

void TextField::arrange() {
  // However low the widget, one line must fit.
  const float line = field_->getFontSize() * 1.4F;
  // With a height of 30, a padding of 8 and a font size of 20, 14 would be left, so the line's 28
  // is used.
  field_->setBox({std::max(0.0F, getWidth() - 2 * padding_), std::max(line, getHeight() - 2 * padding_)});
  field_->setPosition(getContentSize().center());
}

void TextField::react(TouchEvent event) {
  if (event == TouchEvent::Ended) field_->focus();
}

}  // namespace ui
