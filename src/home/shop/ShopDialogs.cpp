/*
 * Builds the dialogs about a shop card and returns them unattached. The details panel is as large
 * as the list it covers and is placed at the list's corner, while the two purchase dialogs are
 * centred on the window and get their backdrop, frame and buttons from createConfirmation.
 * Pictures and badges are requested anew from the card, whose own nodes stay in the list.
 * Confirming runs the caller's callback; the close buttons go to StartScene::cancelTipDialog.
 */
#include "home/shop/ShopDialogs.h"

#include "base/MyGameFactory.h"
#include "data/Sheets.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/Frames.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "home/PrizeViews.h"
#include "home/StartScene.h"
#include "home/shop/MyShopCard.h"

namespace {

// Places count from the window's centre.
Layer* createConfirmation(Node* frame, MenuCallback onConfirm, Point confirmPlace, std::optional<Point> closePlace) {
  Layer* dialog = Layer::create();
  dialog->addChild(createBackdrop(170), -1);
  dialog->add(frame, winCenter());
  MyPriorityMenu* menu = dialog->add(MyPriorityMenu::create(TouchPriority::Confirm), winCenter(), 2);
  menu->add(createPurchaseButton(std::move(onConfirm)), confirmPlace);
  // With no place given there is no cross, and the confirm button is the dialog's one button.
  if (closePlace) menu->add(createCloseCross(StartScene::cancelTipDialog), *closePlace);
  menu->addShield();
  return dialog;
}

}  // namespace

// The card must have a script, because the pointer is dereferenced without a test.
Layer* ShopDialogs::createDetails(const MyShopCard& card, Point corner, MenuCallback onBuy) {
  constexpr Size kSize{870, 403};
  const BuildingCreator& script = *card.getScript();
  // A rarity above 0 marks a troop here, which gets a smaller picture box and a smaller light than
  // other scripts.
  const bool troop = script.rarity > 0;

  Layer* details = Layer::create();
  details->setPosition(corner);
  details->add(NinePatch::create("shopCardBack.png", kSize), kSize.center());
  details->add(card.createBadge(), {0, kSize.height})->setScale(1.5F);
  details->add(Sprite::create("creatorLight.png"), {215, 215})->setScale(troop ? 1.4F : 1.7F);
  details->add(card.createPicture(troop ? Size{300, 230} : Size{310, 290}), {215, 215});
  details->add(card.createStars(1.6F, 50), {215, 62});

  Label* name = details->add(Label::create(strf("———%s———", script.name), 40, DialogColor::kGold), {615, 352});
  // Shrinks a long name but never enlarges a short one: a width of 500 gives 0.76, a width of 300
  // stays at 1.
  name->setScale(std::min(380 / name->getWidth(), 1.F));
  details->add(Label::create(strf("No:%d", script.cardId), 31, DialogColor::kGold), {615, 305});
  Node* lines = MyGameFactory::getBuildingClassDescript(script);
  // Keeps the description within a height of 180 and a scale of 0.9. A height of 300 gives 0.6,
  // one of 100 gives 0.9, and an empty text is counted as 1 high to avoid a division by zero.
  lines->setScale(std::min(0.9F, 180 / std::max(lines->getHeight(), 1.F)));
  const float foot = 285 - lines->getHeight() * lines->getScale();
  details->add(lines, {450, foot + 24});

  Menu* menu = details->add(MyPriorityMenu::create(TouchPriority::Result), {});
  menu->add(createButton({"uiUnionCancelButton.png", "uiUnionCancelButtonP.png"}, StartScene::cancelTipDialog),
            {kSize.width - 30, kSize.height - 30});
  menu->addAnchored(card.createBuyButton(std::move(onBuy)), Anchor::Top, {615, std::min(foot - 20, 165.F)});
  menu->add(TQShieldTouchMenuItem::create(kSize), kSize.center());
  return details;
}

Layer* ShopDialogs::createPurchase(const MyShopCard& card, MenuCallback onConfirm, bool closable) {
  Layer* dialog = createConfirmation(MyUtil::getDialogBackNoGirl(), std::move(onConfirm), {140, -105},
                                     closable ? std::optional(Point{334, 159}) : std::nullopt);
  const Point centre = winCenter();
  dialog->add(card.createPicture({200, 160}), centre + Point{-140, 0});
  dialog->add(Label::create("购买：", 30, DialogColor::kText), centre + Point{15, 100});
  dialog->add(Label::create(card.getOffer().name, 35, {249, 155, 6}), centre + Point{140, 52});
  dialog->add(Label::create("花费：", 30, DialogColor::kText), centre + Point{15, -15});
  dialog->add(createPriceTag(card.getOffer(), 1, {231, 219, 138}), centre + Point{60, -15});
  return dialog;
}

Layer* ShopDialogs::createGiftPurchase(const MyShopCard& card, MenuCallback onConfirm) {
  const ShopOffer& gift = card.getOffer();
  Layer* dialog =
      createConfirmation(MyUtil::getTitleBack(600, 450, "大礼包"), std::move(onConfirm), {0, -175}, Point{295, 220});

  const int count = static_cast<int>(gift.rewardIcons.size());
  // A count from 0 to one less than the number of icons means a random draw: 2 of 5 announces two
  // pieces. A negative count, or one of at least 5, announces the whole set.
  const std::string header = gift.rewardCount >= 0 && gift.rewardCount < count
                                 ? strf("购买『%s』大礼包\n从以下物资中随机获得『%d』件", gift.name, gift.rewardCount)
                                 : strf("购买『%s』大礼包\n将获得以下物资", gift.name);
  dialog->add(Label::create(header, 25, DialogColor::kText), winCenter() + Point{0, 148});

  // The sheets are loaded before the icons, which may be frames in them.
  for (const std::string& sheet : gift.textures) MyUtil::addTexture(sheet);
  for (int i = 0; i < count; ++i) {
    // Icons and descriptions are paired by index, so there must be a description for each icon.
    // Prizes fill two columns: number 3 lies at 250 - 220 = 30 across and 66 - 80 = -14 up from
    // the centre.
    addPrizePopIn(dialog, i, gift.rewardIcons[i], gift.rewardDescs[i],
                  winCenter() + Point{i % 2 * 250 - 220, 66 - i / 2 * 80}, 50);
  }
  return dialog;
}
