#pragma once

#include <string>

#include "engine/scene/Node.h"

class Texture;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

// What the three kinds of label share. A label knows its size as soon as its text is set.
class TextNode : public Node {
 public:
  virtual void setString(std::string_view text);
  const std::string& getString() const { return text_; }

  std::string_view getShownText() const override { return text_; }

 protected:
  virtual void layOut() = 0;

 private:
  std::string text_;
};

// Text in the game's one typeface, anchored at its centre. Light text gets a thin shadow, so that it reads on anything.
class Label : public TextNode {
 public:
  static Label* create(std::string_view text, float fontSize, Color color = Color::White);
  // Wrapped to the box's width. A box side of 0 follows the text; lines beyond a fixed height are cut off.
  static Label* create(std::string_view text, float fontSize, Size box, Align align,
                       VerticalAlign verticalAlign = VerticalAlign::Top);
  Label(std::string_view text, float fontSize, Size box = {}, Align align = Align::Center,
        VerticalAlign verticalAlign = VerticalAlign::Top);

  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  void setBox(Size box);
  Size getBox() const { return box_; }
  void setAlignment(Align align, VerticalAlign verticalAlign);

  // Where the next character would go, at the foot of its line, in the label's own space.
  Point getTextEnd() const { return textEnd_; }
  // Whether the text is taller than its box.
  bool isCutOff() const { return cutOff_; }
  // From one line to the next, in the label's own space.
  float getLineHeight() const;
  // Where the lines stand in the label's own space, clipped to its box: a box can be far wider than its text.
  const Rect& getTextRect() const { return textRect_; }

 protected:
  void layOut() final;
  void draw(DrawList& list, const DrawState& state) override;

 private:
  float fontSize_;
  Size box_;
  Align align_;
  VerticalAlign verticalAlign_;
  Point textEnd_;
  Rect textRect_;
  bool cutOff_ = false;
  Ref<Texture> texture_;
};
