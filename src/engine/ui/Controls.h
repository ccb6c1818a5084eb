#pragma once

#include "engine/ui/Displays.h"
#include "engine/ui/TextField.h"

// The widgets that the player works.
namespace ui {

// A picture with a title. A look that has no picture of its own is the normal one, darkened.
class Button : public WidgetOf<Button, ImageView> {
 public:
  Button();

  // Also shown while it is focused.
  void setPressedPicture(std::string_view picture) { pressedSkin_ = picture; }
  // Shown while it is dimmed or disabled.
  void setDisabledPicture(std::string_view picture) { disabledSkin_ = picture; }

  void setText(std::string_view text) override;
  std::string getText() const override { return title_.getText(); }
  std::string_view getShownText() const override { return title_.getText(); }
  void setFontSize(float size);
  void setTextColor(Color color) { titleColor_ = color; }

 protected:
  Size measure(Size fixed) override;
  void drawLook(DrawList& list, const DrawState& state) override;

 private:
  Skin pressedSkin_;
  Skin disabledSkin_;
  Caption title_;
  Color titleColor_;
};

// A button that a tap ticks and clears.
class CheckBox : public WidgetOf<CheckBox, Button> {
 public:
  CheckBox() = default;
  CheckBox(const CheckBox& other) : WidgetOf(other), mark_(other.mark_), checked_(other.checked_) {}

  void setMark(std::string_view picture) { mark_ = picture; }
  // Does not call back.
  void setChecked(bool checked) { checked_ = checked; }
  bool isChecked() const { return checked_; }
  void onChange(SenderCallback<bool> callback) { onChange_ = std::move(callback); }

 protected:
  void react(TouchEvent event) override;
  void drawLook(DrawList& list, const DrawState& state) override;

 private:
  Skin mark_;
  bool checked_ = false;
  SenderCallback<bool> onChange_;
};

// A bar with a knob that sets whole percents.
class Slider : public WidgetOf<Slider, LoadingBar> {
 public:
  Slider() { setTouchable(true); }
  Slider(const Slider& other) : WidgetOf(other), knob_(other.knob_) {}

  void setKnob(std::string_view picture) { knob_ = picture; }
  // Called when the player changes the percentage; setPercent does not call it.
  void onChange(SenderCallback<Slider*> callback) { onChange_ = std::move(callback); }

  bool isHitAt(Point world) const override;
  bool keepsDrags() const override { return true; }

 protected:
  void react(TouchEvent event) override;
  void drawLook(DrawList& list, const DrawState& state) override;

 private:
  Skin knob_;
  SenderCallback<Slider*> onChange_;
};

// A text field over an optional picture; a tap gives it the keyboard. It must be given a size.
class TextField : public WidgetOf<TextField, ImageView> {
 public:
  TextField();
  TextField(const TextField& other);

  // The field itself: its placeholder, looks, limit, events and focus.
  ::TextField& field() const { return *field_; }
  void setText(std::string_view text) override { field_->setText(text); }
  std::string getText() const override { return field_->getText(); }
  void setPadding(float points);

 protected:
  void arrange() override;
  void react(TouchEvent event) override;

 private:
  Ref<::TextField> field_;
  float padding_ = 6;
};

}  // namespace ui
