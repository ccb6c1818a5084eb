/*
 * Breaks text into lines that fit a width and paints them glyph by glyph through SDL_ttf.
 * Font::ofSize hands out one shared Font per pixel size; breakLines splits a text and sums up the
 * width of its lines, and paint draws one such line into an image. Both go by getAdvance, which
 * asks the typeface once per character and remembers the answer, so the pen moves in paint just as
 * it was measured.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Utf8.h"
#include "engine/render/Image.h"
#include "engine/render/Surface.h"

namespace {

constexpr const char* kTypeface = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct FontCache {
  std::map<int, Ref<Font>> fonts;
};

// From U+2000 on a character counts as no part of a word, so ideographs may be parted wherever the
// punctuation rules allow.
bool isWordCharacter(char32_t character) { return character > ' ' && character < 0x2000; }

bool canBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"，。、；：！？）】』」》”’…,.;:!?)% ";
  constexpr std::u32string_view kNeverLast = U"（【『「《“‘(";
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  if (kNeverLast.find(before) != std::u32string_view::npos) return false;
  return !isWordCharacter(before) || !isWordCharacter(after);
}

// Where to end a line that `next` does not fit on. A word longer than the line is cut anywhere.
size_t breakPoint(std::u32string_view line, char32_t next) {
  // Tries the latest break first. With the line "ab cd" and `next` 'e', 5 and 4 fall inside a word
  // and 3 follows the space, so "ab " stays and "cd" moves on.
  for (size_t at = line.size(); at > 0; --at) {
    if (canBreakBetween(line[at - 1], at == line.size() ? next : line[at])) return at;
  }
  return line.size();
}

}  // namespace

struct Font::Face {
  explicit Face(int pixels) : font(TTF_Init() == 0 ? TTF_OpenFont(kTypeface, pixels) : nullptr) {
    if (!font) throw std::runtime_error(strf("cannot open %s (package fonts-wqy-microhei)", kTypeface));
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(font);
    TTF_Quit();
  }

  TTF_Font* font;
};

Font* Font::ofSize(int pixels) {
  pixels = std::clamp(pixels, 2, 512);
  Ref<Font>& font = singleton<FontCache>()->fonts[pixels];
  // When the typeface cannot be opened, the entry stays null and the next call tries again.
  if (!font) font = makeRef<Font>(pixels);
  return font;
}

Font::Font(int pixels) : face_(std::make_unique<Face>(pixels)), lineHeight_(TTF_FontHeight(face_->font)) {}

Font::~Font() = default;

int Font::getAdvance(char32_t character) {
  // The 0 stays for control characters. As the entry is known from then on, a missing glyph is
  // reported once per font.
  const auto [entry, isNew] = advances_.try_emplace(character, 0);
  if (isNew && character >= ' ' && !Utf8::isInvisibleControl(character)) {
    if (!TTF_GlyphIsProvided32(face_->font, character)) reportMissing("glyph", Utf8::encode(character));
    TTF_GlyphMetrics32(face_->font, character, nullptr, nullptr, nullptr, nullptr, &entry->second);
  }
  return entry->second;
}

int Font::measure(std::u32string_view text) {
  int width = 0;
  for (const char32_t character : text) width += getAdvance(character);
  return width;
}

std::vector<Font::Line> Font::breakLines(std::string_view text, int maxWidth) {
  // There is a line even for empty text; Label::layOut counts on it when it calls back().
  std::vector<Line> lines(1);
  for (const char32_t character : Utf8::decode(text)) {
    if (character == '\n') {
      lines.emplace_back();
      continue;
    }
    const int advance = getAdvance(character);
    // An empty line takes a character however wide, so a very narrow box still makes progress.
    if (Line& full = lines.back(); maxWidth > 0 && !full.text.empty() && full.width + advance > maxWidth) {
      if (character == ' ') {
        lines.emplace_back();
        continue;
      }
      const size_t end = breakPoint(full.text, character);
      Line carried{full.text.substr(end), measure(full.text.substr(end))};
      full = {full.text.substr(0, end), full.width - carried.width};
      // This may move the lines in memory, so `full` must not be used after it.
      lines.push_back(std::move(carried));
    }
    lines.back().text += character;
    lines.back().width += advance;
  }
  return lines;
}

void Font::paint(const Line& line, Image& image, int x, int y) {
  for (const char32_t character : line.text) {
    // A glyph paints from its pen position rightwards, so none after this one reaches the image.
    if (x >= image.size.width) break;
    // An 8-bit surface whose values are the glyph's coverage.
    const bool drawn = character > ' ' && !Utf8::isInvisibleControl(character);
    const Surface glyph(drawn ? TTF_RenderGlyph32_Shaded(face_->font, character, {255, 255, 255, 255}, {}) : nullptr);
    // Clips to the image: at y = -3 the glyph starts from its row 3. Without a surface, as for a
    // space, nothing is painted but the pen still moves on.
    for (int row = std::max(-y, 0); glyph && row < std::min(glyph->h, image.size.height - y); ++row) {
      const uint8_t* coverage = static_cast<const uint8_t*>(glyph->pixels) + ptrdiff_t{row} * glyph->pitch;
      for (int column = std::max(-x, 0); column < std::min(glyph->w, image.size.width - x); ++column) {
        uint8_t* pixel = image.at(x + column, y + row);
        // The four channels hold the same value. The larger one wins, so a glyph's empty edge does
        // not wipe out a neighbour that it overlaps.
        std::fill_n(pixel, 4, std::max(*pixel, coverage[column]));
      }
    }
    x += getAdvance(character);
  }
}
