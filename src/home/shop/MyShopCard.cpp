/*
 * Draws one offer of the shop as a card with picture, stars, badge, name, price and buy button. An
 * offer comes either with its own name and picture or with a script, which then supplies name,
 * picture, rarity and tag. The card is itself a button for the details, while the buy button
 * inside has its own handler. The card works on its own copy of the offer, whose remaining count
 * decides when buying ends.
 */
#include "home/shop/MyShopCard.h"

#include <algorithm>

#include "base/MyGameFactory.h"
#include "data/Sheets.h"
#include "engine/core/Assets.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/dialogs/Icons.h"
#include "framework/script/TQJsonUtil.h"
#include "framework/util/TQUtil.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "home/PrizeViews.h"

namespace {

enum Mode { kHot = 1, kNew = 2 };

// Shared by the glow and the picture, so that the light stays behind the goods.
constexpr Point kPicturePlace{108, 102};

Sprite* createPlate(const char* picture, Color tint = Color::White) {
  Sprite* plate = createTinted(picture, tint);
  plate->add(createTinted("shopBoughtLabel_2.png", tint), plate->getContentSize().center());
  return plate;
}

// The disabled look of a buy button: the plate darkened, with the bought mark near its right edge.
Sprite* createBoughtPlate() {
  Sprite* plate = createPlate("shopEmptyButton.png", {110, 110, 110});
  plate->add(Sprite::create("shopBoughtLabel.png"), {plate->getWidth() - 25, plate->getHeight() / 2 + 6});
  return plate;
}

// A frame, an image file or a sprite script.
Sprite* createNamedPicture(const std::string& name, bool isScript) {
  // A script that cannot be turned into a node gives an empty sprite, so callers get an object
  // they can scale and add.
  if (isScript) {
    const auto creator = TQJsonUtil::parseTQSpriteCreator(TQUtil::readFile(name));
    Sprite* sprite = creator ? creator->getNode() : nullptr;
    return sprite ? sprite : Sprite::create();
  }
  // An image file of that name wins; otherwise the name is looked up as a goods icon.
  return Assets::exists(name) ? Sprite::create(name) : createGoodsIcon(name);
}

}  // namespace

// The three pictures are the normal, pressed and disabled looks, so disabling the button is what
// shows the bought mark.
SpriteMenuItem* createPurchaseButton(MenuCallback onTap) {
  return SpriteMenuItem::create(createPlate("shopEmptyButton.png"), createPlate("shopEmptyButtonP.png"),
                                createBoughtPlate(), std::move(onTap));
}

// The digits start at 52 even when the resource has no icon, so prices line up. Digits 60 wide
// make a tag 112 wide before scaling; its height is 0, so centring it works on the width alone.
Node* createPriceTag(const ShopOffer& offer, float scale, Color color) {
  Node* tag = Node::create();
  if (Sprite* icon = MyUtil::getResourceIcon(offer.resourceTag)) tag->add(icon, {22, 0})->setScale(0.8F);
  Node* digits = tag->addAnchored(Digits::kNumber6.label(offer.cost), Anchor::Left, {52, 0});
  digits->setColor(color);
  tag->setContentSize({52 + digits->getWidth(), 0});
  tag->setScale(scale);
  return tag;
}

MyShopCard* MyShopCard::create(const ShopOffer& offer, Handler onBuy, Handler onDetails) {
  return make<MyShopCard>(offer, std::move(onBuy), std::move(onDetails));
}

