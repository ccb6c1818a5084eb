#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

// What widgets are drawn with. Both are values: copies share their picture until one of them changes.
namespace ui {

// How a picture fills a box of another size.
enum class Fit {
  Slice,    // the corners keep their size
  Stretch,  // evenly, to the box's shape
  Contain,  // as large as fits, in its own shape
};

class Skin {
 public:
  // The empty name is no picture.
  Skin(std::string_view picture = {});

  explicit operator bool() const { return patch_; }
  std::string_view getName() const;
  Size getSize() const;

  // `border` is the width of a sliced picture's frame; 0 makes it a third of each side.
  void draw(DrawList& list, const DrawState& state, const Rect& box, Fit fit, float border = 0) const;

 private:
  Ref<NinePatch> patch_;
};

class Caption {
 public:
  struct Style {
    float fontSize = 20;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Center;
    // Stays on its lines and gets smaller, where it would otherwise wrap.
    bool shrinks = false;

    bool operator==(const Style&) const = default;
  };

  void setText(std::string_view text);
  const std::string& getText() const { return text_; }
  void setStyle(const Style& style);
  const Style& getStyle() const { return style_; }
  // The text as last measured; null before.
  const ::Label* getLabel() const { return label_.get(); }

  // Wraps to the width, if that is above 0.
  Size measure(float width);
  void draw(DrawList& list, const DrawState& state, Size box) const;

 private:
  std::string text_;
  Style style_;
  Ref<::Label> label_;  // null until measured
};

// The state with its colour multiplied by another.
DrawState tinted(DrawState state, Color color);

}  // namespace ui
