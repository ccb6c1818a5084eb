/*
 * Converts the texts of one layout property into numbers, lengths, anchors and colours. A text
 * that does not fit clears sound_, which is not set again, so callers can check isSound once after
 * their last read.
 */
#include "engine/ui/LayoutValue.h"

#include <charconv>

namespace ui {

std::string LayoutValue::text(size_t index) {
  if (index < texts_.size()) return texts_[index];
  sound_ = false;
  return "";
}

float LayoutValue::number(size_t index) {
  const Length value = length(index);
  // A percentage is no plain number: "50%" is unsound and gives 0 points.
  if (value.share != 0) sound_ = false;
  return value.points;
}

// A sum of numbers and percentages.
Length LayoutValue::length(size_t index) {
  const std::string written = text(index);
  const char* end = written.data() + written.size();
  Length sum;
  // "100%-30" is read as a share of 1, then as -30 points. A leading plus is skipped because
  // from_chars refuses it.
  for (const char* at = written.data(); at != end && sound_;) {
    float term = 0;
    const auto [next, error] = std::from_chars(at + (*at == '+'), end, term);
    sound_ = error == std::errc();
    // At the end of the text this reads the string's terminating zero.
    const bool isShare = *next == '%';
    (isShare ? sum.share : sum.points) += isShare ? term / 100 : term;
    at = next + isShare;
  }
  return sum;
}

Point LayoutValue::anchor() {
  if (texts_.size() == 2) return {number(0), number(1)};
  using namespace Anchor;
  return choice<Point>({{"center", Center},
                        {"left", Left},
                        {"right", Right},
                        {"top", Top},
                        {"bottom", Bottom},
                        {"top-left", TopLeft},
                        {"top-right", TopRight},
                        {"bottom-left", BottomLeft},
                        {"bottom-right", BottomRight}});
}

uint32_t LayoutValue::rgba() {
  std::string written = text();
  // Six digits mean opaque: "#ff8000" becomes 0xff8000ff, with red in the highest byte and alpha
  // in the lowest.
  if (written.size() == 7) written += "ff";
  uint32_t value = 0;
  const char* end = written.data() + written.size();
  if (written.size() != 9 || written[0] != '#' || std::from_chars(&written[1], end, value, 16).ptr != end)
    sound_ = false;
  return value;
}

Color LayoutValue::color() {
  const uint32_t value = rgba();
  return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8)};
}

uint8_t LayoutValue::alpha() { return static_cast<uint8_t>(rgba()); }

}  // namespace ui
