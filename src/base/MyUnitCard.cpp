/*
 * Draws a troop card on the frame that MyCard provides and keeps its level label up to date. The
 * unit type settles the name, portrait and stars once, in the constructor; setCard afterwards
 * exchanges only the record and the level text.
 */
#include "base/MyUnitCard.h"

#include <algorithm>

#include "base/BaseCodes.h"
#include "base/Payments.h"
#include "data/MyGameInfo.h"
#include "data/rules/Growth.h"
#include "engine/core/Format.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/util/Sounds.h"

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
  // The smaller factor makes the portrait fit both limits: 360 by 200 gives 0.5 and 0.65, so 0.5
  // is used. The test for a frame avoids dividing by the size of a picture that did not load.
  if (portrait->getFrame()) portrait->setScale(std::min(180 / portrait->getWidth(), 130 / portrait->getHeight()));

  for (int star = 0; star < unit.rarity; ++star) {
    // Centres the row: three stars stand at -30, 0 and 30 from the middle.
    add(Sprite::create("armystar.png"), {kSize.width / 2 + static_cast<float>(30 * star - 15 * (unit.rarity - 1)), 40},
        4);
  }
  levelLabel_ = add(Label::create("", 25), {10, kSize.height - kSize.width + 20}, 4, kLevelTag);
  levelLabel_->setAnchorPoint(Anchor::BottomLeft);
  // Comes last because setCard writes into the level label, which must exist by then.
  setCard(card);
}

void MyUnitCard::setCard(CreatorInfoBean* card) {
  card_ = card;
  levelLabel_->setString(strf("Lv:%d", getLevel()));
}

void MyUnitCard::updateCallBack() {
  constexpr float kCostBase = 100;
  MyGameInfo* player = MyGameInfo::getInstance();
  // Rounded to a whole number first, so that the amount tested is the amount charged. toWhole
  // stops at the negative of the largest int, which keeps -cost in range.
  const int cost = toWhole(MyUtil::updateLevelBySquare(kCostBase, getLevel(), 2));
  if (player->getOil() < static_cast<float>(cost)) {
    if (Node* scene = findAncestor<Scene>()) scene->addChild(MyUtil::getNoResourceDialog(scene, ResourceType::kOil));
    return;
  }
  player->changeResource(ResourceType::kOil, -cost);
  Audio::playEffect(Sound::kUpgrade);
  levelLabel_->setString(strf("lv:%d", getLevel()));
}
