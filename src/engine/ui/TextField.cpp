/*
 * Edits a line of UTF-8 text and shows it through a label. One shared slot names the field that
 * has the focus, so focusing one field blurs the other. The host's input arrives through insert,
 * deleteBackward and setComposition; these change the strings, and refresh then rebuilds the label
 * from them. Events go out through announce, which refreshes first, so a listener meets the field
 * in its new state.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Singleton.h"
#include "engine/core/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace {

// The caret shows during frames 0 to 29, hides during 30 to 59, and so on.
constexpr uint64_t kBlinkFrames = 30;

struct KeyboardFocus {
  Weak<TextField> field;
};

}  // namespace

TextField* TextField::create(std::string_view placeholder, float fontSize, Size box, Align align) {
  return make<TextField>(placeholder, fontSize, box, align);
}

TextField* TextField::focused() { return singleton<KeyboardFocus>()->field; }

TextField::TextField(std::string_view placeholder, float fontSize, Size box, Align align)
    : label_(addAnchored(Label::create("", fontSize, box, align), Anchor::BottomLeft, {})),
      placeholder_(placeholder),
      align_(align) {
  setAnchorPoint(Anchor::Center);
  setCascadeOpacity(true);
  refresh();
}

TextField* TextField::clone() const {
  auto* twin = create(placeholder_, getFontSize(), label_->getBox());
  twin->text_ = text_;
  twin->placeholderColor_ = placeholderColor_;
  twin->maxLength_ = maxLength_;
  twin->masked_ = masked_;
  twin->setAlignment(align_, verticalAlign_);
  // The members above were written directly; this call also runs refresh, which brings them into
  // the label.
  twin->setColor(getColor());
  return twin;
}

void TextField::setText(std::string_view text) {
  // The maximum length is not applied here, only in insert.
  text_ = text;
  refresh();
}

void TextField::setPlaceholder(std::string_view placeholder) {
  placeholder_ = placeholder;
  refresh();
}

void TextField::setColor(Color color) {
  Node::setColor(color);
  refresh();
}

void TextField::setPlaceholderColor(Color color) {
  placeholderColor_ = color;
  refresh();
}

void TextField::setFontSize(float size) {
  label_->setFontSize(size);
  refresh();
}

void TextField::setBox(Size box) {
  label_->setBox(box);
  refresh();
}

void TextField::setAlignment(Align align, VerticalAlign verticalAlign) {
  align_ = align;
  verticalAlign_ = verticalAlign;
  label_->setAlignment(align, verticalAlign);
}

void TextField::setMasked(bool masked) {
  masked_ = masked;
  refresh();
}

void TextField::focus() {
  if (isFocused()) return;
  // The other field reports Blurred before this one takes the slot and reports Focused.
  if (TextField* other = focused()) other->blur();
  singleton<KeyboardFocus>()->field = this;
  announce(Event::Focused);
}

void TextField::blur() {
  if (!isFocused()) return;
  // The slot is emptied before announce, so that refresh already sees an unfocused field and can
  // show the placeholder. Uncommitted text is dropped, not added to the text.
  singleton<KeyboardFocus>()->field.reset();
  composition_.clear();
  announce(Event::Blurred);
}

void TextField::insert(std::string_view text) {
  // A listener may remove the field during Inserted, and blur still has to run on it afterwards.
  const Ref<TextField> alive = this;
  const size_t lineBreak = text.find('\n');
  const size_t before = text_.size();
  // Only what precedes the first line break is taken: "ab\ncd" adds "ab" and then blurs. Control
  // characters are skipped, and the limit is checked for each character, so a long paste is cut
  // where the field is full.
  for (const char32_t character : Utf8::decode(text.substr(0, lineBreak))) {
    if (character >= U' ' && (maxLength_ == 0 || Utf8::length(text_) < maxLength_)) text_ += Utf8::encode(character);
  }
  setComposition("");
  if (text_.size() != before) announce(Event::Inserted);
  if (lineBreak != std::string_view::npos) blur();
}

void TextField::deleteBackward() {
  if (text_.empty()) return;
  // Cuts a whole character, which may be several bytes: "aé" shrinks from three bytes to one.
  text_.resize(Utf8::prefix(text_, Utf8::length(text_) - 1).size());
  announce(Event::Deleted);
}

void TextField::setComposition(std::string_view text) {
  composition_ = text;
  refresh();
}

void TextField::announce(Event event) {
  refresh();
  onEvent_(event);
}

void TextField::refresh() {
  const std::string typed = (masked_ ? std::string(Utf8::length(text_), '*') : text_) + composition_;
  label_->setColor(showsPlaceholder() ? placeholderColor_ : getColor());
  label_->setString(showsPlaceholder() ? placeholder_ : typed);
  // While typing, the end of the text is what matters.
  for (std::string_view tail = typed; isFocused() && label_->isCutOff() && Utf8::length(tail) > 1;) {
    Utf8::pop(tail);
    label_->setString(tail);
  }
  // An empty field keeps the height of a line, so that it does not jump.
  setContentSize({label_->getWidth(), std::max(label_->getHeight(), label_->getFontSize())});
}

Rect TextField::caret() const { return {label_->getTextEnd() + Point{1, 1}, {2, label_->getFontSize() * 1.1F}}; }

Rect TextField::getCaretBox() const { return getTransformToWorld().apply(caret()); }

void TextField::draw(DrawList& list, const DrawState& state) {
  if (!isFocused() || Director::getInstance()->getFrameCount() / kBlinkFrames % 2 != 0) return;
  list.addRectangle(caret(), state.transform, {state.color, state.opacity});
}

void TextField::onExit() {
  blur();
  Node::onExit();
}

void TextField::onVisibilityChanged() {
  // A hidden field gives up the focus, so that typing does not go on into it unseen.
  if (!isShown()) blur();
}
