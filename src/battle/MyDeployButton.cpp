/*
 * Sells troops to the player through one card's button. When a tap on the map ends, mapTouchEnd
 * checks the tile and calls deployUnit, which takes from the card's stock or, without stock, has
 * pay charge oil and gauge. stockLabel_ marks the phase: flushDisplay sets it to null when the
 * stock runs out, then shows a price or retires the card. oilCost_ gets its value in showPrice, so
 * it is 0 until a price is shown.
 */
#include "battle/MyDeployButton.h"

#include "base/BaseCodes.h"
#include "battle/MyUnit.h"
#include "battle/deploy/AimedButtons.h"
#include "data/MyGameInfo.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "framework/bus/LocalMessages.h"
#include "framework/dialogs/Notices.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/Shapes.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/Decimal.h"

namespace {

constexpr float kFullGauge = 100;
constexpr Size kPortraitBox{115, 90};

}  // namespace

MyDeployButton* MyDeployButton::getDeployButton(CreatorInfoBean* card, MenuCallback onPicked) {
  if (!card || !card->getCreator()) return nullptr;
  switch (card->getCreator()->deployButton.kind) {
    case DeployButtonDefinition::Kind::Slide: return make<MySlideDeployButton>(card, std::move(onPicked));
    case DeployButtonDefinition::Kind::Shot: return make<MyShotDeployButton>(card, std::move(onPicked));
    case DeployButtonDefinition::Kind::Standard: break;
  }
  return create(card, std::move(onPicked));
}

MyDeployButton* MyDeployButton::create(CreatorInfoBean* card, MenuCallback onPicked) {
  return card && card->getCreator() ? make<MyDeployButton>(card, std::move(onPicked)) : nullptr;
}

// Uses the card and its creator unchecked; both factory methods answer null before it comes to
// that.
MyDeployButton::MyDeployButton(CreatorInfoBean* card, MenuCallback onPicked)
    : SpriteMenuItem(Sprite::create("ui/deployBack.png"), Sprite::create("ui/deployBackP.png"), nullptr,
                     std::move(onPicked)),
      card_(card),
      gauge_(kFullGauge) {
  getSelectedImage()->setPosition({-10, -10});
  getSelectedImage()->setZOrder(getNormalImage()->getZOrder() - 1);
  // deployUnit relies on this, as MyUnit::createObj expects the type's battle sheets to be loaded.
  card->getCreator()->loadBattleTexture();

  portrait_ = add(Sprite::create(), {53, 49});
  flushTextureDisplay();
  addAnchored(Label::create(strf("Lv:%d", card->getLevel()), 26), Anchor::BottomLeft, {5, 5});
  if (card->availableCount > 0) {
    stockLabel_ = addAnchored(Digits::kNumber6.label(strf("/%d", card->availableCount)), Anchor::Center, {50, -20});
    stockLabel_->setScale(0.7F);
  } else if (!isReinforcement()) {
    showPrice({6, -20}, 26);
  }

  shade_ = addAnchored(createBlock(Color::Black, {getWidth(), 0}, 150), Anchor::Bottom, {getWidth() / 2, 0});
  schedule("refill", 1, [this] { setGauge(gauge_ < kFullGauge ? gauge_ + 1 : gauge_); });
}

MyDeployButton::~MyDeployButton() = default;

MyUnit* MyDeployButton::mapTouchEnd(Point point, MyBattleMap& /*map*/, int cost, bool inReach) {
  // deployUnit spends stock or oil, so the tile is tested first. A cost of -1 passes, which lets
  // troops land just off the map.
  MyUnit* troop = inReach && cost <= kHighestFreeCost ? deployUnit() : nullptr;
  if (troop) troop->setPosition(point);
  return troop;
}

