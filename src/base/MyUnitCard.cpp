#include "base/MyUnitCard.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

MyUnitCard* MyUnitCard::create(CreatorInfoBean* card, MenuCallback onTap) {
  return make<MyUnitCard>(card, std::move(onTap));
}

MyUnitCard::MyUnitCard(CreatorInfoBean* card, MenuCallback onTap) {
  const UnitBean& unit = *card->getCreator();
  Label* name = initFrame(unit.cardId, unit.name, kSize.center(), std::move(onTap));
  if (unit.stairs == 2) name->setColor(Color::Yellow);
  if (unit.stairs == 3) name->setColor(Color::Red);

  unit.loadPortrait();
  Sprite* portrait = add(Sprite::create(strf("%sbp.png", unit.spriteFileName)), kSize.center(), 3, kPortraitTag);
  if (portrait->getFrame()) portrait->setScale(std::min(180 / portrait->getWidth(), 130 / portrait->getHeight()));

  for (int star = 0; star < unit.rarity; ++star) {
    add(Sprite::create("armystar.png"), {kSize.width / 2 + static_cast<float>(30 * star - 15 * (unit.rarity - 1)), 40},
        4);
  }
  levelLabel_ = add(Label::create("", 25), {10, kSize.height - kSize.width + 20}, 4, kLevelTag);
  levelLabel_->setAnchorPoint(Anchor::BottomLeft);
  setCard(card);
}

void MyUnitCard::setCard(CreatorInfoBean* card) {
  card_ = card;
  levelLabel_->setString(strf("Lv:%d", getLevel()));
}