MyShopCard::MyShopCard(const ShopOffer& offer, Handler onBuy, Handler onDetails)
    : offer_(offer),
      script_(offer.type == ShopOffer::Type::Scripted ? &MyGameFactory::createCreatorbyJsonScriptFile(offer.script)
                                                      : nullptr),
      buyItem_(createPurchaseButton([this, onBuy = std::move(onBuy)] { onBuy(this); })) {
  // The card answers a tap only if the offer is scripted and a details handler was given. This is
  // tested before the handler is moved away below.
  setEnabled(script_ && onDetails);
  initWithImage(NinePatch::create("shopCardBack.png", kSize),
                [this, onDetails = std::move(onDetails)] { onDetails(this); });
  // Must come before the name label is made, since the script's name replaces the one in the
  // offer. The tag allows the card to be found by its card id.
  if (script_) {
    offer_.name = script_->name;
    setTag(script_->cardId);
    MyUtil::addTexture(script_->texture);
  }

  Sprite* glow = add(Sprite::create("creatorLight.png"), kPicturePlace);
  glow->setScale(0.8F);
  glow->setOpacity(220);
  add(createPicture(script_ ? Size{185, 132} : Size{150, 124}), kPicturePlace);
  add(createStars(0.8F, 26), {kPicturePlace.x, 26});
  add(createBadge(), {0, kSize.height});

  add(Label::create(offer_.name, 28, DialogColor::kGold), {305, 150});
  addAnchored(createPriceTag(offer_, 0.75F, DialogColor::kGold), Anchor::Center, {305, 104});
  add(MyPriorityMenu::create(TouchPriority::Page, {buyItem_}), {305, 48});
  // A count of 0 means nothing is left to buy. Every other value, negative ones included, leaves
  // the offer open.
  setBoughtInfo(offer_.limitedCount != 0);
}

Sprite* MyShopCard::createPicture(Size box) const {
  Sprite* picture = script_ ? createNamedPicture(script_->spriteFileName, false)
                            : createNamedPicture(offer_.picture, offer_.pictureIsScript());
  // The smallest factor wins, so the picture fits the box without distortion and grows to 1.6
  // times at most. In a box of 185 by 132, a picture of 370 by 132 gets 0.5, and one of 50 by 50
  // gets 1.6 instead of 2.64.
  picture->setScale(std::min({box.width / picture->getWidth(), box.height / picture->getHeight(), 1.6F}));
  return picture;
}

// Any other mode gives an empty node rather than null, so the constructor can add the result
// without a check.
Node* MyShopCard::createBadge() const {
  Node* badge = Node::create();
  if (offer_.mode != kHot && offer_.mode != kNew) return badge;
  const bool hot = offer_.mode == kHot;
  badge->addAnchored(createTinted("shopHotBack.png", hot ? Color{183, 57, 3} : Color{3, 183, 57}), Anchor::TopLeft, {});
  badge->addAnchored(Sprite::create(hot ? "shopHotLabel.png" : "shopNewLabel.png"), Anchor::TopLeft, {});
  return badge;
}

// Without a script the row is empty, and more than ten stars are never drawn. The row is centred
// on its own origin: at a spacing of 26, three stars stand at -26, 0 and 26, and four at -39, -13,
// 13 and 39.
Node* MyShopCard::createStars(float scale, float spacing) const {
  constexpr int kMostStars = 10;
  const int stars = script_ ? std::min(script_->rarity, kMostStars) : 0;
  Node* row = Node::create();
  for (int i = 0; i < stars; ++i) {
    row->add(Sprite::create("armystar.png"), {spacing * static_cast<float>(2 * i + 1 - stars) / 2, 0})->setScale(scale);
  }
  return row;
}

// Makes a second buy button for use elsewhere. It takes over the enabled state of the card's
// button at this moment and does not follow later changes.
MenuItem* MyShopCard::createBuyButton(MenuCallback onTap) const {
  MenuItem* button = createPurchaseButton(std::move(onTap));
  button->setEnabled(buyItem_->isEnabled());
  return button;
}

void MyShopCard::countPurchase() {
  // Compares the count before lowering it, so only the step from 1 to 0 ends the sale: from 2 it
  // stays open. A negative count moves further from 1 and so never ends it.
  if (offer_.limitedCount-- == 1) setBoughtInfo(false);
}

void MyShopCard::withhold() {
  // Replaces the bought look with a plain dark plate, so that a withheld offer does not claim to
  // have been bought.
  buyItem_->setDisabledImage(createPlate("shopEmptyButton.png", {110, 110, 110}));
  setBoughtInfo(false);
}
