/*
 * Lays out and draws text whose characters are rectangles of one picture. AtlasLabel works out a
 * character's cell from its distance to the first character, while BitmapLabel looks it up in a
 * ".fnt" file that is parsed once and cached. Their layOut methods fill glyphs_ with a source
 * rectangle and a lower-left corner per glyph and set the node's size; GlyphLabel::draw then adds
 * these to the draw list without further layout.
 */
#include "engine/text/GlyphLabels.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/SpriteFrame.h"

namespace {

// A ".fnt" file, in points.
struct BitmapFont {
  struct Character {
    Rect source;
    Point offset;  // from the pen, y down
    float advance;
  };

  std::string picture;
  float lineHeight = 0;
  std::unordered_map<char32_t, Character> characters;
};

struct BitmapFontCache {
  std::map<std::string, BitmapFont> fonts;
};

// The value of `key=value` or `key="value"` in a line.
std::string field(const std::string& line, const std::string& key) {
  // The space and the "=" make sure that the whole key matches, so "x" does not find "xoffset". In
  // `char id=65 x=10` the key "x" is found at 10, and its value starts at 10 + 1 + 2 = 13.
  const size_t at = line.find(' ' + key + '=');
  if (at == std::string::npos) return "";
  const size_t start = line.find_first_not_of('"', at + key.size() + 2);
  return start == std::string::npos ? "" : line.substr(start, line.find_first_of("\" ", start) - start);
}

BitmapFont readBitmapFont(const std::string& file) {
  BitmapFont font;
  // A file that cannot be read gives a font with no picture, no characters and a line height of 0.
  std::istringstream lines(Assets::read(file).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const auto points = [&](const char* key) {
      // A field that is not in the line reads as 0.
      return std::strtof(field(line, key).c_str(), nullptr) / kPixelsPerPoint;
    };
    if (line.starts_with("common ")) font.lineHeight = points("lineHeight");
    if (line.starts_with("page ")) font.picture = Assets::sibling(file, field(line, "file"));
    if (line.starts_with("char ")) {
      font.characters[static_cast<char32_t>(std::strtoul(field(line, "id").c_str(), nullptr, 10))] = {
          {points("x"), points("y"), points("width"), points("height")},
          {points("xoffset"), points("yoffset")},
          points("xadvance")};
    }
  }
  return font;
}

const BitmapFont& bitmapFont(const std::string& file) {
  // An unreadable file is remembered too and not read again. References handed out stay valid, as
  // a std::map does not move its entries.
  const auto [entry, isNew] = singleton<BitmapFontCache>()->fonts.try_emplace(file);
  if (isNew) entry->second = readBitmapFont(file);
  return entry->second;
}

}  // namespace

void GlyphLabel::draw(DrawList& list, const DrawState& state) {
  if (!texture_) return;
  for (const Glyph& glyph : glyphs_) {
    // The source's size is also the size drawn, so glyphs are not scaled before the node's
    // transform.
    list.addPicture(texture_, glyph.source, {glyph.corner, glyph.source.size}, state.transform,
                    {state.color, state.opacity});
  }
}

AtlasLabel* AtlasLabel::create(std::string_view text, std::string_view picture, Size cell, char firstCharacter) {
  return make<AtlasLabel>(text, picture, cell, firstCharacter);
}

AtlasLabel::AtlasLabel(std::string_view text, std::string_view picture, Size cell, char firstCharacter)
    : cell_(cell), firstCharacter_(firstCharacter) {
  if ((frame_ = SpriteFrame::named(picture))) {
    texture_ = frame_->getTexture();
    atlas_ = frame_->getRect();
  }
  // setString does nothing when the text equals the present one, which is empty at first, so an
  // empty text has to be laid out directly to give the node its size.
  text.empty() ? layOut() : TextNode::setString(text);
}

void AtlasLabel::layOut() {
  glyphs_.clear();
  float pen = 0;
  // Goes by bytes: a character of three UTF-8 bytes takes up three cells.
  for (const char character : getString()) {
    // With '0' as the first character and cells 10 wide, '3' starts at 30 and '/' at -10, which
    // the next line turns away.
    const float left = static_cast<float>(character - firstCharacter_) * cell_.width;
    if (left >= 0 && left + cell_.width <= atlas_.size.width) {
      Rect source{atlas_.origin + Point{left, 0}, cell_}, target{{pen, 0}, cell_};
      // Of a cut picture only the visible part of a cell is drawn: what lies beyond it is another picture's.
      if (!frame_ || !frame_->isCut() || frame_->cutToVisible(source, target)) {
        glyphs_.push_back({source, target.origin});
      }
    }
    pen += cell_.width;
  }
  Node::setContentSize({pen, cell_.height});
}

BitmapLabel* BitmapLabel::create(std::string_view text, std::string_view fontFile, Align align) {
  return make<BitmapLabel>(text, fontFile, align);
}

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile, Align align)
    : fontFile_(fontFile), align_(align) {
  setAnchorPoint(Anchor::Center);
  const std::string& picture = bitmapFont(fontFile_).picture;
  if (!picture.empty()) texture_ = TextureCache::getInstance()->load(picture);
  text.empty() ? layOut() : TextNode::setString(text);
}

void BitmapLabel::layOut() {
  struct Line {
    size_t endGlyph;
    float width;
  };
  const BitmapFont& font = bitmapFont(fontFile_);
  // The added "\n" closes the last line like the others, and the count of "\n" is then the count
  // of lines, 1 for empty text.
  const std::u32string text = Utf8::decode(getString()) + U'\n';
  Size size{0, static_cast<float>(std::count(text.begin(), text.end(), U'\n')) * font.lineHeight};

  glyphs_.clear();
  std::vector<Line> lines;
  Point pen{0, size.height};
  for (const char32_t code : text) {
    if (code == '\n') {
      // Keeps where the line's glyphs end, so that the last loop can tell which glyphs belong to
      // it.
      lines.push_back({glyphs_.size(), pen.x});
      size.width = std::max(size.width, pen.x);
      pen = {0, pen.y - font.lineHeight};
    } else if (const auto found = font.characters.find(code); found != font.characters.end()) {
      const auto& [source, offset, advance] = found->second;
      // The pen runs along the top of the line, with y up. In a line whose top is at 40, a glyph
      // 12 high with an offset of 3 has its lower edge at 40 - 3 - 12 = 25.
      glyphs_.push_back({source, pen + Point{offset.x, -offset.y - source.size.height}});
      pen.x += advance;
    } else {
      // Unlike in an AtlasLabel, the pen stays put, so no gap is left.
      reportMissing("glyph", Utf8::encode(code) + " in " + fontFile_);
    }
  }

  size_t next = 0;
  for (const Line& line : lines) {
    const float indent = (size.width - line.width) * static_cast<float>(align_) / 2;
    for (; next < line.endGlyph; ++next) glyphs_[next].corner.x += indent;
  }
  Node::setContentSize(size);
}
