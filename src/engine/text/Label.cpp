/*
 * Lays out text in the game's typeface and draws it as a single texture. Each setter of text,
 * size, box or alignment ends in layOut, which breaks the lines, works out the node's size and the
 * text's place in it, and hands the texture a function that paints the lines. Layout is done in
 * whole pixels with y down from the top; what the node keeps is in points with y up. Colour is
 * applied in draw, so a change of colour needs no new layout.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace {

// Text from other players can be of any length; a texture cannot.
constexpr int kLargestTexture = 4096;

int toPixels(float points) { return static_cast<int>(std::lround(points * kPixelsPerPoint)); }

// How much of the spare room goes before the content: none, half or all.
template <class Alignment>
int inset(Alignment alignment, int room, int used) {
  // Relies on the enumerators' values 0, 1 and 2: with room 100 and 40 used, the result is 0, 30
  // or 60. Content larger than the room starts at 0, so it is cut at its far end.
  return std::max(room - used, 0) * static_cast<int>(alignment) / 2;
}

// The weights add up to 10, so white gives 2550 and the limit is about half of that. Pure green,
// 1530, is light; pure red, 765, is not.
bool isLight(Color color) { return 3 * color.r + 6 * color.g + color.b > 1300; }

}  // namespace

void TextNode::setString(std::string_view text) {
  // Saves a new layout and texture when a caller sets the same text again and again.
  if (text == text_) return;
  text_ = text;
  layOut();
}

Label* Label::create(std::string_view text, float fontSize, Color color) {
  auto* label = make<Label>(text, fontSize);
  label->setColor(color);
  return label;
}

Label* Label::create(std::string_view text, float fontSize, Size box, Align align, VerticalAlign verticalAlign) {
  return make<Label>(text, fontSize, box, align, verticalAlign);
}

Label::Label(std::string_view text, float fontSize, Size box, Align align, VerticalAlign verticalAlign)
    : fontSize_(fontSize), box_(box), align_(align), verticalAlign_(verticalAlign) {
  setAnchorPoint(Anchor::Center);
  text.empty() ? layOut() : TextNode::setString(text);
}

void Label::setFontSize(float size) {
  fontSize_ = size;
  layOut();
}

void Label::setBox(Size box) {
  box_ = box;
  layOut();
}

void Label::setAlignment(Align align, VerticalAlign verticalAlign) {
  align_ = align;
  verticalAlign_ = verticalAlign;
  layOut();
}

float Label::getLineHeight() const {
  // Goes through the same rounding to pixels as layOut, so it equals the step between the painted
  // lines.
  return static_cast<float>(Font::ofSize(toPixels(fontSize_))->getLineHeight()) / kPixelsPerPoint;
}

void Label::layOut() {
  const Ref<Font> font = Font::ofSize(toPixels(fontSize_));
  std::vector<Font::Line> lines = font->breakLines(getString(), toPixels(box_.width));

  const int textHeight = static_cast<int>(lines.size()) * font->getLineHeight();
  int textWidth = 0;
  for (const Font::Line& line : lines) textWidth = std::max(textWidth, line.width);
  const PixelSize size{std::min(box_.width > 0 ? toPixels(box_.width) : textWidth, kLargestTexture),
                       std::min(box_.height > 0 ? toPixels(box_.height) : textHeight, kLargestTexture)};
  // Measured down from the top edge; 0 when the text is taller than its box.
  const int top = inset(verticalAlign_, size.height, textHeight);

  Node::setContentSize(Size{size.width, size.height} * (1 / kPixelsPerPoint));
  const int lastWidth = lines.back().width;
  // Turned to y up: in a box 100 high, text 40 high with `top` 30 ends at 100 - 30 - 40 = 30. It
  // falls below 0 when the text overflows.
  textEnd_ = Point{inset(align_, size.width, lastWidth) + lastWidth, size.height - top - textHeight} / kPixelsPerPoint;
  // The last few rows of a line hold no ink.
  cutOff_ = textHeight - font->getLineHeight() / 8 > size.height;
  const int usedWidth = std::min(textWidth, size.width);
  const int usedHeight = std::min(textHeight, size.height);
  textRect_ =
      Rect{Point{inset(align_, size.width, usedWidth), size.height - std::max(top, 0) - usedHeight} / kPixelsPerPoint,
           Size{usedWidth, usedHeight} * (1 / kPixelsPerPoint)};

  // Must come before the return, or a label set to empty text would go on showing its old texture.
  texture_.reset();
  if (textWidth == 0 || size.width == 0 || size.height == 0) return;
  // Everything is captured by value, so the painter does not depend on the label. `lines` is moved
  // from here and must not be used below.
  texture_ = makeRef<Texture>("", size, [font, lines = std::move(lines), size, top, align = align_] {
    Image image(size);
    int y = top;
    // A line that starts below the texture's bottom edge paints nothing in it, and neither does any after it.
    for (const Font::Line& line : lines) {
      if (y >= size.height) break;
      font->paint(line, image, inset(align, size.width, line.width), y);
      y += font->getLineHeight();
    }
    return image;
  });
}

void Label::draw(DrawList& list, const DrawState& state) {
  if (!texture_) return;
  const Rect whole({}, texture_->getSize());
  if (isLight(state.color)) {
    // The shadow is the same texture in black, added first so that the text covers it. At font
    // size 22 it lies 0.5 to the right and 1 down; the drop stays between 0.8 and 2.
    const float drop = std::clamp(fontSize_ / 22, 0.8F, 2.F);
    list.addPicture(texture_, whole, {{drop / 2, -drop}, whole.size}, state.transform,
                    {Color::Black, static_cast<uint8_t>(state.opacity * 2 / 3)});
  }
  list.addPicture(texture_, whole, whole, state.transform, {state.color, state.opacity});
}
