#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

struct Image;

// The one typeface of the game at one size. Lengths are in pixels.
class Font : public Object {
 public:
  struct Line {
    std::u32string text;
    int width = 0;
  };

  // Throws std::runtime_error, naming the file, when the typeface is not installed.
  static Font* ofSize(int pixels);
  explicit Font(int pixels);
  ~Font() override;

  int getLineHeight() const { return lineHeight_; }
  int getAdvance(char32_t character);
  // Breaks at "\n" and, when maxWidth is above 0, between words and ideographs.
  std::vector<Line> breakLines(std::string_view text, int maxWidth);
  // Paints white text with its top-left corner at (x, y).
  void paint(const Line& line, Image& image, int x, int y);

 private:
  struct Face;

  int measure(std::u32string_view text);

  std::unique_ptr<Face> face_;
  int lineHeight_ = 0;
  std::unordered_map<char32_t, int> advances_;
};
