/*
 * Builds a tile from a background, a portrait fitted into it, a count along the top and a level at
 * the bottom left.
 */
#include "home/records/TroopTile.h"

#include <algorithm>

#include "data/Sheets.h"
#include "engine/core/Format.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/widgets/Digits.h"
#include "home/social/Pieces.h"

Sprite* createTroopTile(const std::string& portrait, int count, int level) {
  MyUtil::addTexture(portrait);
  Sprite* tile = Sprite::create("ui/deployBack.png");
  Sprite* picture = tile->add(Social::createNamedPicture(portrait + ".png"), {53, 49});
  // The tighter side decides: 230 x 80 gives min(0.5, 1) = 0.5. Small portraits are enlarged, and
  // the floor of 1 keeps an empty picture from dividing by zero.
  picture->setScale(std::min(115 / std::max(picture->getWidth(), 1.F), 80 / std::max(picture->getHeight(), 1.F)));

  const Point top{tile->getWidth() / 2, tile->getHeight()};
  if (count < 0) tile->addAnchored(Label::create("???", 25), Anchor::Top, top);
  if (count > 0) tile->addAnchored(Digits::kNumber6.label(strf("/%d", count)), Anchor::Top, top)->setScale(0.7F);
  if (level != 0) {
    tile->addAnchored(Label::create(level < 0 ? "Lv:??" : strf("Lv:%d", level), 25), Anchor::BottomLeft, {10, 5});
  }
  return tile;
}
