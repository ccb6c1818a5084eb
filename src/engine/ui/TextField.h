#pragma once

#include <string>
#include <string_view>

#include "engine/text/Label.h"

// Text that the player types, with a placeholder while there is none. It is anchored at its centre and takes no
// touches itself: whoever owns the box around it calls focus(). The input method is on while a field has the focus.
class TextField : public Node {
 public:
  enum class Event { Focused, Blurred, Inserted, Deleted };

  // The box works as a Label's.
  static TextField* create(std::string_view placeholder, float fontSize, Size box = {}, Align align = Align::Left);
  // The field that the keyboard writes into, or null.
  static TextField* focused();

  TextField(std::string_view placeholder, float fontSize, Size box, Align align);
  // With the same text and looks, and no listener.
  TextField* clone() const;

  // Fires no event.
  void setText(std::string_view text);
  const std::string& getText() const { return text_; }
  void setPlaceholder(std::string_view placeholder);
  const std::string& getPlaceholder() const { return placeholder_; }

  void setColor(Color color) override;
  void setPlaceholderColor(Color color);
  void setFontSize(float size);
  float getFontSize() const { return label_->getFontSize(); }
  void setBox(Size box);
  void setAlignment(Align align, VerticalAlign verticalAlign);
  // In characters; 0 is no limit.
  void setMaxLength(size_t characters) { maxLength_ = characters; }
  // For passwords.
  void setMasked(bool masked);
  // Events come after the change.
  void onEvent(SenderCallback<Event> callback) { onEvent_ = std::move(callback); }

  void focus();
  void blur();
  bool isFocused() const { return focused() == this; }

  // For the host. A line break ends the input.
  void insert(std::string_view text);
  void deleteBackward();
  // What the input method has not yet committed.
  void setComposition(std::string_view text);
  bool isComposing() const { return !composition_.empty(); }
  // In the window; the input method puts its candidates beside it.
  Rect getCaretBox() const;

  void onExit() override;

 protected:
  void draw(DrawList& list, const DrawState& state) override;
  void onVisibilityChanged() override;

 private:
  bool showsPlaceholder() const { return text_.empty() && composition_.empty() && !isFocused(); }
  Rect caret() const;
  void refresh();
  void announce(Event event);

  Ref<Label> label_;
  std::string text_;
  std::string placeholder_;
  std::string composition_;
  Color placeholderColor_{127, 127, 127};
  Align align_;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;
  size_t maxLength_ = 0;
  bool masked_ = false;
  SenderCallback<Event> onEvent_;
};
