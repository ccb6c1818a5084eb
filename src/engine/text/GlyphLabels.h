#pragma once

#include "engine/text/Label.h"

class SpriteFrame;

// A label whose characters are pieces of one picture.
class GlyphLabel : public TextNode {
 protected:
  struct Glyph {
    Rect source;
    Point corner;
  };

  void draw(DrawList& list, const DrawState& state) override;

  Ref<Texture> texture_;
  std::vector<Glyph> glyphs_;
};

// Digits from a picture of equal cells in character order, anchored at its lower-left corner. A character that the
// picture lacks leaves a gap.
class AtlasLabel : public GlyphLabel {
 public:
  static AtlasLabel* create(std::string_view text, std::string_view picture, Size cell, char firstCharacter);
  AtlasLabel(std::string_view text, std::string_view picture, Size cell, char firstCharacter);

 protected:
  void layOut() final;

 private:
  Ref<SpriteFrame> frame_;
  Rect atlas_;
  Size cell_;
  char firstCharacter_;
};

// Text in a bitmap font (".fnt"), anchored at its centre. Lines break at "\n" only.
class BitmapLabel : public GlyphLabel {
 public:
  static BitmapLabel* create(std::string_view text, std::string_view fontFile, Align align = Align::Left);
  BitmapLabel(std::string_view text, std::string_view fontFile, Align align);

 protected:
  void layOut() final;

 private:
  std::string fontFile_;
  Align align_;
};
