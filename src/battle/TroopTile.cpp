/*
 * Builds troop cards in layers: the portrait on its back, then the level, then the count, each
 * step adding to the tile of the one before. A row spaces such tiles evenly about its node's
 * origin.
 */
#include "battle/TroopTile.h"

#include "engine/core/Format.h"
#include "engine/scene/Sprite.h"
#include "engine/text/GlyphLabels.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Badges.h"
#include "framework/widgets/Digits.h"

namespace TroopTile {

Sprite* create(int cardId, Size box) {
  Sprite* tile = Sprite::create("ui/deployBack.png");
  Sprite* portrait = tile->add(MyUtil::getBpByUnitCardId(cardId), {53, 49});
  // A picture without width would make the division below meaningless.
  if (portrait->getWidth() > 0) {
    // The smaller ratio keeps the proportions and fits both sides: 230 by 160 in a box of 115 by
    // 80 gives 0.5.
    portrait->setScale(std::min(box.width / portrait->getWidth(), box.height / portrait->getHeight()));
  }
  return tile;
}

Sprite* createWithLevel(int cardId, int level, Size box) {
  Sprite* tile = create(cardId, box);
  tile->addAnchored(Label::create(strf("Lv:%d", level), 25), Anchor::BottomLeft, {10, 5});
  return tile;
}

Sprite* createWithCount(const DeployedTroops& troops) {
  Sprite* tile = createWithLevel(troops.cardId, troops.level, {115, 90});
  AtlasLabel* count = Digits::kNumber6.label(strf("/%d", troops.count));
  tile->addAnchored(count, Anchor::Top, {tile->getWidth() / 2, tile->getHeight()})->setScale(0.8F);
  return tile;
}

Node* createRow(std::span<const DeployedTroops> troops, float pitch, float scale) {
  Node* row = Node::create();
  // Three kinds at a pitch of 100 start at -100 and go on to 0 and 100.
  float x = pitch * (1 - static_cast<float>(troops.size())) / 2;
  for (const DeployedTroops& kind : troops) {
    row->addAnchored(createWithCount(kind), Anchor::Top, {x, 0})->setScale(scale);
    x += pitch;
  }
  return row;
}

}  // namespace TroopTile