MyUnit* MyDeployButton::deployUnit() {
  // Remembered before countDecrease, which may bring the count to 0.
  const bool fromStock = card_->availableCount > 0;
  if (fromStock) {
    card_->countDecrease();
  } else if (!pay()) {
    Audio::playEffect(Sound::kError);
    return nullptr;
  }
  UnitBean* type = card_->getCreator();
  MyUnit* troop = MyUnit::createObj(type, card_->getLevel());
  // Must precede flushDisplay: when the last stocked troop goes, showPrice sets oilCost_, and that
  // troop would otherwise carry oil nobody paid.
  troop->oilPaid = oilCost_;
  ++deployCount_;
  if (fromStock) flushDisplay();
  if (!type->deploySound.empty()) Audio::playEffect("sounds/" + type->deploySound);
  return troop;
}

bool MyDeployButton::pay() {
  // Nothing is charged until every test has passed. With a cool cost of 30, a full gauge of 100
  // falls to 70, 40 and 10; the fourth purchase then waits 20 seconds for the refill.
  if (!canBeBought() || gauge_ < card_->getCostCool()) return false;
  MyGameInfo* player = MyGameInfo::getInstance();
  if (player->getOil() < static_cast<float>(oilCost_)) {
    MyUtil::addWaringLayer(runningScene(), "当前派遣油量不足！！！");
    NoResourceToDeployMessage::create(card_->getCreator())->sendMsg();
    return false;
  }
  player->changeResource(ResourceType::kOil, -oilCost_);
  oilSpent_ += oilCost_;
  setGauge(gauge_ - card_->getCostCool());
  return true;
}

void MyDeployButton::reportDeployment() {
  if (isReinforcement()) MyGameInfo::getInstance()->reinforceUsedArmies.emplace_back(this);
  MyHttpConnection::getInstance()->realTimeArmyCost(card_->getCardId(), isReinforcement() ? card_->getLevel() : -1);
}

void MyDeployButton::flushDisplay() {
  // Null when the card began without stock or has already switched, so the price is not added
  // twice and the card not retired twice.
  if (!stockLabel_) return;
  if (card_->availableCount > 0) {
    stockLabel_->setString(strf("/%d", card_->availableCount));
    return;
  }
  std::exchange(stockLabel_, nullptr)->removeFromParent();
  if (canBeBought()) {
    showPrice({10, -20}, 30);
  } else {
    retire();
  }
}

void MyDeployButton::flushTextureDisplay() {
  const UnitBean* type = card_->getCreator();
  type->loadPortrait();
  portrait_->setPicture(type->getPortraitFrameName());
  if (!portrait_->getFrame()) return;
  // The smaller ratio keeps the whole picture in the box: 230 by 100 gives 0.5 and 0.9, so it is
  // drawn at 115 by 50.
  portrait_->setScale(
      std::min(kPortraitBox.width / portrait_->getWidth(), kPortraitBox.height / portrait_->getHeight()));
}

void MyDeployButton::selected() {
  SpriteMenuItem::selected();
  getNormalImage()->setVisible(true);
}

void MyDeployButton::showPrice(Point iconPosition, float fontSize) {
  oilCost_ = Decimal::truncate(card_->getCreator()->oilCost.at(card_->getLevel()));
  add(Sprite::create("oilIcon.png"), iconPosition)->setScale(0.6F);
  addAnchored(Label::create(std::to_string(oilCost_), fontSize), Anchor::Left, iconPosition + Point{12, 0});
}

void MyDeployButton::retire() {
  add(createBlock(Color::Black, {100, 100}, 140), {50, 50});
  MyGameInfo* player = MyGameInfo::getInstance();
  if (isReinforcement()) {
    player->removeReinforceArmy(card_->getCardId(), card_->getLevel());
  } else {
    // card_ still holds the card, so deployUnit can go on using its type after this.
    std::erase(player->creatorInfoBeans, card_.get());
  }
}

void MyDeployButton::setGauge(float gauge) {
  gauge_ = gauge;
  // At a gauge of 70 the shade covers 0.3 of the height. A refill from 99.5 would give 100.5, and
  // max keeps the height from going below 0.
  shade_->stretchTo({getWidth(), getHeight() * std::max(1 - gauge / kFullGauge, 0.F)});
}
