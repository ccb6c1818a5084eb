#pragma once

#include "engine/text/GlyphLabels.h"
#include "engine/ui/Look.h"
#include "engine/ui/Widget.h"

// The widgets that only show something.
namespace ui {

// A picture: at its own size, or fitted into the size that the widget was given.
class ImageView : public WidgetOf<ImageView> {
 public:
  using WidgetOf::create;
  static ImageView* create(std::string_view picture);

  void setPicture(std::string_view picture) override;
  std::string_view getPictureName() const override { return skin_.getName(); }
  Size getPictureSize() const { return skin_.getSize(); }
  void setFit(Fit fit) { fit_ = fit; }
  void setBorder(float points) { border_ = points; }

 protected:
  Size measure(Size /*fixed*/) override { return skin_.getSize(); }
  void drawLook(DrawList& list, const DrawState& state) override { drawSkin(list, state, skin_); }
  void drawSkin(DrawList& list, const DrawState& state, const Skin& skin) const;

  Skin skin_;

 private:
  Fit fit_ = Fit::Contain;
  float border_ = 0;
};

// Text in the widget's colour, wrapped to its width if it was given one.
class Label : public WidgetOf<Label> {
 public:
  using WidgetOf::create;
  static Label* create(std::string_view text, float fontSize);

  void setText(std::string_view text) override;
  std::string getText() const override { return caption_.getText(); }
  std::string_view getShownText() const override { return caption_.getText(); }
  void setTextStyle(const Caption::Style& style);
  const Caption::Style& getTextStyle() const { return caption_.getStyle(); }
  // What draws the text, once measured.
  const ::Label* getTextLabel() const { return caption_.getLabel(); }

 protected:
  Size measure(Size fixed) override { return caption_.measure(fixed.width); }
  void drawLook(DrawList& list, const DrawState& state) override { caption_.draw(list, state, getContentSize()); }

 private:
  Caption caption_;
};

// A number in the digits of an atlas.
class AtlasLabel : public WidgetOf<AtlasLabel> {
 public:
  void setAtlas(std::string picture, Size cell, char firstCharacter);
  void setText(std::string_view text) override;
  std::string getText() const override { return text_; }
  std::string_view getShownText() const override { return text_; }

 protected:
  Size measure(Size /*fixed*/) override { return digits_ ? digits_->getContentSize() : Size(); }
  void drawLook(DrawList& list, const DrawState& state) override;

 private:
  std::string text_;
  std::string picture_;
  Size cell_;
  char firstCharacter_ = '0';
  Ref<::AtlasLabel> digits_;
};

// Shows its picture from the left up to a percentage, over an optional track.
class LoadingBar : public WidgetOf<LoadingBar, ImageView> {
 public:
  LoadingBar() { setFit(Fit::Slice); }

  // Kept within 0 to 100.
  void setPercent(int percent);
  int getPercent() const { return percent_; }
  void setTrack(std::string_view picture) { track_ = picture; }

 protected:
  void drawLook(DrawList& list, const DrawState& state) override;
  float getFilledWidth() const { return getWidth() * static_cast<float>(percent_) / 100; }

 private:
  Skin track_;
  int percent_ = 0;
};

}  // namespace ui
